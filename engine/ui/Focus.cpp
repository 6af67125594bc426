#include "engine/ui/Focus.h"

#include "engine/core/Changes.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <string>

namespace engine {
namespace {
struct Held {
  Button* button = nullptr;
  std::weak_ptr<void> life;
  Button* Live() const { return life.expired() ? nullptr : button; }
};

struct State {
  std::deque<Focus::Key> queue;
  Held current;
  bool shown = false;
  // Given by a layer that opened, not yet seen: the first move key shows it where it is.
  bool fresh = false;
  // Controls that a layer covered, the latest last: each takes the focus back when its layer goes.
  std::vector<Held> covered;
  const Overlay* overlay = nullptr;               // the top overlay the last settling saw
  std::string scene;                              // the screen the last settling saw
  std::map<std::string, std::string> remembered;  // screen name -> path of its last focused control
  // The control a screen opened again is to get back, until it is there (a list may build its rows
  // when it starts) or a key moves the focus.
  std::string pending;
};
State& S() {
  static State s;
  return s;
}

Button* Live() { return S().current.Live(); }

// The layer that takes input now: an overlay made of objects, or the screen; none under an overlay
// that is drawn by code alone.
struct Layer {
  bool usable = true;
  bool scene = true;
  std::vector<SceneObject*> roots;
};
Layer TopLayer() {
  Overlay* top = Overlays::Top();
  if (!top) return {};
  Scene* tree = top->Tree();
  if (!tree) return {false, false, {}};
  return {true, false, tree->Roots()};
}
void Walk(const Layer& l, const std::function<void(SceneObject&, const RectF*)>& fn) {
  if (!l.usable) return;
  if (l.scene)
    ForEachVisible(fn);
  else
    ForEachVisibleUnder(l.roots, fn);
}
SceneObject* HitAt(const Layer& l, Vec2 p) {
  if (!l.usable) return nullptr;
  return l.scene ? Input::HitTest(p) : Input::HitTestUnder(l.roots, p);
}

Vec2 Centre(const RectF& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
bool Within(const SceneObject* o, const SceneObject* ancestor) {
  for (; o; o = o->Parent())
    if (o == ancestor) return true;
  return false;
}

// A full-screen veil that takes any tap: a backdrop, not a control.
bool Backdrop(const SceneObject& o) {
  auto* rect = o.Get<LayoutRect>();
  if (!rect) return false;
  const RectF r = rect->WorldRect();
  return r.w >= Canvas::Size().x && r.h >= Canvas::Size().y;
}

// The nearest scroll view holding `o`, and the viewport that clips it (every view above it).
struct Clip {
  ScrollView* view = nullptr;
  std::optional<RectF> rect;
};
Clip ClipOf(const SceneObject& o) {
  Clip c;
  for (const SceneObject* p = o.Parent(); p; p = p->Parent()) {
    auto* sv = p->Get<ScrollView>();
    auto* r = p->Get<LayoutRect>();
    if (!sv || !sv->Enabled() || !r) continue;
    if (!c.view) c.view = sv;
    c.rect = c.rect ? c.rect->Intersect(r->WorldRect()) : r->WorldRect();
  }
  return c;
}

// Whether the object or something inside it still catches taps (a spent card does not).
bool CatchesTaps(const SceneObject& o) {
  if (auto* img = o.Get<Image>(); img && img->Enabled() && img->CatchesTaps()) return true;
  for (const SceneObject* c : o.Children())
    if (c->ActiveSelf() && CatchesTaps(*c)) return true;
  return false;
}

// The button a tap on `hit` would press.
Button* ButtonOf(SceneObject* hit) {
  for (SceneObject* o = hit; o; o = o->Parent())
    if (auto* b = o->Get<Button>(); b && b->ActiveAndEnabled()) return b;
  return nullptr;
}

// Whether a tap at p reaches the scroll view's object (or passes behind it): nothing of the layer
// drawn above it covers p.
bool OpenAt(const Layer& l, const SceneObject& view, Vec2 p) {
  long viewAt = -1, hitAt = -1, i = 0;
  SceneObject* hit = nullptr;
  Walk(l, [&](SceneObject& o, const RectF* clip) {
    if (&o == &view) viewAt = i;
    auto* img = o.Get<Image>();
    auto* rect = o.Get<LayoutRect>();
    if (img && rect && img->Enabled() && img->CatchesTaps() && (!clip || clip->Contains(p)) &&
        rect->WorldRect().Contains(p)) {
      hit = &o;
      hitAt = i;
    }
    ++i;
  });
  if (viewAt < 0) return false;
  return !hit || Within(hit, &view) || hitAt < viewAt;
}

// The layer's topmost veil, the one a tap anywhere else would reach.
Button* TopVeil(const Layer& l) {
  Button* veil = nullptr;
  Walk(l, [&](SceneObject& o, const RectF*) {
    if (auto* b = o.Get<Button>(); b && b->ActiveAndEnabled() && b->Interactable() && Backdrop(o)) veil = b;
  });
  return veil;
}

bool ReachableIn(const Layer& l, Button& b) {
  if (!l.usable || !b.ActiveAndEnabled() || !b.Interactable()) return false;
  auto* rect = b.Object().Get<LayoutRect>();
  if (!rect) return false;
  if (Backdrop(b.Object())) return TopVeil(l) == &b;
  const Vec2 c = Centre(rect->WorldRect());
  const Clip clip = ClipOf(b.Object());
  if (!clip.rect || clip.rect->Contains(c)) return ButtonOf(HitAt(l, c)) == &b;
  // Scrolled out of sight: across the view's width, with the view itself open to taps.
  const RectF& v = *clip.rect;
  if (c.x < v.x || c.x >= v.x + v.w || !CatchesTaps(b.Object())) return false;
  return OpenAt(l, clip.view->Object(), Centre(v));
}

// Would take part but for a layer above it.
bool Covered(const Layer& l, Button& b) {
  return b.ActiveAndEnabled() && b.Interactable() && CatchesTaps(b.Object()) && !ReachableIn(l, b);
}

std::vector<Button*> OrderIn(const Layer& l, Button* spent) {
  std::vector<Button*> buttons;
  std::vector<RectF> rects;
  Walk(l, [&](SceneObject& o, const RectF*) {
    auto* b = o.Get<Button>();
    auto* rect = o.Get<LayoutRect>();
    if (!b || !rect) return;
    if (Backdrop(o)) return;
    if (b != spent && !ReachableIn(l, *b)) return;
    buttons.push_back(b);
    rects.push_back(rect->WorldRect());
  });
  if (buttons.empty() || (buttons.size() == 1 && buttons[0] == spent && !ReachableIn(l, *spent)))
    if (Button* veil = TopVeil(l); veil && veil != spent) return {veil};
  std::vector<Button*> ordered;
  for (std::size_t i : Focus::ReadingOrder(rects)) ordered.push_back(buttons[i]);
  return ordered;
}

// The next (or previous) button round the ring from `from`; from either end when `from` is not in it.
Button* Neighbour(const std::vector<Button*>& order, Button* from, bool forward) {
  if (order.empty()) return nullptr;
  auto at = std::find(order.begin(), order.end(), from);
  if (at == order.end()) return forward ? order.front() : order.back();
  if (forward) return std::next(at) == order.end() ? order.front() : *std::next(at);
  return at == order.begin() ? order.back() : *std::prev(at);
}

// Where the control is drawn: a picture turned across is ringed across.
RectF RectOf(const Button& b) {
  auto* r = b.Object().Get<LayoutRect>();
  if (!r) return {};
  const auto* img = b.Object().Get<Image>();
  return img ? DrawnRect(r->WorldRect(), img->QuarterTurns()) : r->WorldRect();
}

// Scrolls the view holding `b` just enough to show it whole.
void ScrollIntoView(Button& b) {
  const Clip clip = ClipOf(b.Object());
  if (!clip.view || !clip.rect) return;
  constexpr float margin = 24;
  const RectF r = RectOf(b), v = *clip.rect;
  if (r.y < v.y)
    clip.view->SetOffset(clip.view->Offset() - (v.y - r.y) - margin);
  else if (r.y + r.h > v.y + v.h)
    clip.view->SetOffset(clip.view->Offset() + (r.y + r.h - v.y - v.h) + margin);
}

void FocusOn(Button* b, bool show) {
  State& s = S();
  s.current = {b, b ? b->Life() : std::weak_ptr<void>{}};
  s.shown = show;
  s.fresh = false;
  s.pending.clear();
  if (b) {
    ScrollIntoView(*b);
    if (Scene* active = Scenes::Active(); active && b->Object().OwnerScene() == active)
      s.remembered[active->Name()] = b->Object().Path();
  }
  Changes::Mark();
}

// Keeps the focus where a person expects it after the screen changed under it: back to the control
// a closed layer had covered, into a layer that opened, onto the control a screen had when it was
// left.
void Settle() {
  State& s = S();
  const Layer l = TopLayer();
  if (!l.usable) return;
  Scene* active = Scenes::Active();
  const std::string scene = active ? active->Name() : std::string{};
  if (scene != s.scene) {
    s.scene = scene;
    s.covered.clear();
    auto at = s.remembered.find(scene);
    s.pending = s.shown && at != s.remembered.end() ? at->second : std::string{};
  }
  if (!s.pending.empty() && !Live() && active) {
    SceneObject* o = active->FindPath(s.pending);
    Button* b = o ? o->Get<Button>() : nullptr;
    if (b && ReachableIn(l, *b)) FocusOn(b, true);
  }
  Button* cur = Live();
  if (cur && ReachableIn(l, *cur)) {
    s.overlay = Overlays::Top();
    return;
  }
  // Back from a layer: the latest covered control that can take the focus again.
  while (!s.covered.empty() && !s.covered.back().Live()) s.covered.pop_back();
  if (!s.covered.empty() && ReachableIn(l, *s.covered.back().button)) {
    Button* back = s.covered.back().button;
    s.covered.pop_back();
    FocusOn(back, s.shown);
    s.overlay = Overlays::Top();
    return;
  }
  const bool newOverlay = Overlays::Top() != s.overlay && !l.scene;
  s.overlay = Overlays::Top();
  // Into a layer that came over the focus, or an overlay that opened.
  if ((cur && Covered(l, *cur)) || newOverlay) {
    const std::vector<Button*> order = OrderIn(l, nullptr);
    if (order.empty()) return;
    if (cur) s.covered.push_back(s.current);
    const bool shown = s.shown;
    FocusOn(order.front(), shown);
    s.fresh = !shown;
  }
}

bool IsArrow(Focus::Key k) {
  return k == Focus::Key::Up || k == Focus::Key::Down || k == Focus::Key::Left || k == Focus::Key::Right;
}

bool HoldsControls(const Layer& l, const ScrollView& v) {
  bool any = false;
  Walk(l, [&](SceneObject& o, const RectF*) {
    if (any || !Within(&o, &v.Object()) || &o == &v.Object()) return;
    if (auto* b = o.Get<Button>(); b && ReachableIn(l, *b)) any = true;
  });
  return any;
}

// After a scroll, a focused control that went out of sight gives the focus to the first one in sight.
void KeepFocusInSight(const Layer& l, ScrollView& v) {
  Button* cur = Live();
  if (!cur || !Within(&cur->Object(), &v.Object())) return;
  const Clip clip = ClipOf(cur->Object());
  if (!clip.rect || clip.rect->Contains(Centre(RectOf(*cur)))) return;
  for (Button* b : OrderIn(l, nullptr))
    if (Within(&b->Object(), &v.Object()) && clip.rect->Contains(Centre(RectOf(*b)))) {
      FocusOn(b, S().shown);
      return;
    }
}

// Returns true when the key scrolled.
bool Scroll(const Layer& l, Focus::Key key) {
  ScrollView* v = Focus::ScrolledByKeys();
  if (!v) return false;
  auto* rect = v->Object().Get<LayoutRect>();
  const float page = rect ? rect->WorldRect().h * 0.9f : 0;
  const float before = v->Offset();
  switch (key) {
    case Focus::Key::PageUp:
      v->SetOffset(before - page);
      break;
    case Focus::Key::PageDown:
    case Focus::Key::Space:
      v->SetOffset(before + page);
      break;
    case Focus::Key::Home:
      v->SetOffset(0);
      break;
    case Focus::Key::End:
      v->SetOffset(v->MaxOffset());
      break;
    case Focus::Key::Up:
    case Focus::Key::Down: {
      // A view of text scrolls by a few lines to its end, then the arrows move on.
      Button* cur = Live();
      if (HoldsControls(l, *v) || (cur && Within(&cur->Object(), &v->Object()))) return false;
      constexpr float line = 160;
      v->SetOffset(before + (key == Focus::Key::Down ? line : -line));
      break;
    }
    default:
      return false;
  }
  if (v->Offset() == before) return false;
  KeepFocusInSight(l, *v);
  Changes::Mark();
  return true;
}

void Move(const Layer& l, Focus::Key key) {
  State& s = S();
  Button* from = Live();
  if (s.fresh && from && ReachableIn(l, *from)) {
    // Given by a layer that opened while the pointer was in use: show it before moving on.
    s.shown = true;
    s.fresh = false;
    Changes::Mark();
    return;
  }
  const std::vector<Button*> order = OrderIn(l, from);
  Button* next = nullptr;
  if (!IsArrow(key) || !from || std::find(order.begin(), order.end(), from) == order.end()) {
    const bool forward = key == Focus::Key::Next || key == Focus::Key::Down || key == Focus::Key::Right;
    next = Neighbour(order, IsArrow(key) ? nullptr : from, forward);
  } else {
    std::vector<RectF> rects;
    std::vector<Button*> others;
    for (Button* b : order)
      if (b != from) {
        others.push_back(b);
        rects.push_back(RectOf(*b));
      }
    if (auto i = Focus::Nearest(RectOf(*from), rects, key)) next = others[*i];
  }
  if (!next || (next == from && !ReachableIn(l, *from))) return;  // nothing left to focus that way
  FocusOn(next, true);
}
}  // namespace

void Focus::QueueKey(Key key) { S().queue.push_back(key); }
bool Focus::HasQueued() { return !S().queue.empty(); }

std::vector<std::size_t> Focus::ReadingOrder(const std::vector<RectF>& rects) {
  std::vector<std::size_t> order(rects.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return rects[a].y < rects[b].y; });
  // A row: what starts above the middle of the row's first rectangle.
  std::vector<std::size_t> result;
  for (std::size_t i = 0; i < order.size();) {
    const RectF& first = rects[order[i]];
    std::size_t j = i + 1;
    while (j < order.size() && rects[order[j]].y < first.y + first.h / 2) ++j;
    std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(i), order.begin() + static_cast<std::ptrdiff_t>(j),
                     [&](std::size_t a, std::size_t b) { return rects[a].x < rects[b].x; });
    result.insert(result.end(), order.begin() + static_cast<std::ptrdiff_t>(i),
                  order.begin() + static_cast<std::ptrdiff_t>(j));
    i = j;
  }
  return result;
}

