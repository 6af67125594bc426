#pragma once
// The spread menu: chooses the spread and opens the spread screen.
#include "engine/core/Component.h"

namespace engine {
class SoundSource;
}

class LogicaEscenaMenuTiradas : public engine::Component {
 public:
  engine::SoundSource* sonido_boton = nullptr;

  // The spread whose code (Tiradas) is `indice_tirada`; any other value keeps the previous choice
  // and still opens the spread screen.
  void BotonTirada(int indice_tirada);
  static void Registrar();

 protected:
  void OnCreate() override;
};
