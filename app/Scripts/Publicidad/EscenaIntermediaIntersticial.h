#pragma once
// The pause screen after a reading: time scale and master volume back to 1, then, two seconds of
// game time later, the main menu, loaded directly (not through the guarded loader).
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

class EscenaIntermediaIntersticial : public engine::Component {
 public:
  static void Registrar();

 protected:
  void OnStart() override;

 private:
  engine::Sequence CargarEscena(float t);
};
