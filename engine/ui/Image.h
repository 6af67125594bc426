#pragma once
// An image: a picture drawn into the object's rectangle with a tint. Disabling the component hides
// the image; `catchesTaps` decides whether taps on it are taken (the topmost catcher wins).
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/ui/Graphics.h"

namespace engine {
class Image : public Component {
 public:
  const Picture& GetPicture() const { return picture_; }
  void SetPicture(Picture p);
  // Drawn instead while the picture's file has not arrived (OnDemandFiles.h); none: nothing is.
  const Picture& Placeholder() const { return placeholder_; }
  void SetPlaceholder(Picture p);
  // What to draw now: the picture, or its placeholder until the picture's file is local (asking for it).
  const Picture& Shown() const;
  Rgba Tint() const { return tint_; }
  void SetTint(Rgba t);
  // Quarter turns clockwise about the rectangle's centre (a card laid across, or upside down); the
  // rectangle stays as laid out, while taps are caught and the focus ring drawn where the picture is (DrawnRect).
  int QuarterTurns() const { return quarterTurns_; }
  void SetQuarterTurns(int turns);
  bool CatchesTaps() const { return catchesTaps_; }
  void SetCatchesTaps(bool c) { catchesTaps_ = c; }
  static void Register();

 private:
  Picture picture_;  // none: a plain rectangle in the tint
  Picture placeholder_;
  Rgba tint_{255, 255, 255, 255};
  bool catchesTaps_ = true;
  int quarterTurns_ = 0;  // 0 to 3
};
// The rectangle a picture turned by `quarterTurns` covers when drawn into `r`: across it for an odd
// number of turns, about the same centre.
RectF DrawnRect(const RectF& r, int quarterTurns);
// A picture field in a scene file: a path inside the assets folder, checked to exist (locally, or
// in the index of files that arrive on demand).
Picture ReadPicture(const Json& v, LoadContext& ctx);
// "#RRGGBB" or "#RRGGBBAA".
Rgba ReadColor(const Json& v, LoadContext& ctx);
}  // namespace engine
