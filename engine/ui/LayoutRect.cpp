/*
 * Works out a rectangle's size, local position and canvas position from its anchors, pivot, offset
 * and size delta each time they are asked for. Nothing derived is stored, so a change to a parent
 * or to the canvas shows at the next read, and each read walks up the parents. Setters store the
 * inputs and mark a change. Rects with values for other canvas shapes also sit in one shared list,
 * through which FollowCanvasShape swaps their live members. Register ties the scene keys to the
 * same members, and the shape keys must be applied after the plain ones they vary.
 */
#include "engine/ui/LayoutRect.h"

#include "engine/core/Changes.h"
#include "engine/core/Registry.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {
// Rects with a variant, for a change of shape; few (a screen's panels and columns).
std::vector<LayoutRect*>& WithVariants() {
  static std::vector<LayoutRect*> all;
  return all;
}

// Null both for a root and for a parent without a LayoutRect; the callers then measure against the
// canvas. Only the immediate parent is looked at.
const LayoutRect* ParentRect(const Component& c) {
  SceneObject* p = c.Object().Parent();
  return p ? p->Get<LayoutRect>() : nullptr;
}
}  // namespace

LayoutRect::~LayoutRect() {
  // A rect is in the list exactly when it has other_, and the list holds plain pointers: one left
  // behind would be called after its death at the next change of shape.
  if (other_) std::erase(WithVariants(), this);
}

namespace {
// The keys a shape may vary, in the order of Variant's arrays.
constexpr const char* kKeys[] = {"anchorMin", "anchorMax", "pivot", "pos", "size"};
}  // namespace

void LayoutRect::ApplyShape(int shape) {
  if (!other_ || other_->shape == shape) return;
  Variant& v = *other_;
  Vec2* live[] = {&anchorMin_, &anchorMax_, &pivot_, &anchored_, &sizeDelta_};
  for (size_t k = 0; k < 5; ++k) {
    const unsigned char from = v.slot[k][static_cast<size_t>(v.shape)], to = v.slot[k][static_cast<size_t>(shape)];
    // Both shapes read the same slot, so the live value stays, with whatever code has set on it.
    if (from == to) continue;
    // Save before loading. If phone pos is {0, 0} and the new shape names {10, 20}, {0, 0} goes to
    // slot 0 and {10, 20} becomes live; going back swaps them again.
    v.values[k][from] = *live[k];
    *live[k] = v.values[k][to];
  }
  v.shape = shape;
  Changes::Mark();
}

void LayoutRect::FollowCanvasShape() {
  const int shape = static_cast<int>(Canvas::CurrentShape());
  for (LayoutRect* r : WithVariants()) r->ApplyShape(shape);
}

void LayoutRect::AddVariant(int shape, const std::array<std::optional<Vec2>, 5>& keys) {
  if (!other_) {
    other_ = std::make_unique<Variant>();
    WithVariants().push_back(this);
  }
  ApplyShape(0);  // edit the slots with the upright phone's values in force
  // Read only after ApplyShape(0): an earlier variant may already have put its own values in the
  // members, and those would be stored here as the phone's.
  const Vec2 own[] = {anchorMin_, anchorMax_, pivot_, anchored_, sizeDelta_};
  const auto s = static_cast<size_t>(shape);
  for (size_t k = 0; k < 5; ++k)
    if (keys[k]) {
      other_->values[k][0] = own[k];
      other_->values[k][s] = *keys[k];
      other_->slot[k][s] = static_cast<unsigned char>(shape);
    }
  // A rect loaded while the canvas already has another shape takes that shape's values at once.
  ApplyShape(static_cast<int>(Canvas::CurrentShape()));
}

void LayoutRect::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Changes::Mark();
}
void LayoutRect::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  Changes::Mark();
}
void LayoutRect::SetAnchoredPosition(Vec2 p) {
  // Setting the same position again marks no change.
  if (p == anchored_) return;
  anchored_ = p;
  Changes::Mark();
}
void LayoutRect::SetSizeDelta(Vec2 s) {
  if (s == sizeDelta_) return;
  sizeDelta_ = s;
  Changes::Mark();
}

// Recurses through Size() up the chain of parents until one has no rect, where the canvas size
// ends it.
Vec2 LayoutRect::ParentSize() const {
  if (const LayoutRect* p = ParentRect(*this)) return p->Size();
  return Canvas::Size();
}
Vec2 LayoutRect::ParentRectMin() const {
  if (const LayoutRect* p = ParentRect(*this)) {
    RectF r = p->LocalRect();
    return {r.x, r.y};
  }
  return {0, 0};
}

// Anchors 0 and 1 in a parent 400 wide with a delta of -20 give 380.
Vec2 LayoutRect::Size() const { return (anchorMax_ - anchorMin_) * ParentSize() + sizeDelta_; }

