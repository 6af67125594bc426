/*
 * Gathers picture paths in a std::set, which gives the order and drops duplicates, then prints
 * them. The requested names are checked first, then the whole catalogue is walked; printing waits
 * until the end, so a failing run puts no partial list on standard output.
 */
#include "engine/platform/PictureList.h"

#include "engine/core/Scenes.h"
#include "engine/ui/ScenePictures.h"

#include <cstdio>
#include <set>
#include <sstream>

namespace engine {
int ListPictures(const std::string& scenes, const std::vector<std::string>& readByHost) {
  std::set<std::string> wanted;
  std::set<std::string> paths;
  for (const auto& p : readByHost)
    if (!p.empty()) paths.insert(p);
  std::istringstream list(scenes);
  for (std::string name; std::getline(list, name, ',');) {
    if (name.empty()) continue;
    if (!Scenes::Exists(name)) {
      std::fprintf(stderr, "--list-pictures: no scene named %s\n", name.c_str());
      return 1;
    }
    wanted.insert(name);
  }
  // Goes over all scenes, not just the wanted ones, because placeholders are collected from each.
  // A scene with no pictures is an error only if it was asked for.
  for (const auto& name : Scenes::Names()) {
    const auto drawn = PicturesDrawnBy(name);
    if (drawn.empty() && wanted.count(name)) {
      std::fprintf(stderr, "--list-pictures: scene %s draws no picture or cannot be read\n", name.c_str());
      return 1;
    }
    for (const auto& d : drawn) {
      if (wanted.count(name)) paths.insert(d.picture->path);
      if (d.placeholder) paths.insert(d.placeholder->path);
    }
  }
  for (const auto& p : paths) std::printf("%s\n", p.c_str());
  return 0;
}
}  // namespace engine
