#include "engine/ui/Drawing.h"

#include "engine/audio/SoundSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/PressedLook.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"

namespace engine {
namespace {
void DrawObject(Graphics& g, SceneObject& o, const RectF* clip, bool pressedLook) {
  auto* rect = o.Get<LayoutRect>();
  if (!rect) return;
  auto* img = o.Get<Image>();
  auto* label = o.Get<Label>();
  bool drawImage = img && img->Enabled();
  bool drawLabel = label && label->Enabled();
  if (!drawImage && !drawLabel) return;
  RectF r = rect->WorldRect();
  // A label's text may run below its rectangle (it culls its own lines), so only a lone image is
  // skipped when it lies outside the clip.
  if (clip) {
    RectF seen = clip->Intersect(r);
    if (!drawLabel && (seen.w <= 0 || seen.h <= 0)) return;
    g.PushClip(*clip);
  }
  if (drawImage) {
    const Rgba tint = pressedLook && PressedButtonOf(o) ? PressedTint(img->Tint()) : img->Tint();
    if (const Picture& shown = img->Shown(); shown && img->QuarterTurns() != 0)
      g.DrawPictureTurned(*shown, r, tint, img->QuarterTurns());
    else if (shown)
      g.DrawPicture(*shown, r, tint);
    else
      g.FillRect(r, tint);
  }
  if (drawLabel) label->Draw(g, r);
  if (clip) g.PopClip();
}
}  // namespace

void DrawEverything(Graphics& g, Rgba background) {
  g.Clear(background);
  ForEachVisible([&](SceneObject& o, const RectF* clip) { DrawObject(g, o, clip, true); });
  Overlays::DrawAll(g);
  // Above the overlays, whose controls take the focus too; one a layer covers shows none.
  Focus::DrawRing(g);
}

void DrawObjects(Graphics& g, const std::vector<SceneObject*>& roots) {
  ForEachVisibleUnder(roots, [&](SceneObject& o, const RectF* clip) { DrawObject(g, o, clip, false); });
}

void RegisterUiTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  LayoutRect::Register();
  Image::Register();
  Label::Register();
  Button::Register();
  ScrollView::Register();
  SoundSource::Register();
  TextField::Register();
}
}  // namespace engine
