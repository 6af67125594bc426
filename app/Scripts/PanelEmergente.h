#pragma once
// A layer over its screen (a confirmation, a card shown large): its object holds a veil that takes
// every tap and the layer's content. While it is open the top bar's back button stands aside, so
// the back key reaches the layer's own back button and closes the layer, not the screen.
#include "engine/core/Component.h"

namespace engine {
class Button;
}

class PanelEmergente : public engine::Component {
 public:
  engine::Button* boton_atras_barra = nullptr;

  void Abrir();
  void Cerrar();
  bool Abierto() const;
  static void Registrar();
};
