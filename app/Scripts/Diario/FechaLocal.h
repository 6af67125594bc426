#pragma once
// A moment written the way each interface language writes dates ("24 de diciembre de 2026, 23:15",
// "24 December 2026, 23:15", "1er décembre 2026 à 23 h 15"), from the app's own text table.
#include <cstdint>
#include <string>

class FechaLocal {
 public:
  static std::string Formatear(std::int64_t cuando, std::int32_t idioma);
  // The day alone ("24 de diciembre de 2026").
  static std::string FormatearDia(std::int64_t cuando, std::int32_t idioma);
};
