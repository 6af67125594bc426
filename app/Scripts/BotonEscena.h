#pragma once
// A button that opens another screen the way the menus do: the button sound, then a guarded load
// of `escena` once the sound's clip has played. For the screens added beside the original ones.
#include "engine/core/Component.h"

#include <string>

namespace engine {
class SoundSource;
}

class BotonEscena : public engine::Component {
 public:
  std::string escena;

  void BotonAbrir();
  static void Registrar();

 protected:
  void OnCreate() override;

 private:
  engine::SoundSource* sonido_boton = nullptr;
};
