#include "engine/ui/Canvas.h"

#include "engine/core/Changes.h"
#include "engine/ui/LayoutRect.h"

#include <algorithm>

namespace engine {
namespace {
Vec2 gSize{Canvas::kShortSide, Canvas::kPortraitLong};
float gPointsPerUnit = 1;
}  // namespace

Vec2 Canvas::Size() { return gSize; }

Vec2 Canvas::ShapeFor(int width, int height) {
  const float w = static_cast<float>(std::max(1, width)), h = static_cast<float>(std::max(1, height));
  // 9:16 exactly stays 1080 x 1920 to the unit, whatever the float rounding.
  if (w <= h) return {kShortSide, width * 16 == height * 9 ? kPortraitLong : kShortSide * h / w};
  return {height * 16 == width * 9 ? kPortraitLong : kShortSide * w / h, kShortSide};
}

void Canvas::SetScreen(int width, int height) {
  const Vec2 size = ShapeFor(width, height);
  const float ppu = static_cast<float>(std::max(1, std::min(width, height))) / kShortSide;
  if (size == gSize && ppu == gPointsPerUnit) return;
  gSize = size;
  gPointsPerUnit = ppu;
  LayoutRect::FollowCanvasShape();
  Changes::Mark();
}

void Canvas::Reset() {
  gSize = {kShortSide, kPortraitLong};
  gPointsPerUnit = 1;
  LayoutRect::FollowCanvasShape();
}

float Canvas::PointsPerUnit() { return gPointsPerUnit; }

CanvasFit CanvasFit::For(int pixelWidth, int pixelHeight) {
  CanvasFit f;
  const Vec2 c = Canvas::Size();
  const float w = static_cast<float>(std::max(1, pixelWidth)), h = static_cast<float>(std::max(1, pixelHeight));
  f.scale = std::min(w / c.x, h / c.y);
  f.offsetX = (w - c.x * f.scale) / 2;
  f.offsetY = (h - c.y * f.scale) / 2;
  return f;
}
}  // namespace engine
