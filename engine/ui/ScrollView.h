#pragma once
// A vertical scroll view: its object's rectangle is the clipping viewport; `content` (anchored to the
// viewport's top) moves under it by drag, with inertia, and by the mouse wheel, clamped so that the
// content never leaves a gap. The pictures of what lies just beyond the viewport (a quarter of its
// height above and below) are handed to Preparation as they come near, so a row that scrolls in
// only draws.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/ui/Geometry.h"

#include <vector>

namespace engine {
class Image;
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
  static constexpr float kAheadShare = 0.25f;

 protected:
  void OnStart() override { PrepareNearby(0); }

 private:
  // direction: > 0 the content moves up (the offset grows), < 0 down, 0 both ways.
  void PrepareNearby(int direction);
  LayoutRect* content_ = nullptr;
  float offset_ = 0, velocity_ = 0;
  bool dragging_ = false;
  Signal<float> scrolled_;
  // The images that lay just beyond the viewport when last looked: handed over once while they stay.
  std::vector<const Image*> nearby_;
};
}  // namespace engine
