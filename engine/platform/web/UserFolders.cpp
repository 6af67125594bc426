// A browser names none of the user's folders, and runs no program to ask.
#include "engine/platform/posix/UserFolders.h"

namespace engine {
std::optional<std::filesystem::path> XdgPicturesFolder() { return std::nullopt; }
}  // namespace engine
