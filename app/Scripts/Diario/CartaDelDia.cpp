/*
 * Finds the card of a day in the journal, and draws one only when the day has no entry that can be
 * shown. Rows read from the journal become a card through Desde alone, which refuses a wrong kind,
 * a count other than one or an index out of range.
 */
#include "Scripts/Diario/CartaDelDia.h"

#include "Scripts/CartasTarot.h"
#include "Scripts/Diario/DiarioLecturas.h"
#include "Scripts/Diario/RelojPared.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {
std::optional<CartaDelDia> Desde(const journal::Entry& e) {
  if (e.kind != journal::Kind::DailyCard || e.cards.size() != 1 || e.cards[0] < 0 ||
      e.cards[0] >= CartasTarot::kNumeroCartas)
    return std::nullopt;
  return CartaDelDia{e.day, e.cards[0], e.when};
}
}  // namespace

CartaDelDia CartaDelDia::DeHoy(std::int64_t ahora) {
  const std::string dia = RelojPared::DiaLocal(ahora);
  static std::optional<CartaDelDia> sin_diario;  // only while the journal cannot be used
  auto& diario = DiarioLecturas::Diario();
  bool danada = false;
  // An open journal decides; the card in memory is looked at only while it is closed, and only for
  // the same day.
  if (diario.IsOpen()) {
    if (auto guardada = diario.DailyCard(dia)) {
      if (auto c = Desde(*guardada)) return *c;
      danada = true;  // a row no card can be shown from: replaced, or every opening would draw anew
    }
  } else if (sin_diario && sin_diario->dia == dia) {
    return *sin_diario;
  }
  journal::Entry e;
  e.when = ahora;
  e.kind = journal::Kind::DailyCard;
  e.day = dia;
  e.deck = 1;
  e.cards = {engine::Random::Range(0, CartasTarot::kNumeroCartas)};
  if (diario.IsOpen()) {
    std::string error;
    // The card returned is the one the journal answers with, not necessarily the one just drawn.
    if (auto kept = danada ? diario.ReplaceDailyCard(e, &error) : diario.KeepDailyCard(e, &error))
      if (auto c = Desde(*kept)) return *c;
    engine::Log::Error("The card of the day could not be kept in the journal: " + error);
  }
  sin_diario = CartaDelDia{dia, e.cards[0], ahora};
  return *sin_diario;
}

std::optional<CartaDelDia> CartaDelDia::DelDiario(std::int64_t id) {
  auto e = DiarioLecturas::Diario().Get(id);
  return e ? Desde(*e) : std::nullopt;
}
