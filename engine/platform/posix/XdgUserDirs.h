#pragma once
// The user's named folders as the desktop keeps them: $XDG_CONFIG_HOME/user-dirs.dirs (default
// ~/.config/user-dirs.dirs), lines such as XDG_PICTURES_DIR="$HOME/Pictures". Read as text, never
// run as a script, so nothing in the file or the environment is ever taken for a command.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {
// The folder for `key` ("PICTURES", "DOCUMENTS"): the file's entry, else the $XDG_<key>_DIR
// variable, else ~/<fallback> when that folder exists, else the home folder itself (as
// xdg-user-dir answers). Nothing without a home folder. Only absolute paths are taken.
std::optional<std::filesystem::path> XdgUserDir(const std::string& key, const std::string& fallback);
}  // namespace engine
