/*
 * Drag, wheel and inertia all move the content through SetOffset, which clamps, places the content
 * and, only when the offset really changed, looks for pictures coming near and then tells the
 * listeners. A drag runs BeginDrag, DragBy, EndDrag; DragBy builds up a velocity that Animate
 * spends once the drag is over.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Preparation.h"

#include <algorithm>
#include <cmath>

namespace engine {

float ScrollView::MaxOffset() const {
  auto* view = GetComponent<LayoutRect>();
  if (!content_ || !view) return 0;
  // Content 900 high in a view of 600 scrolls by 300; content shorter than the view gives 0, not a
  // negative range.
  return std::max(0.0f, content_->Size().y - view->Size().y);
}

void ScrollView::SetOffset(float offset) {
  const float before = offset_;
  offset_ = std::clamp(offset, 0.0f, MaxOffset());
  if (content_) content_->SetAnchoredPosition({content_->AnchoredPosition().x, -offset_});
  if (offset_ != before) {
    PrepareNearby(offset_ > before ? 1 : -1);
    scrolled_.Emit(offset_);
  }
}

void ScrollView::PrepareNearby(int direction) {
  auto* view = GetComponent<LayoutRect>();
  if (!content_ || !view) return;
  const RectF v = view->WorldRect();
  const float margin = v.h * kAheadShare;
  std::vector<const Image*> now;
  std::vector<const SceneObject*> pending{&content_->Object()};
  while (!pending.empty()) {
    const SceneObject* o = pending.back();
    pending.pop_back();
    // An inactive object drops its whole subtree, since its children are never pushed.
    if (!o->ActiveSelf()) continue;
    for (const SceneObject* c : o->Children()) pending.push_back(c);
    const auto* image = o->Get<Image>();
    const auto* rect = o->Get<LayoutRect>();
    if (!image || !rect || !image->Enabled() || !image->GetPicture()) continue;
    const RectF r = rect->WorldRect();
    const float top = r.y, bottom = r.y + r.h;
    // In the viewport it is drawn anyway; beyond the margin it is not near yet.
    const bool inView = bottom > v.y && top < v.y + v.h;
    // With a viewport from 0 to 400 the margin is 100: an image whose top is at 450 is near, one
    // at 500 is not.
    if (inView || bottom <= v.y - margin || top >= v.y + v.h + margin) continue;
    // What lies behind the way the content moves was just drawn, or is going away.
    if ((direction > 0 && bottom <= v.y) || (direction < 0 && top >= v.y + v.h)) continue;
    now.push_back(image);
    if (std::find(nearby_.begin(), nearby_.end(), image) == nearby_.end())
      Preparation::PreparePicture(image->Shown(), r);
  }
  // An image that left the margin is forgotten here, so it is handed over again when it returns.
  nearby_ = std::move(now);
}

void ScrollView::BeginDrag() {
  dragging_ = true;
  velocity_ = 0;
}
void ScrollView::DragBy(float dy, float dt) {
  SetOffset(offset_ - dy);
  // Smoothed over moves: from rest, a dy of -10 in 0.02 s is 500 units a second and gives a
  // velocity of 100. A zero dt would divide by zero.
  if (dt > 0) velocity_ = 0.8f * velocity_ + 0.2f * (-dy / dt);
}
void ScrollView::EndDrag() {
  dragging_ = false;
  if (Motion::Reduced()) velocity_ = 0;  // stops where the finger left it
}
void ScrollView::Wheel(float notches) {
  velocity_ = 0;
  SetOffset(offset_ - notches * 120.0f);
}

bool ScrollView::Animate(float dt) {
  // While dragging the velocity is kept for the release; otherwise anything under 5 units a second
  // counts as stopped.
  if (dragging_ || std::fabs(velocity_) < 5.0f) {
    if (!dragging_) velocity_ = 0;
    return false;
  }
  float before = offset_;
  SetOffset(offset_ + velocity_ * dt);
  if (offset_ == before) velocity_ = 0;  // hit an end
  velocity_ *= std::exp(-4.0f * dt);     // about a quarter of a second to calm down
  return velocity_ != 0;
}

void ScrollView::Register() { Registry::Define<ScrollView>("ScrollView").Field("content", &ScrollView::content_); }
}  // namespace engine
