#include "Scripts/Textos/TextosPropios.h"

#include "Scripts/Textos/TextoAplicacion.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace {
using Fila = std::pair<std::string_view, TextosPropios::Entrada>;

// One row per text: key, then Spanish, English, French. Each feature keeps its rows in its own
// block, so that blocks grow without touching each other.
constexpr Fila kTabla[] = {
    // -- Spread screen and comfort --
    // {n} stands for a number of cards.
    {"pista_elige_cartas", {"Elige {n} cartas", "Choose {n} cards", "Choisissez {n} cartes"}},
    {"pista_quedan_cartas", {"Quedan {n}", "{n} left", "Encore {n}"}},
    {"pista_queda_una_carta", {"Queda 1", "1 left", "Encore 1"}},

    // -- Journal, card of the day, gallery --

    // -- Web page --
};

const TextosPropios::Entrada* Buscar(std::string_view clave) {
  for (const auto& [k, entrada] : kTabla)
    if (k == clave) return &entrada;
  return nullptr;
}
}  // namespace

std::int32_t TextosPropios::IdiomaActual() {
  const auto& nombres = TextoAplicacion::array_texto_boton_idioma_es;
  for (std::int32_t i = 0; i < 3; ++i)
    if (TextoAplicacion::texto_boton_idioma_es == nombres[static_cast<std::size_t>(i)]) return i;
  return 0;
}

std::string_view TextosPropios::Texto(std::string_view clave, std::int32_t idioma) {
  const Entrada* entrada = Buscar(clave);
  if (!entrada) throw std::out_of_range("unknown interface text: " + std::string(clave));
  return (*entrada)[idioma == 0 ? 0 : idioma == 1 ? 1 : 2];
}

std::string_view TextosPropios::Texto(std::string_view clave) { return Texto(clave, IdiomaActual()); }

bool TextosPropios::Existe(std::string_view clave) { return Buscar(clave) != nullptr; }
