#include "engine/ui/Preparation.h"

#include "engine/core/Scene.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"

#include <algorithm>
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
  Scene scene(name);
  if (!Scenes::BuildDetached(name, scene)) return out;
  for (const auto& o : scene.Objects()) {
    auto* image = o->Get<Image>();
    auto* rect = o->Get<LayoutRect>();
    if (!image || !rect || !image->GetPicture()) continue;
    const RectF r = rect->WorldRect();
    const bool seen = std::any_of(out.begin(), out.end(), [&](const Item& i) {
      return i.picture == image->GetPicture() && i.rect.w == r.w && i.rect.h == r.h;
    });
    if (!seen) out.push_back({image->GetPicture(), r});
  }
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
    if (g.Prepare(*item.picture, item.rect)) return;
  }
}

void Preparation::Reset() { S() = State{}; }
}  // namespace engine
