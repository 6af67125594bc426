#include "engine/platform/posix/XdgUserDirs.h"

#include <cstdlib>
#include <fstream>

namespace engine {
namespace fs = std::filesystem;
namespace {
// The value of `NAME="..."` with $HOME expanded, or nothing for a line that is not one.
std::optional<fs::path> Entry(const std::string& line, const std::string& name, const fs::path& home) {
  const std::string prefix = name + "=\"";
  if (line.compare(0, prefix.size(), prefix) != 0 || line.size() < prefix.size() + 1 || line.back() != '"')
    return std::nullopt;
  std::string value = line.substr(prefix.size(), line.size() - prefix.size() - 1);
  if (value.find('"') != std::string::npos || value.find('\\') != std::string::npos) return std::nullopt;
  if (value == "$HOME") return home;
  if (value.compare(0, 6, "$HOME/") == 0) return home / value.substr(6);
  if (!value.empty() && value.front() == '/') return fs::path(value);
  return std::nullopt;
}
}  // namespace

std::optional<fs::path> XdgUserDir(const std::string& key, const std::string& fallback) {
  const char* h = std::getenv("HOME");
  if (!h || *h != '/') return std::nullopt;
  const fs::path home(h);
  const std::string name = "XDG_" + key + "_DIR";
  fs::path config = home / ".config";
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x == '/') config = x;
  std::error_code ec;
  const fs::path file = config / "user-dirs.dirs";
  // A settings file of a few lines: anything else under the name is not read.
  if (fs::is_regular_file(file, ec) && fs::file_size(file, ec) < 64 * 1024 && !ec) {
    std::ifstream in(file);
    std::optional<fs::path> found;
    for (std::string line; std::getline(in, line);)
      if (auto p = Entry(line, name, home)) found = p;  // the last one counts, as for the shell
    if (found) return found;
  }
  if (const char* v = std::getenv(name.c_str()); v && *v == '/') return fs::path(v);
  if (fs::is_directory(home / fallback, ec)) return home / fallback;
  return home;
}
}  // namespace engine
