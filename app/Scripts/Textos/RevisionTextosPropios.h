#pragma once
// The checks of our own interface table (TextosPropios), run by `tarot --check` and the tests: each
// language's words known to its dictionary or our word list, as for the card texts, and the
// typography that language asks for. The fixed interface table is not ours to correct, so it is left out.
#include "Scripts/Textos/Traducciones/OrtografiaTextosCartas.h"
#include "engine/platform/SpellDictionary.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class RevisionTextosPropios {
 public:
  using Filas = std::span<const std::pair<std::string_view, std::array<std::string_view, 3>>>;
  // One line per fault, "key: rule". Places such as {n} are left out of the spelling. Without a
  // dictionary only the typography is checked.
  static std::vector<std::string> Revisar(Filas filas, int idioma, engine::SpellDictionary* diccionario,
                                          const ListaPalabras& lista);
};
