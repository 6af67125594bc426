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

const LayoutRect* ParentRect(const Component& c) {
  SceneObject* p = c.Object().Parent();
  return p ? p->Get<LayoutRect>() : nullptr;
}
}  // namespace

LayoutRect::~LayoutRect() {
  if (other_) std::erase(WithVariants(), this);
}

void LayoutRect::ApplyShape(bool wide) {
  if (!other_ || other_->wide == wide) return;
  Variant& v = *other_;
  if (v.anchorMin) std::swap(anchorMin_, v.anchorMinValue);
  if (v.anchorMax) std::swap(anchorMax_, v.anchorMaxValue);
  if (v.pivot) std::swap(pivot_, v.pivotValue);
  if (v.pos) std::swap(anchored_, v.posValue);
  if (v.size) std::swap(sizeDelta_, v.sizeValue);
  v.wide = wide;
  Changes::Mark();
}

void LayoutRect::FollowCanvasShape() {
  const bool wide = Canvas::Wide();
  for (LayoutRect* r : WithVariants()) r->ApplyShape(wide);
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
  if (p == anchored_) return;
  anchored_ = p;
  Changes::Mark();
}
void LayoutRect::SetSizeDelta(Vec2 s) {
  if (s == sizeDelta_) return;
  sizeDelta_ = s;
  Changes::Mark();
}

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

Vec2 LayoutRect::Size() const { return (anchorMax_ - anchorMin_) * ParentSize() + sizeDelta_; }

RectF LayoutRect::LocalRect() const {
  Vec2 s = Size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

Vec3 LayoutRect::LocalPosition() const {
  Vec2 ref = ParentRectMin() + Lerp(anchorMin_, anchorMax_, pivot_) * ParentSize();
  Vec2 p = ref + anchored_;
  return {p.x, p.y, z_};
}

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
  Vec2 world = WorldPosition();
  Object().SetParent(parent);
  SetWorldPosition(world);
}

void LayoutRect::Register() {
  auto vec = [](const Json& v, LoadContext& ctx) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) ctx.Fail("expected [x, y]");
    return Vec2{v[0].get<float>(), v[1].get<float>()};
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
      // Keys apply in sorted order: "wide" comes after every key it can name.
      .Custom("wide", [vec](LayoutRect& r, const Json& v, LoadContext& c) {
        if (!v.is_object() || v.empty()) c.Fail("expected an object of rect keys");
        if (r.other_) c.Fail("a rect has one wide variant");
        auto variant = std::make_unique<Variant>();
        variant->anchorMinValue = r.anchorMin_;
        variant->anchorMaxValue = r.anchorMax_;
        variant->pivotValue = r.pivot_;
        variant->posValue = r.anchored_;
        variant->sizeValue = r.sizeDelta_;
        for (const auto& [key, value] : v.items()) {
          const Vec2 p = vec(value, c);
          const bool min = key == "anchor" || key == "anchorMin", max = key == "anchor" || key == "anchorMax";
          if (min) variant->anchorMinValue = p;
          if (max) variant->anchorMaxValue = p;
          if (key == "pivot") variant->pivotValue = p;
          if (key == "pos") variant->posValue = p;
          if (key == "size") variant->sizeValue = p;
          variant->anchorMin |= min;
          variant->anchorMax |= max;
          variant->pivot |= key == "pivot";
          variant->pos |= key == "pos";
          variant->size |= key == "size";
          if (!min && !max && key != "pivot" && key != "pos" && key != "size")
            c.Fail("\"" + key + "\" cannot vary with the shape (anchor, anchorMin, anchorMax, pivot, pos, size can)");
        }
        r.other_ = std::move(variant);
        WithVariants().push_back(&r);
        r.ApplyShape(Canvas::Wide());
      });
  Registry::AddShorthand("rect", "LayoutRect");
}
}  // namespace engine
