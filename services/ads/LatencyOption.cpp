/*
 * Defines and reads one option; its validator and LatencyOverride share Seconds, so both accept
 * exactly the same texts.
 */
#include "services/ads/LatencyOption.h"

#include "services/ads/HouseSource.h"

#include <cmath>
#include <cstdlib>

namespace ads {
namespace {
constexpr const char* kName = "ads-latency";

std::optional<double> Seconds(const std::string& text) {
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  // "5s" is refused for its leftover "s" and "" because nothing was read. strtod also accepts
  // "nan", which would pass both range comparisons, hence isfinite.
  if (end == text.c_str() || *end || !std::isfinite(v) || v < 0 || v > kMaxLatencySeconds) return std::nullopt;
  return v;
}
}  // namespace

engine::OptionSpec LatencyOption() {
  return {kName, "S", "seconds an advert takes to load (house adverts)",
          [](const std::string& v) { return Seconds(v).has_value(); }, "--ads-latency takes seconds from 0 to 600"};
}

std::optional<double> LatencyOverride() {
  auto text = engine::Options::Get(kName);
  return text ? Seconds(*text) : std::nullopt;
}
}  // namespace ads
