#pragma once
// The app's own interface texts: those of the screens, hints and options added beside the fixed
// interface table (TextoAplicacion), which stays as it is. Same three languages (0 Spanish,
// 1 English, 2 French), looked up by key in the language that table currently shows.
#include "Scripts/Textos/Idiomas.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

class TextosPropios {
 public:
  using Entrada = std::array<std::string_view, Idiomas::kCantidad>;

  // The language the fixed table shows now.
  static std::int32_t IdiomaActual();
  // The text of `clave` in the current language, or in `idioma` (other than 0 and 1 is French,
  // as for the cards). An unknown key throws std::out_of_range: scenes are checked at load.
  static std::string_view Texto(std::string_view clave);
  static std::string_view Texto(std::string_view clave, std::int32_t idioma);
  static bool Existe(std::string_view clave);
  // Every row, for the spelling and typography checks.
  static std::span<const std::pair<std::string_view, Entrada>> Filas();
};
