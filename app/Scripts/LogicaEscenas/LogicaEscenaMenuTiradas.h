#pragma once
// The spread menu: chooses the spread and opens the spread screen.
#include "engine/core/Component.h"

namespace engine {
class SoundSource;
}

class LogicaEscenaMenuTiradas : public engine::Component {
 public:
  engine::SoundSource* sonido_boton = nullptr;

  // 0: 2 cards, 1: 3 cards, 2: 7 cards, 3: 3-card relationship, 4: 7-card relationship; any other
  // value keeps the previous choice and still opens the spread screen.
  void BotonTirada(int indice_tirada);
  static void Registrar();

 protected:
  void OnCreate() override;
};
