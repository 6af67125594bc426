#pragma once
// Where a run finds its files: the assets next to the program (or installed beside its bin/), and
// the platform's settings and data folders (Platform.h). `appName` names the folders.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {
// The given folder, else <program dir>/assets, else <program dir>/../share/<appName>/assets.
std::filesystem::path FindAssets(const std::optional<std::string>& given, const std::string& appName);
// The given folder, else the platform's DefaultConfigDir.
std::filesystem::path FindConfigDir(const std::optional<std::string>& given, const std::string& appName);
// User data that grows: the given folder, else the platform's DefaultDataDir. A headless run
// without one gets a new temporary folder (*temporary), so that scripts and tests never touch the
// user's data.
std::filesystem::path FindDataDir(const std::optional<std::string>& given, const std::string& appName, bool headless,
                                  bool* temporary);
// What the app keeps of the user's session that is neither a setting nor data (the window's
// place): beside the settings when a settings folder is given (a test's run never touches the
// user's), else $XDG_STATE_HOME/<appName> (absolute only), else ~/.local/state/<appName>.
std::filesystem::path FindStateDir(const std::optional<std::string>& givenConfigDir, const std::string& appName);
// A new folder in the temporary directory that only this user can enter (mkdtemp: a fresh name,
// mode 0700, never one that another user made or linked first); empty when none can be made.
std::filesystem::path MakePrivateFolder(const std::string& prefix);
}  // namespace engine
