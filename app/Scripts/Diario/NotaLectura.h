#pragma once
// The note on a kept reading: a line typed on the reading's journal page, kept with the reading
// when its editing ends (also when the page is left while typing) and shown again when it reopens.
#include "engine/core/Component.h"

namespace engine {
class TextField;
}
class LogicaEscenaLecturaGuardada;

class NotaLectura : public engine::Component {
 public:
  static constexpr int kMaximo = 1000;
  engine::TextField* campo = nullptr;
  LogicaEscenaLecturaGuardada* lectura = nullptr;
  static void Registrar();

 protected:
  void OnStart() override;
};
