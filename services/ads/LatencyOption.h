#pragma once
// The advert layer's command-line option, --ads-latency S: the seconds every house advert takes to
// load, in place of its unit's latency (tests, demos and benchmarks set it).
#include "engine/core/Options.h"

#include <optional>
#include <string>

namespace ads {
engine::OptionSpec LatencyOption();
// The latency given on the command line, when it was given and is valid.
std::optional<double> LatencyOverride();
}  // namespace ads
