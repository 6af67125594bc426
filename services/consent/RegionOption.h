#pragma once
// The consent layer's command-line option, --consent-region eea|other: whether the consent rules
// apply, in place of the device's region (tests and demos set it).
#include "engine/core/Options.h"

#include <optional>

namespace consent {
engine::OptionSpec RegionOption();
// True for eea, false for other; nullopt when not given.
std::optional<bool> RegionOverride();
}  // namespace consent
