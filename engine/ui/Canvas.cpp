/*
 * Scales the canvas by the tighter axis and centres it: a 1080 x 2400 window gives scale 1,
 * offsetX 0 and offsetY 240.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {
CanvasFit CanvasFit::For(int pixelWidth, int pixelHeight) {
  CanvasFit f;
  // At least one pixel each way, so scale stays above zero and ToCanvas can divide by it.
  float w = static_cast<float>(std::max(1, pixelWidth)), h = static_cast<float>(std::max(1, pixelHeight));
  f.scale = std::min(w / kWidth, h / kHeight);
  f.offsetX = (w - kWidth * f.scale) / 2;
  f.offsetY = (h - kHeight * f.scale) / 2;
  return f;
}
}  // namespace engine
