#include "engine/ui/LayoutCheck.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Overlay.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
constexpr float kSlack = 1;  // canvas units of rounding allowed at every edge

std::string Figure(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(v));
  return buf;
}
std::string Words(const RectF& r) { return Figure(r.x) + " " + Figure(r.y) + " " + Figure(r.w) + " " + Figure(r.h); }

bool Within(const RectF& in, const RectF& out) {
  return in.x >= out.x - kSlack && in.y >= out.y - kSlack && in.x + in.w <= out.x + out.w + kSlack &&
         in.y + in.h <= out.y + out.h + kSlack;
}

bool Drawn(const SceneObject& o) {
  const auto* img = o.Get<Image>();
  const auto* label = o.Get<Label>();
  return (img && img->Enabled()) || (label && label->Enabled() && !label->Text().empty());
}

// A veil over the whole canvas takes any tap: it is no control of its own size.
bool Backdrop(const RectF& r) { return r.w >= Canvas::Size().x - kSlack && r.h >= Canvas::Size().y - kSlack; }

struct Control {
  std::string path;
  RectF rect;
};
}  // namespace

std::vector<std::string> LayoutProblems() {
  std::vector<std::string> problems;
  std::vector<Control> controls;
  const float ppu = Canvas::PointsPerUnit();
  const RectF canvas{0, 0, Canvas::Size().x, Canvas::Size().y};
  auto visit = [&](SceneObject& o, const RectF* clip) {
    auto* rect = o.Get<LayoutRect>();
    if (!rect || !Drawn(o)) return;
    const RectF r = rect->WorldRect();
    const std::string path = o.Path();
    // Scrolled content counts by what its viewport shows of it.
    const RectF seen = clip ? r.Intersect(*clip) : r;
    if (clip && (seen.h <= 0 || seen.w <= 0)) return;  // scrolled out of view
    if (!Within(seen, canvas)) problems.push_back(path + ": outside the canvas at " + Words(seen));
    if (!clip)
      if (SceneObject* p = o.Parent(); p && Drawn(*p) && p->Get<LayoutRect>() && p->Get<Image>()) {
        const RectF frame = p->Get<LayoutRect>()->WorldRect();
        // A ring drawn around its parent (a selection border) encloses it: no content of it.
        if (!Within(r, frame) && !Within(frame, r))
          problems.push_back(path + ": outside its frame " + Words(frame) + " at " + Words(r));
      }
    if (auto* label = o.Get<Label>(); label && label->Enabled() && !label->Text().empty()) {
      const float points = label->ShownFont().size * ppu;
      if (points < Canvas::kMinTextPoints - 0.01f) problems.push_back(path + ": text at " + Figure(points) + " pt");
      const TextLayoutResult& lay = label->Layout();
      float widest = 0;
      for (const LaidOutLine& line : lay.lines) widest = std::max(widest, line.width);
      if (widest > r.w + kSlack) problems.push_back(path + ": text " + Figure(widest) + " wide in " + Figure(r.w));
      // In a scroll view the content, not the label's own rect, holds the text, unless the label
      // sits in a drawn frame of its own there (a row): then the text must end inside that frame.
      if (!clip && lay.Height() > r.h + kSlack)
        problems.push_back(path + ": text " + Figure(lay.Height()) + " high in " + Figure(r.h));
      const SceneObject* p = o.Parent();
      if (clip && p && p->Get<Image>() && p->Get<LayoutRect>()) {
        const RectF frame = p->Get<LayoutRect>()->WorldRect();
        float top = r.y;
        if (label->VerticalAlign() == Label::VAlign::Middle) top = r.y + (r.h - lay.Height()) / 2;
        if (label->VerticalAlign() == Label::VAlign::Bottom) top = r.y + r.h - lay.Height();
        if (top < frame.y - kSlack || top + lay.Height() > frame.y + frame.h + kSlack)
          problems.push_back(path + ": text " + Figure(lay.Height()) + " high leaves its frame " + Words(frame));
      }
    }
    // A control takes taps through its image: one that stopped catching them (a card drawn) is none.
    const auto* img = o.Get<Image>();
    const bool catches = img && img->Enabled() && img->CatchesTaps();
    if (auto* b = o.Get<Button>(); catches && b && b->ActiveAndEnabled() && b->Interactable() && !Backdrop(r)) {
      const RectF area = Input::TouchArea(o);
      const RectF tappable = clip ? area.Intersect(*clip) : area;
      if (!clip && std::min(area.w, area.h) * ppu < Canvas::kMinControlPoints - 0.01f)
        problems.push_back(path + ": a control " + Figure(area.w * ppu) + " x " + Figure(area.h * ppu) + " pt");
      // Taps reach a scrolled control only through its viewport.
      if (!Within(tappable, canvas)) problems.push_back(path + ": taps outside the canvas at " + Words(tappable));
      for (const Control& c : controls)
        // A control inside another (a row's delete button) is drawn and tapped on top of it.
        if (const RectF both = c.rect.Intersect(tappable);
            path.rfind(c.path + "/", 0) != 0 && both.w > kSlack && both.h > kSlack)

          problems.push_back(path + ": overlaps the control " + c.path);
      controls.push_back({path, tappable});
    }
  };
  Overlay* top = Overlays::Top();
  if (Scene* tree = top ? top->Tree() : nullptr)
    ForEachVisibleUnder(tree->Roots(), visit);
  else
    ForEachVisible(visit);
  return problems;
}
}  // namespace engine
