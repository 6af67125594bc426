/*
 * Works out the locale and the app's folders from environment variables, falling back step by step
 * until one answers; no folder is created here.
 */
#include "engine/platform/posix/PosixFolders.h"

#include <cstdlib>
#include <optional>

namespace engine {
namespace fs = std::filesystem;

LocaleInfo EnvironmentLocale() {
  return ResolveLocale([](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string(v);
  });
}

fs::path XdgConfigDir(const std::string& appName) {
  // A variable set but empty counts as unset, and a relative path is passed over: for the app
  // "cards", XDG_CONFIG_HOME=conf with HOME=/home/u gives /home/u/.config/cards.
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x && fs::path(x).is_absolute())
    return fs::path(x) / appName;
  if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".config" / appName;
  return fs::current_path() / ("." + appName);
}

fs::path XdgDataDir(const std::string& appName) {
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x && fs::path(x).is_absolute()) return fs::path(x) / appName;
  if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local" / "share" / appName;
  return fs::current_path() / ("." + appName + "-data");
}
}  // namespace engine
