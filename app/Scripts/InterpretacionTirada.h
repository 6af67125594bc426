#pragma once
// Composes the interpretation of a finished spread: per position the card's name in purple, the
// position's title in pale yellow, and the card's text, and puts it into the interpretation label.
#include "engine/core/Component.h"

#include <string>

namespace engine {
class Label;
}

class InterpretacionTirada : public engine::Component {
public:
  engine::Label* texto_interpretacion = nullptr;

  // Appends the blocks of every position of the current spread (the field is never cleared), then
  // sets the label's text to the whole.
  void EstablecerInterpretacion();
  const std::string& Texto() const { return concatenacion_texto; }
  static void Registrar();

private:
  std::string concatenacion_texto;
  const std::string codigo_color_morado = "<color=#7557c2>";
  const std::string codigo_color_amarillo = "<color=#FFFF96>";
};
