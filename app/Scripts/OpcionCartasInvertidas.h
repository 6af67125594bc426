#pragma once
// The options screen's switch for reversed cards: its mark shows the saved choice, a tap turns it
// over and saves it at once; the next spread deals by it.
#include "engine/core/Component.h"

namespace engine {
class SceneObject;
class SoundSource;
}  // namespace engine

class OpcionCartasInvertidas : public engine::Component {
 public:
  engine::SceneObject* marca = nullptr;

  void BotonCartasInvertidas();
  static void Registrar();

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  void MostrarMarca();
  engine::SoundSource* sonido_boton = nullptr;
};
