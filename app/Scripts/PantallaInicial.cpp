/*
 * Turns the value of one option into a scene name. The same table serves the check of the value
 * and the lookup, so a new screen needs a row there and its name in the two texts of Opcion.
 */
#include "Scripts/PantallaInicial.h"

#include <array>
#include <utility>

namespace {
constexpr const char* kNombre = "open";
// The option's values, as a person or a shortcut names them, and their scenes.
constexpr std::array<std::pair<const char*, const char*>, 3> kPantallas{{
    {"menu", "MenuInicio"},
    {"card-of-the-day", "EscenaCartaDelDia"},
    {"journal", "EscenaDiario"},
}};
}  // namespace

engine::OptionSpec PantallaInicial::Opcion() {
  return {kNombre, "SCREEN", "menu, card-of-the-day or journal: the screen to open after the start-up screen",
          [](const std::string& v) {
            // The match is exact, case included: "journal" passes, "Journal" is refused.
            for (const auto& [nombre, escena] : kPantallas)
              if (v == nombre) return true;
            return false;
          },
          "--open takes menu, card-of-the-day or journal"};
}

std::string PantallaInicial::Escena() {
  if (auto pedida = engine::Options::Get(kNombre))
    for (const auto& [nombre, escena] : kPantallas)
      if (*pedida == nombre) return escena;
  // Reached when the option is absent or its value has no row.
  return "MenuInicio";
}
