/*
 * Declares the region option and reads it back through one shared name, so the two cannot drift
 * apart; the validator admits just the values that RegionOverride maps.
 */
#include "services/consent/RegionOption.h"

namespace consent {
namespace {
constexpr const char* kName = "consent-region";
}

engine::OptionSpec RegionOption() {
  return {kName, "R", "eea or other: where the consent rules apply",
          [](const std::string& v) { return v == "eea" || v == "other"; }, "--consent-region takes eea or other"};
}

std::optional<bool> RegionOverride() {
  auto region = engine::Options::Get(kName);
  if (region && *region == "eea") return true;
  if (region && *region == "other") return false;
  return std::nullopt;
}
}  // namespace consent
