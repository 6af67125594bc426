/*
 * Converts readings between the app's global reading state and journal entries. One direction
 * copies the state into an entry; the other rebuilds a TiradaGuardada and gives nothing as soon as
 * one check fails. Deck numbers, spread codes and the reversed list must mean the same in both
 * directions, or kept readings would reopen wrongly or not at all.
 */
#include "Scripts/Diario/TiradaGuardada.h"

#include "Scripts/CartasPropias.h"
#include "Scripts/PreguntaTirada.h"
#include "Scripts/Tiradas.h"
#include "engine/ui/TextField.h"

#include <algorithm>

std::int32_t TiradaGuardada::NumeroCartas() const { return Tiradas::De(numero_cartas, tipo_tirada).cartas; }

std::int32_t TiradaGuardada::CodigoTirada(NumeroCartasTirada numero, TipoTirada tipo) {
  return Tiradas::De(numero, tipo).codigo;
}

journal::Entry TiradaGuardada::EntradaDeLaTiradaActual(std::int64_t cuando) {
  journal::Entry e;
  e.when = cuando;
  // 0 stands for the 22 card deck and 1 for the 78 card deck; Desde reads them back the same way,
  // so these numbers must not change.
  e.deck = DatosGenerales::tipo_baraja == TipoBaraja::baraja_22_cartas ? 0 : 1;
  e.spread = CodigoTirada(DatosGenerales::numero_cartas_tirada, DatosGenerales::tipo_tirada);
  const int n = DatosGenerales::GetNumeroCartasTirada();
  for (int k = 0; k < n; ++k) e.cards.push_back(DatosGenerales::array_indices_tirada[static_cast<std::size_t>(k)]);
  e.question = PreguntaTirada::Actual();
  e.byHand = CartasPropias::ActualAMano();
  // Kept only when a card lies reversed, so a reading without the option is stored as before.
  bool alguna = false;
  for (int k = 0; k < n; ++k) alguna = alguna || CartasInvertidas::actuales[static_cast<std::size_t>(k)];
  // The list is either empty or has one 0 or 1 per card. For three cards with only the second
  // reversed it is 0, 1, 0.
  if (alguna)
    for (int k = 0; k < n; ++k) e.reversed.push_back(CartasInvertidas::actuales[static_cast<std::size_t>(k)] ? 1 : 0);
  return e;
}

std::optional<TiradaGuardada> TiradaGuardada::Desde(const journal::Entry& entrada) {
  if (entrada.kind != journal::Kind::Reading || entrada.deck < 0 || entrada.deck > 1) return std::nullopt;
  const Tirada* tirada = Tiradas::PorCodigo(entrada.spread);
  if (!tirada) return std::nullopt;
  TiradaGuardada t;
  t.tipo_baraja = entrada.deck == 0 ? TipoBaraja::baraja_22_cartas : TipoBaraja::baraja_78_cartas;
  t.numero_cartas = tirada->numero;
  t.tipo_tirada = tirada->tipo;
  const int limite = entrada.deck == 0 ? 22 : 78;
  // This count must be checked before the loop, which uses the entry's positions to index the
  // fixed places of t.indices.
  if (static_cast<int>(entrada.cards.size()) != tirada->cartas) return std::nullopt;
  for (std::size_t k = 0; k < entrada.cards.size(); ++k) {
    const int c = entrada.cards[k];
    // Valid cards are 0 to 21 or 0 to 77. The count finds repeats: in 4, 9, 4 the card 4 is
    // counted twice, so the entry is refused at its first position.
    if (c < 0 || c >= limite || std::count(entrada.cards.begin(), entrada.cards.end(), c) != 1) return std::nullopt;
    t.indices[k] = c;
  }
  // Kept as it was typed; the field's own limits hold for a row written by another program too.
  if (engine::CodePoints(entrada.question) > PreguntaTirada::kMaximo) return std::nullopt;
  t.pregunta = entrada.question;
  t.nota = entrada.note;
  t.a_mano = entrada.byHand;
  // An empty list means that all the cards are upright. Any other length than the number of cards
  // cannot be matched to positions, so the entry is refused.
  if (!entrada.reversed.empty() && entrada.reversed.size() != entrada.cards.size()) return std::nullopt;
  for (std::size_t k = 0; k < entrada.reversed.size(); ++k) {
    if (entrada.reversed[k] != 0 && entrada.reversed[k] != 1) return std::nullopt;
    t.invertidas[k] = entrada.reversed[k] == 1;
  }
  return t;
}
