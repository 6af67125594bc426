/*
 * Keeps one global canvas size, shape class and scale, all derived from the screen's size in
 * points. SetScreen replaces the three together and has the layout rects follow, and
 * CanvasFit::For reads the size to place the canvas in a pixel frame.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Changes.h"
#include "engine/ui/LayoutRect.h"

#include <algorithm>

namespace engine {
namespace {
Vec2 gSize{Canvas::kShortSide, Canvas::kPortraitLong};
float gPointsPerUnit = 1;
// Kept from the screen's whole points: the canvas's floats could round across a boundary.
Canvas::Shape gShape = Canvas::Shape::Phone;
}  // namespace

Vec2 Canvas::Size() { return gSize; }

Vec2 Canvas::ShapeFor(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  // 9:16 exactly stays 1080 x 1920 to the unit, whatever the float rounding.
  if (width * 16 == height * 9) return {kShortSide, kPortraitLong};
  if (height * 16 == width * 9) return {kPortraitLong, kShortSide};
  // The least canvas of the screen's shape that holds the frame of its class's layouts.
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  const Vec2 frame = WideShape(width, height) ? Vec2{kLayoutLong, kShortSide} : Vec2{kShortSide, kLayoutLong};
  // Cross-multiplied comparison of aspects. 360 x 800 is narrower than the 1080 x 1900 frame, so
  // the width stays 1080 and the height becomes 2400; 600 x 800 is broader, giving 1425 x 1900.
  if (frame.x * h >= frame.y * w) return {frame.x, frame.x * h / w};
  return {frame.y * w / h, frame.y};
}

void Canvas::SetScreen(int width, int height) {
  const Vec2 size = ShapeFor(width, height);
  // The exact comparison with kShortSide works because ShapeFor returns that constant itself,
  // unrounded, for a phone's width.
  const Shape shape = WideShape(std::max(1, width), std::max(1, height)) ? Shape::Wide
                      : size.x > kShortSide                              ? Shape::Tablet
                                                                         : Shape::Phone;
  const float ppu = static_cast<float>(std::max(1, std::min(width, height))) / std::min(size.x, size.y);
  if (size == gSize && ppu == gPointsPerUnit && shape == gShape) return;
  gSize = size;
  gShape = shape;
  gPointsPerUnit = ppu;
  // Runs after the globals are stored, so code reading Canvas from here sees the new shape.
  LayoutRect::FollowCanvasShape();
  Changes::Mark();
}

void Canvas::Reset() {
  gSize = {kShortSide, kPortraitLong};
  gPointsPerUnit = 1;
  gShape = Shape::Phone;
  LayoutRect::FollowCanvasShape();
}

Canvas::Shape Canvas::CurrentShape() { return gShape; }

float Canvas::PointsPerUnit() { return gPointsPerUnit; }

CanvasFit CanvasFit::For(int pixelWidth, int pixelHeight) {
  CanvasFit f;
  const Vec2 c = Canvas::Size();
  const float w = static_cast<float>(std::max(1, pixelWidth)), h = static_cast<float>(std::max(1, pixelHeight));
  // The smaller ratio keeps the whole canvas inside: 1080 x 1920 in 1000 x 1000 pixels is 562.5
  // wide, with offsetX 218.75 and offsetY 0.
  f.scale = std::min(w / c.x, h / c.y);
  f.offsetX = (w - c.x * f.scale) / 2;
  f.offsetY = (h - c.y * f.scale) / 2;
  return f;
}
}  // namespace engine
