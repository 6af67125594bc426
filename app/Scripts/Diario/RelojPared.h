#pragma once
// The wall clock of the journal and the card of the day: now, and the local calendar day and time
// of a moment. Tests replace the source to move across midnight.
#include <cstdint>
#include <functional>
#include <string>

struct HoraLocal {
  int anio = 1970, mes = 1, dia = 1, hora = 0, minuto = 0;
};

class RelojPared {
 public:
  // Seconds since 1970-01-01 UTC; the system clock unless a source is set.
  static std::int64_t Ahora();
  static inline std::function<std::int64_t()> fuente;
  static HoraLocal Local(std::int64_t cuando);
  // "2026-12-24": the local calendar day, which changes at local midnight.
  static std::string DiaLocal(std::int64_t cuando);
};
