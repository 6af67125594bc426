#pragma once
// Layout rectangles. Coordinates are canvas units, y downwards.
// - Anchors (min, max) are fractions of the parent's rectangle; the size is
//   (anchorMax - anchorMin) * parentSize + sizeDelta.
// - The pivot is a fraction of the own rectangle; the local position is where the pivot lies in the
//   parent's local frame, whose origin is the parent's pivot (the canvas's top-left corner for roots).
// - The anchored position is the pivot's offset from the anchor reference point, the point between
//   the anchors weighted by the pivot.
// - The world position is the pivot on the canvas. Rotation and scale are not part of this model.
// - A rect may carry other values for other shapes of canvas (Canvas::Shape): scene key "wide"
//   for a wide canvas, "tablet" for an upright one wider than a phone's, each naming any of
//   anchor, anchorMin, anchorMax, pivot, pos, size. A key the tablet values do not name follows
//   the upright phone's. A change of shape swaps only the keys that differ between the two shapes,
//   so what the code set on the others (a content height, a card's place) stays, and what it set
//   on them while in one shape comes back with that shape.
#include "engine/core/Component.h"
#include "engine/ui/Geometry.h"

#include <array>
#include <memory>
#include <optional>

namespace engine {
class LayoutRect : public Component {
 public:
  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  Vec2 AnchoredPosition() const { return anchored_; }
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 p);
  void SetSizeDelta(Vec2 s);

  Vec2 Size() const;
  // The rectangle in the own local frame (origin at the pivot).
  RectF LocalRect() const;
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 p);
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 p);
  RectF WorldRect() const;

  // Moves the object under `parent` (nullptr: the root) keeping its world position.
  void SetParentKeepWorld(SceneObject* parent);

  static LayoutRect* Of(const SceneObject& o) { return o.Get<LayoutRect>(); }
  static void Register();
  // Puts every rect with a wide variant in the shape of the canvas now (Canvas calls it).
  static void FollowCanvasShape();

  LayoutRect() = default;
  ~LayoutRect() override;
  LayoutRect(const LayoutRect&) = delete;
  LayoutRect& operator=(const LayoutRect&) = delete;

 private:
  Vec2 ParentSize() const;
  Vec2 ParentRectMin() const;  // the parent's rectangle corner in the parent's local frame
  // For each key that varies, its value in each shape's slot and which slot each shape uses (the
  // slot of the shape in force holds a stale copy: the member is the live value).
  struct Variant {
    std::array<std::array<Vec2, 3>, 5> values{};
    std::array<std::array<unsigned char, 3>, 5> slot{};
    int shape = 0;  // the Canvas::Shape in force
  };
  void ApplyShape(int shape);
  // Gives `shape` its own values for the keys set here (anchorMin, anchorMax, pivot, pos, size).
  void AddVariant(int shape, const std::array<std::optional<Vec2>, 5>& keys);
  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f}, anchored_{}, sizeDelta_{100, 100};
  float z_ = 0;
  std::unique_ptr<Variant> other_;  // only on rects that vary with the shape
};
}  // namespace engine