std::optional<std::size_t> Focus::Nearest(const RectF& from, const std::vector<RectF>& rects, Key arrow) {
  const Vec2 c = Centre(from);
  std::optional<std::size_t> best;
  float bestScore = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < rects.size(); ++i) {
    const Vec2 d = Centre(rects[i]) - c;
    float along = 0, across = 0;
    switch (arrow) {
      case Key::Up:
        along = -d.y, across = std::fabs(d.x);
        break;
      case Key::Down:
        along = d.y, across = std::fabs(d.x);
        break;
      case Key::Left:
        along = -d.x, across = std::fabs(d.y);
        break;
      case Key::Right:
        along = d.x, across = std::fabs(d.y);
        break;
      default:
        return std::nullopt;
    }
    // Ahead by more than a sliver: a neighbour in the same row is not "below" it.
    const float size = (arrow == Key::Up || arrow == Key::Down) ? from.h : from.w;
    if (along < size * 0.25f) continue;
    const float score = along + 2 * across;
    if (score < bestScore) bestScore = score, best = i;
  }
  return best;
}

std::vector<Button*> Focus::Order() { return OrderIn(TopLayer(), nullptr); }
bool Focus::Reachable(Button& b) { return ReachableIn(TopLayer(), b); }

ScrollView* Focus::ScrolledByKeys() {
  const Layer l = TopLayer();
  if (!l.usable) return nullptr;
  if (Button* cur = Live(); cur && ReachableIn(l, *cur))
    if (ScrollView* v = ClipOf(cur->Object()).view; v && v->MaxOffset() > 0) return v;
  ScrollView* found = nullptr;
  float area = 0;
  Walk(l, [&](SceneObject& o, const RectF* clip) {
    auto* v = o.Get<ScrollView>();
    auto* rect = o.Get<LayoutRect>();
    if (!v || !rect || !v->Enabled() || v->MaxOffset() <= 0) return;
    const RectF r = clip ? rect->WorldRect().Intersect(*clip) : rect->WorldRect();
    if (r.w * r.h <= area || !OpenAt(l, o, Centre(r))) return;
    area = r.w * r.h;
    found = v;
  });
  return found;
}

