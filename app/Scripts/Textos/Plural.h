#pragma once
// Counted texts: which form a language takes for a number, and the text of that form. A counted
// text has two rows in the own table, `clave` + "_uno" and `clave` + "_varios", each with {n}
// where the number goes (or not, where the language writes the word: "Plus qu’une carte").
#include <cstdint>
#include <string>
#include <string_view>

enum class FormaPlural { uno, varios };

class Plural {
 public:
  // Spanish and English take the singular for 1 alone; French for 0 and 1 as well ("0 entrée").
  // Indices other than 0 and 1 are French, as everywhere else.
  static FormaPlural Forma(std::int64_t n, std::int32_t idioma);
  static std::string Texto(std::string_view clave, std::int64_t n, std::int32_t idioma);
};
