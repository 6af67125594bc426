#pragma once
// The scene list of the assets (scenes/scenes.json: {"scenes": [names]}, the first the start-up
// screen), handed to Scenes as builders that read each scene's file when it is loaded.
#include <filesystem>
#include <string>

namespace engine {
class FileStore;
// False with *problem when the list is unusable. `store` must outlive the catalogue.
bool LoadSceneCatalogue(const std::filesystem::path& assets, FileStore& store, std::string& problem);
}  // namespace engine
