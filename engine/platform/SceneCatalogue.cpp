/*
 * Reads the scene names from scenes/scenes.json and registers a builder for each, in the order
 * listed. The scene files are not opened here: a builder loads its file when it is called. Any
 * fault fills `problem` and returns before the catalogue is set.
 */
#include "engine/platform/SceneCatalogue.h"

#include "engine/core/FileStore.h"
#include "engine/core/SafeJson.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Scenes.h"

namespace engine {
namespace fs = std::filesystem;

bool LoadSceneCatalogue(const fs::path& assets, FileStore& store, std::string& problem) {
  const fs::path list = assets / "scenes" / "scenes.json";
  std::string error;
  auto text = ReadCapped(store, list, 64 * 1024, &error);
  if (!text) {
    problem = list.string() + ": " + error;
    return false;
  }
  auto doc = ParseJsonGuarded(*text, 64 * 1024, 4, &error);
  // is_object has to come first, since [] with a key throws on other kinds of value. For a missing
  // key it inserts null, which then fails is_array.
  if (!doc || !doc->is_object() || !(*doc)["scenes"].is_array() || (*doc)["scenes"].empty()) {
    problem = list.string() + ": " + (error.empty() ? "expected {\"scenes\": [names]}" : error);
    return false;
  }
  std::vector<std::pair<std::string, SceneBuilder>> entries;
  for (auto& n : (*doc)["scenes"]) {
    // The name becomes a file name, "home" giving scenes/home.json, so it may not lead to another
    // folder.
    if (!n.is_string() || n.get<std::string>().empty() || n.get<std::string>().find('/') != std::string::npos ||
        n.get<std::string>().find("..") != std::string::npos) {
      problem = list.string() + ": scene names must be plain names";
      return false;
    }
    std::string name = n.get<std::string>();
    fs::path file = assets / "scenes" / (name + ".json");
    // The builder copies both paths but holds the store by reference, so the store must outlive
    // every call of it.
    entries.emplace_back(
        name, [file, assets, &store](Scene& scene) { SceneLoader::BuildFromFile(scene, store, file, assets); });
  }
  Scenes::SetCatalogue(std::move(entries));
  return true;
}
}  // namespace engine
