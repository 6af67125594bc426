#pragma once
// The canvas scenes lay out on, of the screen's shape. Layouts come in two classes: upright
// (a column, drawn for a 1080 x 1900 frame) and wide (side by side, for 1900 x 1080), the wide
// ones in force from a 4:3 portrait on. The canvas is the least of the screen's shape that holds
// its class's frame, so a phone keeps a short side of 1080 units and a long one that grows with
// its aspect (a 9:16 portrait is the default 1080 x 1920, a 844 x 390 landscape phone 2338 x
// 1080), while a shape between a tall phone and a wide landscape (a tablet upright, a square, a
// 4:3 or 16:10 window) gets a long side of 1900 and a short one above 1080 (820 x 1180 upright:
// 1320 x 1900; 1080 x 1080: 1900 x 1900; 1280 x 800: 1900 x 1188): the layouts fit whole and
// their anchors share out the room to spare. Root rects anchor to the canvas, so a scene re-lays
// itself the moment the screen changes shape.
//
// The fit maps the canvas onto a frame of pixels: uniformly scaled and centred. A screen's frame
// has the canvas's own shape (no bars); a picture of a fixed size may not, and keeps the bars.
#include "engine/ui/Geometry.h"

namespace engine {
class Canvas {
 public:
  static constexpr float kShortSide = 1080;
  static constexpr float kPortraitLong = 1920;
  static constexpr float kLayoutLong = 1900;  // the long side of the layouts' frame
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
  // The layouts' classes: an upright phone's (its canvas 1080 wide), an upright screen wider than
  // that (a tablet, a square: the same column with room beside it, a rect's "tablet" values), and
  // wide, wider than a 6:5 landscape (things side by side, a rect's "wide" values).
  enum class Shape { Phone, Tablet, Wide };
  static Shape CurrentShape();
  static bool Wide() { return CurrentShape() == Shape::Wide; }
  static bool WideShape(int width, int height) { return width * 5 > height * 6; }
};

struct CanvasFit {
  float scale = 1, offsetX = 0, offsetY = 0;
  // Fits the current canvas into `pixelWidth` x `pixelHeight` pixels.
  static CanvasFit For(int pixelWidth, int pixelHeight);
  Vec2 ToCanvas(Vec2 pixel) const { return {(pixel.x - offsetX) / scale, (pixel.y - offsetY) / scale}; }
  Vec2 ToPixels(Vec2 canvas) const { return {canvas.x * scale + offsetX, canvas.y * scale + offsetY}; }
};
}  // namespace engine
