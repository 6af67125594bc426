#pragma once
// The list of asset files that arrive on demand, which a build that leaves them out of the first
// download writes into the assets folder (ondemand.json: {"files": [{"path", "size", "sha256"}]}).
#include "engine/core/FileStore.h"
#include "engine/core/OnDemandFiles.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {
inline constexpr const char* kOnDemandIndexFile = "ondemand.json";
// Empty when the folder has no index; nothing, with *error, when it has a faulty one. Read capped,
// and only as a regular file: a pipe or a device under the name never stalls the start.
std::optional<std::vector<OnDemandFile>> ReadOnDemandIndex(FileStore& store, const std::filesystem::path& assets,
                                                           std::string* error);
// For --check: a listed file that is there must have the size listed.
void CheckOnDemandFiles(const std::filesystem::path& assets, const std::vector<OnDemandFile>& index,
                        std::vector<std::string>& faults);
}  // namespace engine
