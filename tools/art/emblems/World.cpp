// XXI: the laurel wreath tied with ribbons around the globe, the four
// elements at the corners.
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {
namespace {

// Draws a triangle around (x, y) whose tip lies at smaller y when up is set. At y = -1.05 the tip
// is then at -1.19 and the base at -0.952; without up the signs swap.
void Element(cairo_t* cr, double x, double y, bool up, bool barred) {
  const double s = 0.14, d = up ? -1 : 1;
  Polygon(cr, {{x, y + d * s}, {x + s * 0.95, y - d * s * 0.7}, {x - s * 0.95, y - d * s * 0.7}});
  if (barred) Segment(cr, x - s * 0.9, y + d * s * 0.1, x + s * 0.9, y + d * s * 0.1);
  kit::GoldLine(cr, kit::kThin * 1.5);
}

}  // namespace

void World(cairo_t* cr) {
  using namespace kit;
  Glow(cr, 0, 0, 1.1, pal::Plum, 0.6);

  const double rx = 0.62, ry = 0.92, cy = 0.02;
  Ellipse(cr, 0, cy, rx, ry);
  SetColor(cr, pal::Night, 0.4);
  cairo_fill(cr);
  // Leaves along the oval, pointing the same way round on each side
  for (int i = 0; i < 36; ++i) {
    const double t = i * 2 * kPi / 36;
    // Steps are 10 degrees and sin 80° is 0.9848, so just i = 9 and i = 27 are skipped, the two
    // ends of the oval where the ribbons sit.
    if (std::abs(std::sin(t)) > 0.985) continue;  // gaps for the ribbons
    const double x = rx * std::cos(t), y = cy + ry * std::sin(t);
    // The derivative of the oval point by t gives the leaf direction. Its length runs from 0.62 to
    // 0.92, so it is divided out below to keep the leaves one size.
    const double tx = -rx * std::sin(t), ty = ry * std::cos(t);
    const double len = std::hypot(tx, ty);
    for (double side : {-1.0, 1.0}) {
      const double nx = -ty / len * side, ny = tx / len * side;
      Leaf(cr, x, y, x + tx / len * 0.13 + nx * 0.11, y + ty / len * 0.13 + ny * 0.11, 0.04);
      GoldBody(cr, kThin * 0.6);
    }
  }
  for (double y : {cy - ry, cy + ry}) {
    Lemniscate(cr, 0, y, 0.2);
    SetColor(cr, pal::Plum);
    // Keeps the path alive so that the gold outline can follow the same curve.
    cairo_fill_preserve(cr);
    GoldLine(cr, kThin);
  }

  // Globe
  Circle(cr, 0, cy, 0.32);
  DarkBody(cr);
  for (double k : {0.12, 0.24}) {
    Ellipse(cr, 0, cy, k, 0.32);
  }
  Segment(cr, 0, cy - 0.32, 0, cy + 0.32);
  for (double y : {-0.16, 0.0, 0.16}) {
    // Half the chord at height y, so the parallels end on the rim: 0.32 at the middle, about 0.277
    // at ±0.16.
    const double hw = std::sqrt(0.32 * 0.32 - y * y);
    Segment(cr, -hw, cy + y, hw, cy + y);
  }
  GoldLine(cr, kThin * 0.8, 0.8);
  Sparkle(cr, 0.16, cy - 0.16, 0.1, pal::StarWhite, 0.9);

  Element(cr, -0.9, -1.05, true, false);
  Element(cr, 0.9, -1.05, false, false);
  Element(cr, -0.9, 1.1, true, true);
  Element(cr, 0.9, 1.1, false, true);
}

}  // namespace art::emblem
