#pragma once
// The top bar: the screen's title (set once, when the bar is created) and the back button.
#include "engine/core/Component.h"

namespace engine {
class SoundSource;
class Scene;
class Label;
}  // namespace engine

class BarraSuperior : public engine::Component {
public:
  engine::SoundSource* sonido_boton = nullptr;
  engine::Scene* escena = nullptr;
  engine::Label* titulo = nullptr;

  void EstablecerTituloEscena();
  void BotonAtras();
  static void Registrar();

protected:
  void OnCreate() override;
};
