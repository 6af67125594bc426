/*
 * Turns queued pointer, wheel and key events into taps, drags and button presses. The Queue
 * functions only store events; Deliver works through them in order, keeping the press in progress
 * in one shared State. Hit tests, scroll view lookup and the back button search all run over the
 * same walk in drawing order, which passes down the clip of the enclosing scroll views. Raw
 * pointers held between events are guarded by life tokens or cleared by the destroy listener, so
 * Install has to run before objects are freed.
 */
#include "engine/ui/Input.h"

#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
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
enum class Kind { Down, Move, Up, Wheel, Back, Help };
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
  // The button under the pointer since it went down, shown pressed until release or drag.
  Button* held = nullptr;
  std::weak_ptr<void> heldLife;
};
State& S() {
  static State s;
  return s;
}
std::function<void()>& HelpHandler() {
  static std::function<void()> handler;
  return handler;
}

// The button a tap on `hit` would press: the nearest active one on it or its ancestors.
Button* ButtonOf(SceneObject* hit) {
  // The search ends at the first active button even if it is not interactable, so a tap on such a
  // button never falls through to a button further up.
  for (SceneObject* o = hit; o; o = o->Parent())
    if (auto* b = o->Get<Button>(); b && b->ActiveAndEnabled()) return b->Interactable() ? b : nullptr;
  return nullptr;
}
Button* ButtonAt(Vec2 p) { return ButtonOf(Input::HitTest(p)); }

void Release(State& s) {
  // The button may have been destroyed since the press, so its life token is checked before it is
  // touched.
  if (s.held && !s.heldLife.expired()) s.held->SetHeld(false);
  s.held = nullptr;
  s.heldLife.reset();
}

// An inactive or doomed object hides its whole subtree. A scroll view's rectangle clips its
// children but not itself, and nested views narrow the clip by intersection. The clip pointer may
// refer to a local of this call, so a callback must not keep it.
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
  // Goes by index and reads the size again each round, so a callback that adds kept objects
  // invalidates no iterator. Objects with a parent are skipped here and left to the walk of that
  // parent.
  for (std::size_t i = 0; i < Scenes::KeptObjects().size(); ++i) {
    SceneObject& o = *Scenes::KeptObjects()[i];
    if (!o.Parent()) Visit(o, nullptr, fn);
  }
}

void ForEachVisibleUnder(const std::vector<SceneObject*>& roots,
                         const std::function<void(SceneObject&, const RectF*)>& fn) {
  for (SceneObject* root : roots) Visit(*root, nullptr, fn);
}

namespace {
using Walk = std::function<void(const std::function<void(SceneObject&, const RectF*)>&)>;

SceneObject* TopCatcher(const Walk& walk, Vec2 p) {
  SceneObject* hit = nullptr;
  walk([&](SceneObject& o, const RectF* clip) {
    auto* img = o.Get<Image>();
    auto* rect = o.Get<LayoutRect>();
    if (!img || !rect || !img->Enabled() || !img->CatchesTaps()) return;
    // Tested apart from the touch area, because a small button's widened area may reach past the
    // edge of its scroll view.
    if (clip && !clip->Contains(p)) return;
    if (Input::TouchArea(o).Contains(p)) hit = &o;  // later in drawing order is on top
  });
  return hit;
}

Button* BackButton(const Walk& walk) {
  Button* back = nullptr;
  walk([&](SceneObject& o, const RectF*) {
    // The walk cannot be stopped early, so the rest is skipped: the first match in drawing order
    // wins, unlike in TopCatcher.
    if (back) return;
    if (auto* b = o.Get<Button>(); b && b->IsBack() && b->ActiveAndEnabled() && b->Interactable()) back = b;
  });
  return back;
}

Walk Under(const std::vector<SceneObject*>& roots) {
  // Captures `roots` by reference: the vector must outlive the returned walk.
  return [&roots](const std::function<void(SceneObject&, const RectF*)>& fn) { ForEachVisibleUnder(roots, fn); };
}
}  // namespace

RectF Input::TouchArea(const SceneObject& o) {
  const auto* rect = o.Get<LayoutRect>();
  if (!rect) return {};
  RectF r = rect->WorldRect();
  if (const auto* img = o.Get<Image>()) r = DrawnRect(r, img->QuarterTurns());
  if (!o.Get<Button>()) return r;
  // Converts points to canvas units. If this gives 44, a button 30 wide at x = 100 becomes 44 wide
  // at x = 93, still centred on 115. The turn is applied first, so the minimum holds for the sides
  // as drawn.
  const float least = Canvas::kMinControlPoints / Canvas::PointsPerUnit();
  if (r.w < least) r = {r.x - (least - r.w) / 2, r.y, least, r.h};
  if (r.h < least) r = {r.x, r.y - (least - r.h) / 2, r.w, least};
  return r;
}

