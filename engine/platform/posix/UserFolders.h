#pragma once
// Folders the desktop names for the user.
#include <filesystem>
#include <optional>

namespace engine {
// `xdg-user-dir PICTURES`, run directly (no shell, so nothing in the environment or the answer is
// ever read as a command), when it answers with an existing absolute folder.
std::optional<std::filesystem::path> XdgPicturesFolder();
}  // namespace engine
