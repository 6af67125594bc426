#include "engine/ui/Input.h"

#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <deque>
#include <optional>

namespace engine {
namespace {
enum class Kind { Down, Move, Up, Wheel, Back };
struct Event {
  Kind kind;
  Vec2 p;
  float notches = 0;
};
struct State {
  std::deque<Event> queue;
  SceneObject* selected = nullptr;
  bool down = false;
  Vec2 downAt;
  Vec2 last;
  ScrollView* dragView = nullptr;
  std::weak_ptr<void> dragLife;
  bool dragging = false;
};
State& S() {
  static State s;
  return s;
}

void Visit(SceneObject& o, const RectF* clip, const std::function<void(SceneObject&, const RectF*)>& fn) {
  if (!o.ActiveSelf() || o.MarkedForDestroy()) return;
  fn(o, clip);
  std::optional<RectF> own;
  if (auto* sv = o.Get<ScrollView>(); sv && sv->Enabled())
    if (auto* r = o.Get<LayoutRect>()) own = clip ? r->WorldRect().Intersect(*clip) : r->WorldRect();
  const RectF* childClip = own ? &*own : clip;
  auto children = o.Children();
  for (SceneObject* c : children) Visit(*c, childClip, fn);
}
}  // namespace

void ForEachVisible(const std::function<void(SceneObject&, const RectF*)>& fn) {
  if (Scene* s = Scenes::Active())
    for (SceneObject* root : s->Roots()) Visit(*root, nullptr, fn);
  for (std::size_t i = 0; i < Scenes::KeptObjects().size(); ++i) {
    SceneObject& o = *Scenes::KeptObjects()[i];
    if (!o.Parent()) Visit(o, nullptr, fn);
  }
}

void Input::QueuePointerDown(Vec2 p) { S().queue.push_back({Kind::Down, p}); }
void Input::QueuePointerMove(Vec2 p) { S().queue.push_back({Kind::Move, p}); }
void Input::QueuePointerUp(Vec2 p) { S().queue.push_back({Kind::Up, p}); }
void Input::QueueWheel(Vec2 p, float n) { S().queue.push_back({Kind::Wheel, p, n}); }
void Input::QueueBack() { S().queue.push_back({Kind::Back, {}}); }
bool Input::HasQueued() { return !S().queue.empty(); }

SceneObject* Input::HitTest(Vec2 p) {
  SceneObject* hit = nullptr;
  ForEachVisible([&](SceneObject& o, const RectF* clip) {
    auto* img = o.Get<Image>();
    auto* rect = o.Get<LayoutRect>();
    if (!img || !rect || !img->Enabled() || !img->CatchesTaps()) return;
    if (clip && !clip->Contains(p)) return;
    if (rect->WorldRect().Contains(p)) hit = &o;  // later in drawing order is on top
  });
  return hit;
}

ScrollView* Input::ScrollViewAt(Vec2 p) {
  ScrollView* found = nullptr;
  ForEachVisible([&](SceneObject& o, const RectF* clip) {
    auto* sv = o.Get<ScrollView>();
    auto* rect = o.Get<LayoutRect>();
    if (!sv || !rect || !sv->Enabled()) return;
    if (clip && !clip->Contains(p)) return;
    if (rect->WorldRect().Contains(p)) found = sv;
  });
  return found;
}

void Input::Tap(Vec2 p) {
  if (auto top = Overlays::TopShared()) {
    top->Tap(p);
    return;
  }
  SceneObject* hit = HitTest(p);
  for (SceneObject* o = hit; o; o = o->Parent()) {
    if (auto* b = o->Get<Button>(); b && b->ActiveAndEnabled()) {
      b->Press();
      return;
    }
  }
}

void Input::Back() {
  if (auto top = Overlays::TopShared()) {
    top->Back();
    return;
  }
  Button* back = nullptr;
  ForEachVisible([&](SceneObject& o, const RectF*) {
    if (back) return;
    if (auto* b = o.Get<Button>(); b && b->IsBack() && b->ActiveAndEnabled() && b->Interactable()) back = b;
  });
  if (back) back->Press();
}

void Input::Deliver(float dt) {
  while (!S().queue.empty()) {
    Event e = S().queue.front();
    S().queue.pop_front();
    State& s = S();
    switch (e.kind) {
      case Kind::Down:
        Focus::PointerUsed();
        s.down = true;
        s.downAt = s.last = e.p;
        s.dragging = false;
        s.dragView = Overlays::Top() ? nullptr : ScrollViewAt(e.p);
        s.dragLife = s.dragView ? s.dragView->Life() : std::weak_ptr<void>{};
        break;
      case Kind::Move:
        if (!s.down) break;
        if (s.dragView && !s.dragLife.expired()) {
          if (!s.dragging && std::fabs(e.p.y - s.downAt.y) > kTapSlop) {
            s.dragging = true;
            s.dragView->BeginDrag();
          }
          if (s.dragging) s.dragView->DragBy(e.p.y - s.last.y, dt);
        }
        s.last = e.p;
        break;
      case Kind::Up: {
        if (!s.down) break;
        s.down = false;
        bool wasDrag = s.dragging;
        if (s.dragging && !s.dragLife.expired()) s.dragView->EndDrag();
        s.dragging = false;
        s.dragView = nullptr;
        float dx = e.p.x - s.downAt.x, dy = e.p.y - s.downAt.y;
        if (!wasDrag && std::sqrt(dx * dx + dy * dy) <= kTapSlop) Tap(e.p);
        break;
      }
      case Kind::Wheel:
        if (!Overlays::Top())
          if (ScrollView* sv = ScrollViewAt(e.p)) sv->Wheel(e.notches);
        break;
      case Kind::Back:
        Back();
        break;
    }
  }
}

bool Input::Animate(float dt) {
  bool moving = false;
  for (ScrollView* sv : Scenes::FindAll<ScrollView>())
    if (sv->ActiveAndEnabled() && sv->Animate(dt)) moving = true;
  return moving;
}

SceneObject* Input::CurrentSelected() { return S().selected; }
void Input::SetCurrentSelected(SceneObject* o) { S().selected = o; }
void Input::Reset() {
  Focus::Reset();
  S().queue.clear();
  S().selected = nullptr;
  S().down = false;
  S().dragging = false;
  S().dragView = nullptr;
}
void Input::Install() {
  static bool done = false;
  if (done) return;
  done = true;
  Scenes::AddDestroyListener([](SceneObject& o) {
    if (S().selected == &o) S().selected = nullptr;
    if (S().dragView && &S().dragView->Object() == &o) {
      S().dragView = nullptr;
      S().dragging = false;
    }
  });
}
}  // namespace engine
