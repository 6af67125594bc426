#include "engine/ui/Preparation.h"

#include "engine/core/Component.h"
#include "engine/core/OnDemandFiles.h"
#include "engine/core/Scene.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScenePictures.h"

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
  bool soon = true;  // false: a panel the screen shows later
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

bool OnCanvas(const RectF& r) {
  const Vec2 canvas = Canvas::Size();
  return r.w > 0 && r.h > 0 && r.x < canvas.x && r.y < canvas.y && r.x + r.w > 0 && r.y + r.h > 0;
}

// What the named scene will draw, as its components' start will set it up; `dressed` tells whether
// any of them did (what such a screen shows depends on the moment, so it is not kept).
std::vector<Item> PicturesOf(const std::string& name, bool& dressed) {
  dressed = false;
  Scene scene(name);
  if (!Scenes::BuildDetached(name, scene)) return {};
  dressed = Preparation::DressAhead(scene);
  std::vector<Item> out, later;
  for (auto& d : PicturesDrawnBy(scene))
    if (OnCanvas(d.rect)) (d.shown ? out : later).push_back({std::move(d.picture), d.rect, d.shown});
  // A picture keeps one resampled copy: one the first frame shows is not also prepared at the size of
  // a hidden panel, which would undo it.
  std::erase_if(later, [&](const Item& h) {
    return std::any_of(out.begin(), out.end(), [&](const Item& s) { return s.picture == h.picture; });
  });
  // What the first frame shows comes first: a panel shown later must not push it out of the budget.
  out.insert(out.end(), later.begin(), later.end());
  return out;
}
}  // namespace

bool Preparation::DressAhead(Scene& scene) {
  scene.SetLoading(true);  // what the components change on the copy runs no hook
  bool dressed = false;
  for (const auto& o : scene.Objects())
    for (const auto& c : o->Components())
      if (c->OnPrepareAhead()) dressed = true;
  return dressed;
}

void Preparation::PrepareScene(const std::string& name) {
  // Only noted here: reading the scene file is a step's work too, and the caller is often a tap's
  // handler, whose frame must show its pressed button at once.
  if (!Scenes::Exists(name)) return;
  S().scenes.push_back(name);
  Preparing().Emit(name);
}

Signal<const std::string&>& Preparation::Preparing() {
  static Signal<const std::string&> signal;
  return signal;
}

void Preparation::PreparePicture(Picture picture, RectF rect) {
  if (picture) S().queue.push_back({std::move(picture), rect});
}

bool Preparation::Pending() { return !S().scenes.empty() || !S().queue.empty(); }

void Preparation::Step(Graphics& g) {
  if (!S().scenes.empty()) {
    const std::string name = std::move(S().scenes.front());
    S().scenes.pop_front();
    auto it = S().byScene.find(name);
    if (it == S().byScene.end()) {
      bool dressed = false;
      std::vector<Item> items = PicturesOf(name, dressed);
      for (const Item& item : items) S().queue.push_back(item);
      if (!dressed) S().byScene.emplace(name, std::move(items));
      return;  // the file was read: that is this step's work
    }
    for (const Item& item : it->second) S().queue.push_back(item);
  }
  // Pictures already prepared cost nothing: go on to those that take work.
  for (int worked = 0; worked < kPicturesPerStep && !S().queue.empty();) {
    Item item = std::move(S().queue.front());
    S().queue.pop_front();
    // A file still to arrive is asked for now (that is no work here) and prepared when drawn.
    if (!OnDemandFiles::Want(item.picture->path)) continue;
    if (g.Prepare(*item.picture, item.rect, item.soon)) ++worked;
  }
}

void Preparation::Reset() {
  S() = State{};
  Preparing().Clear();
}
}  // namespace engine
