#pragma once
// Composes the interpretation of a finished spread: per position the card's name in purple, the
// position's title in pale yellow, and the card's text, and puts it into the interpretation label.
#include "Scripts/CartasInvertidas.h"
#include "Scripts/DatosGenerales.h"
#include "engine/core/Component.h"

#include <array>
#include <cstdint>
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
  // The blocks of a spread of these cards, in the current languages: what EstablecerInterpretacion
  // appends for the reading state, and what a reading reopened from the journal shows.
  static std::string Componer(NumeroCartasTirada numero, TipoTirada tipo, const IndicesTirada& indices);
  // The same with the cards that lie reversed: their heading says so and their reversed text speaks.
  static std::string Componer(NumeroCartasTirada numero, TipoTirada tipo, const IndicesTirada& indices,
                              const CartasInvertidas::Orientaciones& invertidas);
  static void Registrar();

 private:
  std::string concatenacion_texto;
  static inline const std::string codigo_color_morado = "<color=#7557c2>";
  static inline const std::string codigo_color_amarillo = "<color=#FFFF96>";
};
