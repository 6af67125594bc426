#pragma once
// The reference canvas (1080 x 1920) and its fit into a window: uniformly scaled and centred, with
// bars on the sides that do not match the aspect ratio (letterboxing).
#include "engine/ui/Geometry.h"

namespace engine {
struct CanvasFit {
  static constexpr float kWidth = 1080, kHeight = 1920;
  float scale = 1, offsetX = 0, offsetY = 0;
  static CanvasFit For(int pixelWidth, int pixelHeight);
  Vec2 ToCanvas(Vec2 pixel) const { return {(pixel.x - offsetX) / scale, (pixel.y - offsetY) / scale}; }
  Vec2 ToPixels(Vec2 canvas) const { return {canvas.x * scale + offsetX, canvas.y * scale + offsetY}; }
};
}  // namespace engine
