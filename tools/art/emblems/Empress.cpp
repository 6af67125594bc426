// III: the sign of Venus crowned with twelve stars, between ripe wheat.
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {
namespace {

// Draws one ear of wheat; side is -1 or 1 and mirrors every x coordinate.
void Wheat(cairo_t* cr, double side) {
  // Stalk along a quadratic curve, grains alternating along it.
  const double x0 = side * 0.45, y0 = 1.15, cx = side * 1.0, cy = 0.5, x1 = side * 0.82, y1 = -0.55;
  cairo_move_to(cr, x0, y0);
  // Cairo has only cubic curves, so the quadratic is raised to a cubic: each control point is a
  // third of the way from (cx, cy) to an end point. The grains below can then use the quadratic
  // formula and still sit exactly on the stalk.
  cairo_curve_to(cr, (x0 + 2 * cx) / 3, (y0 + 2 * cy) / 3, (x1 + 2 * cx) / 3, (y1 + 2 * cy) / 3, x1, y1);
  kit::GoldLine(cr, kit::kThin * 1.4);
  for (int i = 0; i < 9; ++i) {
    const double t = 0.35 + i * 0.075;
    const double u = 1 - t;
    const double x = u * u * x0 + 2 * u * t * cx + t * t * x1;
    const double y = u * u * y0 + 2 * u * t * cy + t * t * y1;
    // Derivative of the curve, giving the stalk's direction. Its y part is negative for each t
    // used here, so len cannot be zero.
    const double tx = 2 * u * (cx - x0) + 2 * t * (x1 - cx), ty = 2 * u * (cy - y0) + 2 * t * (y1 - cy);
    const double len = std::hypot(tx, ty);
    const double dx = tx / len, dy = ty / len;
    for (double s : {-1.0, 1.0}) {
      // Each grain tip lies 0.1 forward along the stalk and 0.08 to one side, with s choosing the
      // side.
      const double ox = x + (dx * 0.1 - dy * 0.08 * s), oy = y + (dy * 0.1 + dx * 0.08 * s);
      Leaf(cr, x, y, ox, oy, 0.035);
      kit::GoldBody(cr, kit::kThin * 0.6);
    }
  }
  Leaf(cr, x1, y1, x1 + side * 0.02, y1 - 0.14, 0.035);
  kit::GoldBody(cr, kit::kThin * 0.6);
}

}  // namespace

void Empress(cairo_t* cr) {
  using namespace kit;
  Glow(cr, 0, -0.3, 0.8, pal::Plum, 0.55);
  Wheat(cr, -1);
  Wheat(cr, 1);

  // Venus
  Circle(cr, 0, -0.3, 0.36);
  DarkBody(cr, 0.07);
  Circle(cr, 0, -0.3, 0.27);
  GoldLine(cr, kThin);
  art::Star(cr, 0, -0.3, 0.14, 0.06, 6);
  FillGold(cr);
  Segment(cr, 0, 0.08, 0, 0.92);
  Segment(cr, -0.3, 0.5, 0.3, 0.5);
  GoldLine(cr, 0.08);

  // Crown of twelve stars
  for (int i = 0; i < 12; ++i) {
    // The half step centres the arc: angles run from 187.5 to 352.5 degrees, 15 apart, so the
    // stars stay above the centre of the ring.
    const double a = kPi + kPi * (i + 0.5) / 12;
    const double x = 0.68 * std::cos(a), y = -0.3 + 0.68 * std::sin(a) * 1.05;
    art::Star(cr, x, y, 0.065, 0.026, 6);
    FillGold(cr);
  }
}

}  // namespace art::emblem
