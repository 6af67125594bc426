#pragma once
// Fills "{name}" places of an interface text. A place without a value stays as it is, so a
// translator's typo shows instead of vanishing.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Plantilla {
 public:
  static std::string Rellenar(std::string_view texto, const std::vector<std::pair<std::string, std::string>>& valores);
};
