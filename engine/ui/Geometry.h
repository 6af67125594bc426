/*
 * Small value types for points and rectangles; their operations return new values and leave the
 * operands unchanged.
 */
#pragma once
// Plain geometry of the layout space (y grows downwards, canvas units: engine/ui/Canvas.h).
#include "engine/ui/RichText.h"

#include <cmath>

namespace engine {
struct Vec2 {
  float x = 0, y = 0;
  friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
  friend bool operator==(const Vec2&, const Vec2&) = default;
};
struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Vec3&, const Vec3&) = default;
};
struct RectF {
  float x = 0, y = 0, w = 0, h = 0;
  // Left and top edges count as inside, right and bottom as outside, so a rectangle of zero width
  // or height contains no point.
  bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  RectF Intersect(const RectF& o) const {
    float x0 = std::fmax(x, o.x), y0 = std::fmax(y, o.y);
    float x1 = std::fmin(x + w, o.x + o.w), y1 = std::fmin(y + h, o.y + o.h);
    // Rectangles that don't meet get size zero, not negative: x spans 0 to 10 and 30 to 40 give x0
    // = 30, x1 = 10, w = 0.
    return {x0, y0, std::fmax(0.0f, x1 - x0), std::fmax(0.0f, y1 - y0)};
  }
  friend bool operator==(const RectF&, const RectF&) = default;
};
// Each axis has its own t, which isn't clamped: t.x = 1.5 goes past b.x.
inline Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace engine
