/*
 * Picks the folders a run works with. In each Find function a folder given by the caller wins
 * unchecked; otherwise platform defaults, environment variables or the program's own place decide.
 * Only MakePrivateFolder creates a folder here, and FindDataDir uses it for headless runs.
 */
#include "engine/platform/AppPaths.h"

#include "engine/platform/Platform.h"

#include <stdlib.h>

namespace engine {
namespace fs = std::filesystem;

fs::path FindAssets(const std::optional<std::string>& given, const std::string& appName) {
  if (given) return *given;
  fs::path exe = ProgramDir();
  for (fs::path c : {exe / "assets", exe / ".." / "share" / appName / "assets"}) {
    // With an error code, a candidate that cannot be examined is passed over instead of throwing.
    std::error_code ec;
    if (fs::is_directory(c, ec)) return fs::weakly_canonical(c, ec);
  }
  // Neither candidate exists, but the caller still gets a path it can name in a message.
  return exe / "assets";
}

fs::path FindConfigDir(const std::optional<std::string>& given, const std::string& appName) {
  if (given) return *given;
  return DefaultConfigDir(appName);
}

fs::path FindDataDir(const std::optional<std::string>& given, const std::string& appName, bool headless,
                     bool* temporary) {
  *temporary = false;
  if (given) return *given;
  if (headless) {
    if (auto folder = MakePrivateFolder(appName + "-data-"); !folder.empty()) {
      *temporary = true;
      return folder;
    }
  }
  return DefaultDataDir(appName);
}
fs::path FindStateDir(const std::optional<std::string>& givenConfigDir, const std::string& appName) {
  if (givenConfigDir) return *givenConfigDir;
  // An unset, empty or relative value falls through to HOME.
  if (const char* x = std::getenv("XDG_STATE_HOME"); x && *x && fs::path(x).is_absolute()) return fs::path(x) / appName;
  if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local" / "state" / appName;
  return fs::current_path() / ("." + appName + "-state");
}

fs::path MakePrivateFolder(const std::string& prefix) {
  std::error_code ec;
  const fs::path temp = fs::temp_directory_path(ec);
  if (ec) return {};
  std::string pattern = (temp / (prefix + "XXXXXX")).string();
  // mkdtemp replaces the X's inside pattern, so afterwards it holds the real folder name.
  return ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}
}  // namespace engine
