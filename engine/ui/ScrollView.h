#pragma once
// A vertical scroll view: its object's rectangle is the clipping viewport; `content` (anchored to the
// viewport's top) moves under it by drag, with inertia, and by the mouse wheel, clamped so that the
// content never leaves a gap.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/Geometry.h"

namespace engine {
class LayoutRect;
class ScrollView : public Component {
 public:
  LayoutRect* Content() const { return content_; }
  float Offset() const { return offset_; }
  float MaxOffset() const;
  void SetOffset(float offset);  // clamped
  void BeginDrag();
  void DragBy(float dy, float dt);  // dy in canvas units, positive moves content down
  void EndDrag();
  void Wheel(float notches);
  // Inertia; returns true while still moving.
  bool Animate(float dt);
  // Fires with the new offset whenever it changes, so that a list can lay out the rows that came
  // into view without a per-frame step.
  Signal<float>& Scrolled() { return scrolled_; }
  static void Register();

 private:
  LayoutRect* content_ = nullptr;
  float offset_ = 0, velocity_ = 0;
  bool dragging_ = false;
  Signal<float> scrolled_;
};
}  // namespace engine
