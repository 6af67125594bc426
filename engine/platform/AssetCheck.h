#pragma once
// What must be in the assets before the app can run, and the whole check of --check.
#include "engine/platform/Host.h"

#include <filesystem>
#include <optional>

namespace engine {
class FileStore;
// The first font file of the description that is not in the assets.
std::optional<std::filesystem::path> MissingFont(const std::filesystem::path& assets, const FontFiles& fonts);
// --check: the fonts, every picture and sound file, every scene of the catalogue, then the app's own checks. Prints
// each fault and returns 1 when there is one, 0 when everything is valid.
int RunCheck(const std::filesystem::path& assets, const AppInfo& app, FileStore& store);
}  // namespace engine