void Input::QueuePointerDown(Vec2 p) { S().queue.push_back({Kind::Down, p}); }
void Input::QueuePointerMove(Vec2 p) { S().queue.push_back({Kind::Move, p}); }
void Input::QueuePointerUp(Vec2 p) { S().queue.push_back({Kind::Up, p}); }
void Input::QueueWheel(Vec2 p, float n) { S().queue.push_back({Kind::Wheel, p, n}); }
void Input::QueueBack() { S().queue.push_back({Kind::Back, {}}); }
void Input::QueueHelp() { S().queue.push_back({Kind::Help, {}}); }
void Input::SetHelpHandler(std::function<void()> handler) { HelpHandler() = std::move(handler); }
bool Input::HasQueued() { return !S().queue.empty(); }

SceneObject* Input::HitTest(Vec2 p) { return TopCatcher(ForEachVisible, p); }
SceneObject* Input::HitTestUnder(const std::vector<SceneObject*>& roots, Vec2 p) { return TopCatcher(Under(roots), p); }

ScrollView* Input::ScrollViewAt(Vec2 p) {
  ScrollView* found = nullptr;
  ForEachVisible([&](SceneObject& o, const RectF* clip) {
    auto* sv = o.Get<ScrollView>();
    auto* rect = o.Get<LayoutRect>();
    if (!sv || !rect || !sv->Enabled()) return;
    if (clip && !clip->Contains(p)) return;
    // Parents come before children, so a nested scroll view replaces the outer one.
    if (rect->WorldRect().Contains(p)) found = sv;
  });
  return found;
}

void Input::Tap(Vec2 p) {
  // The return keeps the tap from the scene below even when the overlay does nothing with it.
  if (auto top = Overlays::TopShared()) {
    top->Tap(p);
    return;
  }
  if (Button* b = ButtonAt(p)) b->Press();
}

void Input::Back() {
  if (auto top = Overlays::TopShared()) {
    top->Back();
    return;
  }
  if (Button* back = BackButton(ForEachVisible)) back->Press();
}

// Mirrors the choices in Back without pressing anything; the two must change together.
bool Input::BackWouldAct() { return Overlays::Top() != nullptr || BackButton(ForEachVisible) != nullptr; }

void Input::TapUnder(const std::vector<SceneObject*>& roots, Vec2 p) {
  // Does not look for an overlay: going through Tap would hand the point to the top overlay again.
  if (Button* b = ButtonOf(HitTestUnder(roots, p))) b->Press();
}
void Input::BackUnder(const std::vector<SceneObject*>& roots) {
  if (Button* back = BackButton(Under(roots))) back->Press();
}

void Input::Deliver(float dt) {
  while (!S().queue.empty()) {
    // Copied and removed before it is handled, so a handler may queue more events, delivered in
    // this same call, or call Reset, which ends the loop.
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
        // Clears a button still held from an earlier press whose release never came, before a new
        // one is stored.
        Release(s);
        if (!Overlays::Top()) s.held = ButtonAt(e.p);
        if (s.held) {
          s.heldLife = s.held->Life();
          s.held->SetHeld(true);
        }
        break;
      case Kind::Move:
        if (!s.down) break;
        if (s.dragView && !s.dragLife.expired()) {
          // Only vertical travel starts a drag. The distance before that is not made up: moving
          // from y = 100 to 120 and then 130 starts the drag at 130 and scrolls by 10.
          if (!s.dragging && std::fabs(e.p.y - s.downAt.y) > kTapSlop) {
            s.dragging = true;
            s.dragView->BeginDrag();
          }
          if (s.dragging) s.dragView->DragBy(e.p.y - s.last.y, dt);
        }
        s.last = e.p;
        // Wandered too far to be a tap: the release will press nothing, so nothing looks pressed.
        if (s.held && std::hypot(e.p.x - s.downAt.x, e.p.y - s.downAt.y) > kTapSlop) Release(s);
        break;
      case Kind::Up: {
        if (!s.down) break;
        s.down = false;
        // The press state is cleared before Tap runs, since a button's action may destroy objects
        // or call Reset.
        Release(s);
        bool wasDrag = s.dragging;
        if (s.dragging && !s.dragLife.expired()) s.dragView->EndDrag();
        s.dragging = false;
        s.dragView = nullptr;
        float dx = e.p.x - s.downAt.x, dy = e.p.y - s.downAt.y;
        // A drag that returns to its start is still no tap. Otherwise the straight distance
        // counts: 18 across and 12 down is about 21.6 and taps, 20 and 20 is about 28.3 and does
        // not. Tap tests the release point afresh and does not use the held button.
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
      case Kind::Help:
        if (!Overlays::Top() && HelpHandler()) HelpHandler()();
        break;
    }
  }
}

bool Input::Animate(float dt) {
  bool moving = false;
  // No early exit: the remaining views must advance in this frame too.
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
  Release(S());
}
void Input::Install() {
  static bool done = false;
  if (done) return;
  done = true;
  Scenes::AddDestroyListener([](SceneObject& o) {
    // The selection has no life token, so this is what keeps it from dangling when its object
    // goes.
    if (S().selected == &o) S().selected = nullptr;
    if (S().held && &S().held->Object() == &o) S().held = nullptr;
    if (S().dragView && &S().dragView->Object() == &o) {
      S().dragView = nullptr;
      S().dragging = false;
    }
  });
}
}  // namespace engine
