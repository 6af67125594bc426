/*
 * Validates an assets folder without starting the app's scenes. RunCheck passes one fault list
 * through the fonts, asset files, on-demand index, scenes and the app's own check, so one run
 * reports problems from several stages; the list being empty decides the exit code.
 */
#include "engine/platform/AssetCheck.h"

#include "engine/core/SceneLoader.h"
#include "engine/core/Scenes.h"
#include "engine/platform/AssetFilesCheck.h"
#include "engine/platform/OnDemandIndex.h"

#include <cstdio>

namespace engine {
namespace fs = std::filesystem;

std::optional<fs::path> MissingFont(const fs::path& assets, const FontFiles& fonts) {
  for (const auto& [face, file] : fonts) {
    std::error_code ec;
    // An error while examining the path also counts as missing.
    if (!fs::is_regular_file(assets / file, ec)) return assets / file;
  }
  return std::nullopt;
}

int RunCheck(const fs::path& assets, const AppInfo& app, FileStore& store) {
  std::vector<std::string> faults;
  if (auto missing = MissingFont(assets, app.fonts)) faults.push_back("missing font " + missing->string());
  CheckAssetFiles(assets, faults);
  std::string why;
  if (auto index = ReadOnDemandIndex(store, assets, &why))
    CheckOnDemandFiles(assets, *index, faults);
  else
    faults.push_back(why);
  for (const auto& name : Scenes::Names()) {
    // Each scene is built into its own scratch object, so nothing carries over to the next and the
    // active scene stays untouched.
    Scene scratch(name);
    try {
      SceneLoader::BuildFromFile(scratch, store, assets / "scenes" / (name + ".json"), assets);
    } catch (const std::exception& e) {
      // Catching inside the loop lets the remaining scenes be checked after one fails.
      faults.push_back(e.what());
    }
  }
  if (app.check) app.check(assets, faults);
  for (auto& f : faults) std::fprintf(stderr, "check: %s\n", f.c_str());
  if (!faults.empty()) {
    std::fprintf(stderr, "check: %zu fault(s)\n", faults.size());
    return 1;
  }
  std::printf("check: %zu scenes and the assets in %s are valid\n", Scenes::Names().size(), assets.c_str());
  return 0;
}
}  // namespace engine
