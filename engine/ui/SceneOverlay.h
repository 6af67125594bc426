#pragma once
// An overlay made of scene objects: layout rects, images, labels and buttons built from scene data,
// drawn, hit-tested and scaled exactly as a screen's own, and reachable by path ("tap Root/Child").
// Its objects live in a tree of their own, outside the scene lifecycle: no component of it gets a
// hook, so it holds only toolkit components and a controller whose operations its buttons call.
// A tap presses the nearest button on the topmost catcher under the point; the back key presses
// its back button, if it has one.
#include "engine/core/Scene.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Overlay.h"

#include <memory>
#include <string_view>

namespace engine {
// Made with std::make_shared (a tap may close it: it keeps itself alive until the tap is done).
class SceneOverlay : public Overlay, public std::enable_shared_from_this<SceneOverlay> {
 public:
  // Builds the tree now; a fault throws SceneError.
  SceneOverlay(std::string name, const SceneBuilder& build);
  ~SceneOverlay() override;

  void Draw(Graphics& g) override;
  void Tap(Vec2 canvasPoint) override;
  void Back() override;
  Scene* Tree() override { return &tree_; }

  // The object at "Root/Child" in the tree, or nullptr.
  SceneObject* Find(std::string_view path) const { return tree_.FindPath(path); }
  // Its canvas rectangle (empty when there is no such object or it has no layout rect).
  RectF RectOf(std::string_view path) const;
  // The component of type T at path, or nullptr.
  template <class T>
  T* Get(std::string_view path) const {
    SceneObject* o = Find(path);
    return o ? o->Get<T>() : nullptr;
  }

 private:
  Scene tree_;
};
}  // namespace engine
