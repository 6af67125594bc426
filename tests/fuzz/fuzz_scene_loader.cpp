// Scene files from arbitrary bytes, with every component type of the app registered: building may
// only ever fail with a SceneError. A scene that builds must have one object per path, each found
// again by that path.
#include "App.h"
#include "FuzzSupport.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/ui/Drawing.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

namespace {
const std::filesystem::path& Assets() {
  static const std::filesystem::path assets = [] {
    // Quiet: a fuzzer prints only what it finds.
    engine::Log::ClearSinks();
    engine::RegisterUiTypes();
    app::RegisterComponents();
    return fuzz_support::AssetsDir();
  }();
  return assets;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& assets = Assets();
  std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::Scene scene("Fuzz");
  // As a scene load does: objects are built without running any hook.
  scene.SetLoading(true);
  try {
    engine::SceneLoader::Build(scene, text, "fuzz.json", assets);
  } catch (const engine::SceneError& e) {
    static const bool verbose = std::getenv("TAROT_FUZZ_VERBOSE") != nullptr;
    if (verbose) std::fprintf(stderr, "%s\n", e.what());
    return 0;
  }
  std::set<std::string> paths;
  for (const auto& o : scene.Objects()) {
    const std::string path = o->Path();
    FUZZ_CHECK(paths.insert(path).second);
    FUZZ_CHECK(scene.FindPath(path) == o.get());
  }
  return 0;
}
