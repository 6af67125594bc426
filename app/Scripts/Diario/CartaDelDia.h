#pragma once
// The card of the day: one card of the 78 per local calendar day, drawn the first time the day's
// card is asked for and kept in the journal, so it stays the same all day (across restarts too)
// and a new one is drawn after local midnight. Without a journal this run, the day's card is kept
// in memory, so it still stays the same until the app ends.
#include <cstdint>
#include <optional>
#include <string>

struct CartaDelDia {
  std::string dia;
  std::int32_t carta = 0;
  std::int64_t cuando = 0;

  // The card of the local day of `ahora`, drawing and keeping it when the day has none yet.
  static CartaDelDia DeHoy(std::int64_t ahora);
  // A card of the day the journal holds under this id.
  static std::optional<CartaDelDia> DelDiario(std::int64_t id);
};
