#pragma once
// The main menu: clears the last reading, chooses the deck, opens the Arcana and options screens.
#include "engine/core/Component.h"

namespace engine {
class SoundSource;
}

class LogicaEscenaMenuPrincipal : public engine::Component {
 public:
  engine::SoundSource* sonido_boton = nullptr;

  void BotonBaraja(int indice_tirada);
  void BotonArcanos();
  void BotonOpciones();
  static void Registrar();

 protected:
  void OnCreate() override;
};
