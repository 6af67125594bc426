#pragma once
// Marks a long text's label (the interpretation, the Arcana text) as one that the "larger text"
// option enlarges: its font grows one step when its screen is created, before the first layout.
#include "engine/core/Component.h"

class TextoAmpliable : public engine::Component {
 public:
  static void Registrar();

 protected:
  void OnCreate() override;
};
