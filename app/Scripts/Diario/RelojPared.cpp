/*
 * Supplies the current moment in seconds and turns such a moment into calendar fields in the
 * system's local time zone, from which the day text is built.
 */
#include "Scripts/Diario/RelojPared.h"

#include <chrono>
#include <cstdio>
#include <ctime>

std::int64_t RelojPared::Ahora() {
  if (fuente) return fuente();
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

HoraLocal RelojPared::Local(std::int64_t cuando) {
  const std::time_t t = static_cast<std::time_t>(cuando);
  std::tm tm{};
  // A moment that cannot be converted gives the defaults of HoraLocal, 1970-01-01 at 00:00.
  if (!localtime_r(&t, &tm)) return {};
  // tm counts years from 1900 and months from 0, so 126 and 11 become 2026 and 12.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min};
}

std::string RelojPared::DiaLocal(std::int64_t cuando) {
  const HoraLocal h = Local(cuando);
  char texto[40];  // room for any three ints, so that nothing is ever cut
  // Zero padding keeps four-digit years in date order when the texts are compared as strings.
  std::snprintf(texto, sizeof texto, "%04d-%02d-%02d", h.anio, h.mes, h.dia);
  return texto;
}
