#pragma once
// The host's command line: its own options, plus those the app lists in its description (an
// option of a service, say), which are checked here and handed to Options. Parsing has no effect
// of its own: RunHost acts on the result.
#include "engine/core/Options.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
struct WindowSize {
  int width = 0, height = 0;
};

struct HostArgs {
  bool headless = false, check = false, help = false, version = false, drawEveryFrame = false, verbose = false;
  std::optional<std::string> script, assets, configDir, dataDir, log, deviceLanguage, listPictures;
  std::optional<WindowSize> window;
  double dt = 1.0 / 60.0;
  std::optional<std::uint64_t> seed;
  std::map<std::string, std::string> extra;  // the app's options, by name
};

// False with *error naming the option when an argument is unknown, lacks its value or has a bad one.
bool ParseCommandLine(int argc, const char* const* argv, const std::vector<OptionSpec>& extra, HostArgs& args,
                      std::string& error);
// The --help text; `appName` names the settings folder.
std::string UsageText(const std::string& program, const std::string& appName, const std::vector<OptionSpec>& extra);
}  // namespace engine
