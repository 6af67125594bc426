/*
 * Appends outlines to the current path of a cairo context and leaves filling, stroking and
 * clipping to the caller. The context is the only shared state: shapes begin with a move or a new
 * sub-path, so several can be gathered before one fill without stray lines joining them. Angles
 * are radians and, with y pointing down, grow clockwise on screen.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace art {

// Cairo joins consecutive arcs with straight lines, which gives the sides. Keep r within half the
// shorter side, or the corners overlap.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // Points are transformed as they are added and the path survives the restore, so a later stroke
  // keeps an even width. Neither radius may be zero, as that scale cannot be inverted.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr);
  cairo_restore(cr);
}

void Polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts) {
  bool first = true;
  for (const auto& [x, y] : pts) {
    if (first) {
      cairo_move_to(cr, x, y);
      first = false;
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
}

// Left open, so it shows only when stroked.
void Segment(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
  for (int i = 0; i < points * 2; ++i) {
    // Tips and inner corners alternate at half the tip spacing: 36 degrees for 5 points.
    const double a = rotation + i * kPi / points;
    const double r = (i % 2 == 0) ? outer : inner;
    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// Steps of 144 degrees visit every second tip, so the edges cross. The winding rule fills the
// centre; even-odd leaves it hollow.
void Pentagram(cairo_t* cr, double cx, double cy, double r, double rotation) {
  for (int i = 0; i < 5; ++i) {
    const double a = rotation + i * 4 * kPi / 5;
    const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// The bite is a circle shifted right by d, which must not be zero. With r 10, shift 0.5 and scale
// 0.8, d is 5, rb is 8 and the circles cross at ix 6.1, iy about 7.9.
void Crescent(cairo_t* cr, double cx, double cy, double r, double biteShift, double biteScale) {
  const double d = r * biteShift;
  const double rb = r * biteScale;
  // Intersection of the two circles, relative to the main centre.
  const double ix = (d * d + r * r - rb * rb) / (2 * d);
  // The clamp avoids a NaN when the circles do not cross.
  const double iy = std::sqrt(std::max(0.0, r * r - ix * ix));
  const double a1 = std::atan2(iy, ix);
  const double b1 = std::atan2(iy, ix - d), b2 = std::atan2(-iy, ix - d);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, a1, 2 * kPi - a1);
  // Runs backwards through the bite's left side, from the lower-angle crossing where the outer arc
  // ended to its start.
  cairo_arc_negative(cr, cx + d, cy, rb, b2, b1);
  cairo_close_path(cr);
}

// The right half mirrors the left, so change control points in pairs.
void Heart(cairo_t* cr, double cx, double cy, double s) {
  cairo_move_to(cr, cx, cy + s * 0.95);
  cairo_curve_to(cr, cx - s * 0.35, cy + s * 0.55, cx - s * 1.05, cy + s * 0.15, cx - s * 1.0, cy - s * 0.35);
  cairo_curve_to(cr, cx - s * 0.95, cy - s * 0.95, cx - s * 0.2, cy - s * 1.05, cx, cy - s * 0.5);
  cairo_curve_to(cr, cx + s * 0.2, cy - s * 1.05, cx + s * 0.95, cy - s * 0.95, cx + s * 1.0, cy - s * 0.35);
  cairo_curve_to(cr, cx + s * 1.05, cy + s * 0.15, cx + s * 0.35, cy + s * 0.55, cx, cy + s * 0.95);
  cairo_close_path(cr);
}

void Lemniscate(cairo_t* cr, double cx, double cy, double a) {
  constexpr int kSteps = 96;
  for (int i = 0; i <= kSteps; ++i) {
    const double t = 2 * kPi * i / kSteps;
    const double s = std::sin(t), c = std::cos(t);
    const double den = 1 + s * s;
    const double x = cx + a * c / den, y = cy + a * s * c / den;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// The height includes the arch, so h should be at least w / 2.
void ArchWindow(cairo_t* cr, double x, double y, double w, double h) {
  const double r = w / 2;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + r, y + r, r, kPi, 2 * kPi);
  cairo_line_to(cr, x + w, y + h);
  cairo_line_to(cr, x, y + h);
  cairo_close_path(cr);
}

void NotchedRect(cairo_t* cr, double x, double y, double w, double h, double n) {
  cairo_new_sub_path(cr);
  // Centred on the corner itself and run backwards, the arc curves into the rectangle.
  cairo_arc_negative(cr, x + w, y, n, kPi, kPi / 2);
  cairo_arc_negative(cr, x + w, y + h, n, 3 * kPi / 2, kPi);
  cairo_arc_negative(cr, x, y + h, n, 2 * kPi, 3 * kPi / 2);
  cairo_arc_negative(cr, x, y, n, kPi / 2, 0);
  cairo_close_path(cr);
}

void Diamond(cairo_t* cr, double cx, double cy, double rx, double ry) {
  Polygon(cr, {{cx, cy - ry}, {cx + rx, cy}, {cx, cy + ry}, {cx - rx, cy}});
}

void Leaf(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
  const double dx = x1 - x0, dy = y1 - y0;
  const double len = std::hypot(dx, dy);
  // Coincident ends have no direction and would divide by zero.
  if (len <= 0) return;
  // Control points sit this far off the axis, but the curve reaches only about half of it, so the
  // leaf is roughly width thick in total.
  const double nx = -dy / len * width, ny = dx / len * width;
  const double mx = x0 + dx * 0.45, my = y0 + dy * 0.45;
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, mx + nx, my + ny, x1 + nx * 0.3, y1 + ny * 0.3, x1, y1);
  cairo_curve_to(cr, x1 - nx * 0.3, y1 - ny * 0.3, mx - nx, my - ny, x0, y0);
  cairo_close_path(cr);
}

}  // namespace art
