#pragma once
// The canvas scenes lay out on. Its short side is always 1080 units and its long side grows with
// the screen's aspect: a 9:16 portrait phone gets 1080 x 1920 (the default, and what a run without
// a screen uses), a 844 x 390 landscape phone 2338 x 1080, a square window 1080 x 1080. Root rects
// anchor to it, so a scene re-lays itself the moment the screen changes shape.
//
// The fit maps the canvas onto a frame of pixels: uniformly scaled and centred. A screen's frame
// has the canvas's own shape (no bars); a picture of a fixed size may not, and keeps the bars.
#include "engine/ui/Geometry.h"

namespace engine {
class Canvas {
 public:
  static constexpr float kShortSide = 1080;
  static constexpr float kPortraitLong = 1920;
  // The smallest size text is drawn at, and the least height of a control, in the screen's points
  // (CSS pixels in a browser): below these a phone is hard to read and to tap.
  static constexpr float kMinTextPoints = 14, kMinControlPoints = 44;

  static Vec2 Size();
  // The canvas for a screen of `width` x `height` points (any positive size).
  static Vec2 ShapeFor(int width, int height);
  // The screen is now `width` x `height` points: the canvas takes its shape. Marks a change when
  // the shape or the scale moved.
  static void SetScreen(int width, int height);
  static void Reset();  // back to the portrait default (tests)
  // How many screen points one canvas unit covers.
  static float PointsPerUnit();
  // The least label size in canvas units on this screen.
  static float MinTextSize() { return kMinTextPoints / PointsPerUnit(); }
  // Wider than tall by a little or more: the layouts that put things side by side apply.
  static bool Wide() { return Size().x * 4 > Size().y * 3; }
};

struct CanvasFit {
  float scale = 1, offsetX = 0, offsetY = 0;
  // Fits the current canvas into `pixelWidth` x `pixelHeight` pixels.
  static CanvasFit For(int pixelWidth, int pixelHeight);
  Vec2 ToCanvas(Vec2 pixel) const { return {(pixel.x - offsetX) / scale, (pixel.y - offsetY) / scale}; }
  Vec2 ToPixels(Vec2 canvas) const { return {canvas.x * scale + offsetX, canvas.y * scale + offsetY}; }
};
}  // namespace engine