void Focus::Deliver() {
  State& s = S();
  // Under an overlay drawn by code alone the keys do nothing (Escape reaches it as the back key).
  if (!TopLayer().usable) s.queue.clear();
  Settle();
  while (!s.queue.empty()) {
    const Key key = s.queue.front();
    s.queue.pop_front();
    const Layer l = TopLayer();
    if (!l.usable) continue;
    Button* cur = Live();
    const bool ready = s.shown && cur && ReachableIn(l, *cur);
    if (key == Key::Activate || (key == Key::Space && ready)) {
      if (ready) {
        // A press may open or close a layer, or leave the screen: settle before the next key.
        const std::shared_ptr<Overlay> keep = Overlays::TopShared();
        cur->Press();
        Settle();
      } else if (cur && ReachableIn(l, *cur)) {
        s.shown = true;  // shows where the focus is; the next press presses
        s.fresh = false;
        Changes::Mark();
      }
      continue;
    }
    if (Scroll(l, key)) continue;
    if (key == Key::Next || key == Key::Previous || IsArrow(key)) Move(l, key);
  }
}

void Focus::PointerUsed() {
  if (!S().shown) return;
  S().shown = false;
  Changes::Mark();
}

Button* Focus::Current() { return Live(); }
bool Focus::RingShown() { return S().shown && Live(); }

void Focus::DrawRing(Graphics& g) {
  // A layer may have opened or closed since the last frame's input (a host draws without a frame
  // when nothing else moves): the ring goes where the focus is now.
  Settle();
  Button* b = RingShown() ? Live() : nullptr;
  // A spent control, or one a layer now covers, shows no ring.
  if (!b || !Reachable(*b)) return;
  const RectF r = RectOf(*b);
  constexpr float gap = 10, line = 8;
  const Rgba gold{252, 235, 182, 255};
  const float x0 = r.x - gap - line, y0 = r.y - gap - line, w = r.w + 2 * (gap + line), h = r.h + 2 * (gap + line);
  g.FillRect({x0, y0, w, line}, gold);
  g.FillRect({x0, y0 + h - line, w, line}, gold);
  g.FillRect({x0, y0 + line, line, h - 2 * line}, gold);
  g.FillRect({x0 + w - line, y0 + line, line, h - 2 * line}, gold);
}

void Focus::Reset() {
  State& s = S();
  s = State{};
}
}  // namespace engine
