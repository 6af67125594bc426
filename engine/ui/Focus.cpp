#include "engine/ui/Focus.h"

#include "engine/core/Changes.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Overlay.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <numeric>

namespace engine {
namespace {
struct State {
  std::deque<Focus::Key> queue;
  Button* current = nullptr;
  std::weak_ptr<void> life;  // the focused button's: it may go with its screen
  bool shown = false;
};
State& S() {
  static State s;
  return s;
}

Button* Live() {
  State& s = S();
  if (s.current && s.life.expired()) s.current = nullptr;
  return s.current;
}

void FocusOn(Button* b) {
  State& s = S();
  s.current = b;
  s.life = b ? b->Life() : std::weak_ptr<void>{};
  Changes::Mark();
}

// The button a tap at the centre of `o` would press.
Button* PressedByTapAt(const RectF& r) {
  for (SceneObject* hit = Input::HitTest({r.x + r.w / 2, r.y + r.h / 2}); hit; hit = hit->Parent())
    if (auto* b = hit->Get<Button>()) return b;
  return nullptr;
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

namespace {
bool Focusable(Button& b, const RectF& r) {
  return b.ActiveAndEnabled() && b.Interactable() && PressedByTapAt(r) == &b;
}

// The focusable buttons in reading order, with `spent` placed where it stands, so that the ring
// moves on from a button that has just stopped taking taps (a card once drawn) to its neighbour.
std::vector<Button*> OrderWith(Button* spent) {
  std::vector<Button*> buttons;
  std::vector<RectF> rects;
  ForEachVisible([&](SceneObject& o, const RectF*) {
    auto* b = o.Get<Button>();
    auto* rect = o.Get<LayoutRect>();
    if (!b || !rect) return;
    const RectF r = rect->WorldRect();
    if (b != spent && !Focusable(*b, r)) return;
    buttons.push_back(b);
    rects.push_back(r);
  });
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
}  // namespace

std::vector<Button*> Focus::Order() { return OrderWith(nullptr); }

void Focus::Deliver() {
  State& s = S();
  // Under an overlay the keys do nothing (Escape reaches it as the back key).
  if (Overlays::Top()) s.queue.clear();
  while (!s.queue.empty()) {
    const Key key = s.queue.front();
    s.queue.pop_front();
    if (key == Key::Activate) {
      if (Button* b = Live(); b && s.shown) b->Press();
      continue;
    }
    Button* from = Live();
    Button* next = Neighbour(OrderWith(from), from, key == Key::Next);
    if (!next || next == from) {
      // Alone in the ring: stay if it can still be pressed, otherwise nothing is left to focus.
      auto* rect = from ? from->Object().Get<LayoutRect>() : nullptr;
      if (!rect || !Focusable(*from, rect->WorldRect())) continue;
    }
    s.shown = true;
    FocusOn(next);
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
  Button* b = RingShown() ? Live() : nullptr;
  auto* rect = b ? b->Object().Get<LayoutRect>() : nullptr;
  if (!rect) return;
  const RectF r = rect->WorldRect();
  constexpr float gap = 10, line = 8;
  const Rgba gold{252, 235, 182, 255};
  const float x0 = r.x - gap - line, y0 = r.y - gap - line, w = r.w + 2 * (gap + line), h = r.h + 2 * (gap + line);
  g.FillRect({x0, y0, w, line}, gold);
  g.FillRect({x0, y0 + h - line, w, line}, gold);
  g.FillRect({x0, y0 + line, line, h - 2 * line}, gold);
  g.FillRect({x0 + w - line, y0 + line, line, h - 2 * line}, gold);
}

void Focus::Reset() {
  S().queue.clear();
  S().current = nullptr;
  S().life.reset();
  S().shown = false;
}
}  // namespace engine
