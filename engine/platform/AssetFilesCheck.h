#pragma once
// For --check: every picture and sound file in the assets folder, read and checked as the app will
// read it (sizes, headers, every PNG chunk), each fault named with its file.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {
void CheckAssetFiles(const std::filesystem::path& assets, std::vector<std::string>& faults);
}  // namespace engine
