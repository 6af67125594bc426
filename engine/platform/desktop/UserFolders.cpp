// The desktop names the user's folders in user-dirs.dirs (XdgUserDirs.h), read as text.
#include "engine/platform/Platform.h"
#include "engine/platform/posix/XdgUserDirs.h"

namespace engine {
std::optional<std::filesystem::path> UserPicturesFolder() { return XdgUserDir("PICTURES", "Pictures"); }
std::optional<std::filesystem::path> UserDocumentsFolder() { return XdgUserDir("DOCUMENTS", "Documents"); }
bool OfferAsDownload(const std::filesystem::path&) { return false; }
}  // namespace engine
