// A browser names none of the user's folders, and runs no program to ask. Settings and the journal
// live under the home folder that storage_glue.js keeps in IndexedDB.
#include "engine/platform/Platform.h"
#include "engine/platform/posix/PosixFolders.h"

namespace engine {
std::filesystem::path DefaultConfigDir(const std::string& appName) { return XdgConfigDir(appName); }
std::filesystem::path DefaultDataDir(const std::string& appName) { return XdgDataDir(appName); }
std::optional<std::filesystem::path> UserPicturesFolder() { return std::nullopt; }
std::optional<std::filesystem::path> UserDocumentsFolder() { return std::nullopt; }
}  // namespace engine