RectF LayoutRect::LocalRect() const {
  Vec2 s = Size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// With a parent 400 wide and pivot 0.5, its left edge is at -200. Anchors 0 and 1 with an own
// pivot of 0.25 add 100, and an offset of 30 gives x = -70.
Vec3 LayoutRect::LocalPosition() const {
  Vec2 ref = ParentRectMin() + Lerp(anchorMin_, anchorMax_, pivot_) * ParentSize();
  Vec2 p = ref + anchored_;
  return {p.x, p.y, z_};
}

// The inverse of LocalPosition(): both must work out ref alike, or writing back a position just
// read would move the rect.
void LayoutRect::SetLocalPosition(Vec3 p) {
  Vec2 ref = ParentRectMin() + Lerp(anchorMin_, anchorMax_, pivot_) * ParentSize();
  SetAnchoredPosition(Vec2{p.x, p.y} - ref);
  z_ = p.z;
}

Vec2 LayoutRect::WorldPosition() const {
  Vec3 l = LocalPosition();
  Vec2 w{l.x, l.y};
  for (SceneObject* o = Object().Parent(); o; o = o->Parent()) {
    if (const LayoutRect* r = o->Get<LayoutRect>()) {
      Vec3 pl = r->LocalPosition();
      w = w + Vec2{pl.x, pl.y};
    }
  }
  return w;
}

void LayoutRect::SetWorldPosition(Vec2 p) {
  // Shift by the difference to WorldPosition(), which sums every ancestor with a rect: reading
  // only the immediate parent went wrong under a parent without one.
  Vec2 now = WorldPosition();
  Vec3 l = LocalPosition();
  SetLocalPosition({l.x + p.x - now.x, l.y + p.y - now.y, l.z});
}

RectF LayoutRect::WorldRect() const {
  Vec2 w = WorldPosition();
  RectF l = LocalRect();
  return {w.x + l.x, w.y + l.y, l.w, l.h};
}

void LayoutRect::SetParentKeepWorld(SceneObject* parent) {
  // Taken before SetParent, since the position is worked out from the current parent. Only the
  // position is kept: a size that depends on spread anchors follows the new parent.
  Vec2 world = WorldPosition();
  Object().SetParent(parent);
  SetWorldPosition(world);
}

void LayoutRect::Register() {
  auto vec = [](const Json& v, LoadContext& ctx) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) ctx.Fail("expected [x, y]");
    return Vec2{v[0].get<float>(), v[1].get<float>()};
  };
  auto variant = [vec](LayoutRect& r, Canvas::Shape shape, const Json& v, LoadContext& c) {
    if (!v.is_object() || v.empty()) c.Fail("expected an object of rect keys");
    std::array<std::optional<Vec2>, 5> keys;
    for (const auto& [key, value] : v.items()) {
      bool known = false;
      // No break at a match, because "anchor" has to fill both of the first two entries.
      for (size_t k = 0; k < 5; ++k)
        if (key == kKeys[k] || (key == "anchor" && k < 2)) {
          keys[k] = vec(value, c);
          known = true;
        }
      if (!known)
        c.Fail("\"" + key + "\" cannot vary with the shape (anchor, anchorMin, anchorMax, pivot, pos, size can)");
    }
    r.AddVariant(static_cast<int>(shape), keys);
  };
  Registry::Define<LayoutRect>("LayoutRect")
      .Custom("anchorMin", [vec](LayoutRect& r, const Json& v, LoadContext& c) { r.anchorMin_ = vec(v, c); })
      .Custom("anchorMax", [vec](LayoutRect& r, const Json& v, LoadContext& c) { r.anchorMax_ = vec(v, c); })
      .Custom("anchor",
              [vec](LayoutRect& r, const Json& v, LoadContext& c) { r.anchorMin_ = r.anchorMax_ = vec(v, c); })
      // Fill the parent. Keys apply in sorted order, so a "size" given beside it still wins.
      .Custom("fill",
              [](LayoutRect& r, const Json& v, LoadContext& c) {
                if (!v.is_boolean()) c.Fail("expected true or false");
                // False leaves the rect untouched; true leaves pivot and pos alone.
                if (v.get<bool>()) {
                  r.anchorMin_ = {0, 0};
                  r.anchorMax_ = {1, 1};
                  r.sizeDelta_ = {0, 0};
                }
              })
      .Custom("pivot", [vec](LayoutRect& r, const Json& v, LoadContext& c) { r.pivot_ = vec(v, c); })
      .Custom("pos", [vec](LayoutRect& r, const Json& v, LoadContext& c) { r.anchored_ = vec(v, c); })
      .Custom("size", [vec](LayoutRect& r, const Json& v, LoadContext& c) { r.sizeDelta_ = vec(v, c); })
      .Custom("z",
              [](LayoutRect& r, const Json& v, LoadContext& c) {
                if (!v.is_number()) c.Fail("expected a number");
                r.z_ = v.get<float>();
              })
      // Keys apply in sorted order: "tablet" and "wide" come after every key they can name.
      .Custom("tablet",
              [variant](LayoutRect& r, const Json& v, LoadContext& c) { variant(r, Canvas::Shape::Tablet, v, c); })
      .Custom("wide",
              [variant](LayoutRect& r, const Json& v, LoadContext& c) { variant(r, Canvas::Shape::Wide, v, c); });
  Registry::AddShorthand("rect", "LayoutRect");
}
}  // namespace engine
