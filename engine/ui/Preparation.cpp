#include "engine/ui/Preparation.h"

#include "engine/core/OnDemandFiles.h"
#include "engine/core/Scenes.h"
#include "engine/ui/ScenePictures.h"

#include <deque>
#include <map>
#include <utility>
#include <vector>

namespace engine {
namespace {
struct Item {
  Picture picture;
  RectF rect;
};
struct State {
  std::deque<std::string> scenes;  // asked for, their pictures not looked up yet
  std::deque<Item> queue;
  // What each scene draws, read once: scene files do not change while the app runs.
  std::map<std::string, std::vector<Item>> byScene;
};
State& S() {
  static State s;
  return s;
}

std::vector<Item> PicturesOf(const std::string& name) {
  std::vector<Item> out;
  for (auto& d : PicturesDrawnBy(name)) out.push_back({std::move(d.picture), d.rect});
  return out;
}
}  // namespace

void Preparation::PrepareScene(const std::string& name) {
  // Only noted here: reading the scene file is a step's work too, and the caller is often a tap's
  // handler, whose frame must show its pressed button at once.
  if (Scenes::Exists(name)) S().scenes.push_back(name);
}

bool Preparation::Pending() { return !S().scenes.empty() || !S().queue.empty(); }

void Preparation::Step(Graphics& g) {
  if (!S().scenes.empty()) {
    const std::string name = std::move(S().scenes.front());
    S().scenes.pop_front();
    auto it = S().byScene.find(name);
    if (it == S().byScene.end()) {
      it = S().byScene.emplace(name, PicturesOf(name)).first;
      for (const Item& item : it->second) S().queue.push_back(item);
      return;  // the file was read: that is this step's work
    }
    for (const Item& item : it->second) S().queue.push_back(item);
  }
  // Pictures already prepared cost nothing: go on to one that takes work.
  while (!S().queue.empty()) {
    Item item = std::move(S().queue.front());
    S().queue.pop_front();
    // A file still to arrive is asked for now (that is no work here) and prepared when drawn.
    if (!OnDemandFiles::Want(item.picture->path)) continue;
    if (g.Prepare(*item.picture, item.rect)) return;
  }
}

void Preparation::Reset() { S() = State{}; }
}  // namespace engine
