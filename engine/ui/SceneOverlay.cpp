#include "engine/ui/SceneOverlay.h"

#include "engine/ui/Drawing.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRect.h"

namespace engine {

SceneOverlay::SceneOverlay(std::string name, const SceneBuilder& build) : tree_(std::move(name)) {
  // Built as a scene is and left "loading" for good: showing or hiding its objects runs no hook.
  tree_.SetLoading(true);
  build(tree_);
}

SceneOverlay::~SceneOverlay() {
  // A press on one of its buttons made that object the current selection; it is freed now.
  for (SceneObject* o = Input::CurrentSelected(); o; o = o->Parent())
    if (o->OwnerScene() == &tree_) {
      Input::SetCurrentSelected(nullptr);
      break;
    }
}

void SceneOverlay::Draw(Graphics& g) { DrawObjects(g, tree_.Roots()); }
void SceneOverlay::Tap(Vec2 p) {
  auto keep = weak_from_this().lock();
  Input::TapUnder(tree_.Roots(), p);
}
void SceneOverlay::Back() {
  auto keep = weak_from_this().lock();
  Input::BackUnder(tree_.Roots());
}

RectF SceneOverlay::RectOf(std::string_view path) const {
  auto* rect = Get<LayoutRect>(path);
  return rect ? rect->WorldRect() : RectF{};
}

}  // namespace engine
