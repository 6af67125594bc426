// XXI: the laurel wreath tied with ribbons around the globe, the four
// elements at the corners.
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {
namespace {

void element(cairo_t* cr, double x, double y, bool up, bool barred) {
  const double s = 0.14, d = up ? -1 : 1;
  polygon(cr, {{x, y + d * s}, {x + s * 0.95, y - d * s * 0.7}, {x - s * 0.95, y - d * s * 0.7}});
  if (barred) segment(cr, x - s * 0.9, y + d * s * 0.1, x + s * 0.9, y + d * s * 0.1);
  kit::goldLine(cr, kit::kThin * 1.5);
}

}  // namespace

void world(cairo_t* cr) {
  using namespace kit;
  glow(cr, 0, 0, 1.1, pal::Plum, 0.6);

  const double rx = 0.62, ry = 0.92, cy = 0.02;
  ellipse(cr, 0, cy, rx, ry);
  setColor(cr, pal::Night, 0.4);
  cairo_fill(cr);
  // Leaves along the oval, pointing the same way round on each side
  for (int i = 0; i < 36; ++i) {
    const double t = i * 2 * kPi / 36;
    if (std::abs(std::sin(t)) > 0.985) continue;  // gaps for the ribbons
    const double x = rx * std::cos(t), y = cy + ry * std::sin(t);
    const double tx = -rx * std::sin(t), ty = ry * std::cos(t);
    const double len = std::hypot(tx, ty);
    for (double side : {-1.0, 1.0}) {
      const double nx = -ty / len * side, ny = tx / len * side;
      leaf(cr, x, y, x + tx / len * 0.13 + nx * 0.11, y + ty / len * 0.13 + ny * 0.11, 0.04);
      goldBody(cr, kThin * 0.6);
    }
  }
  for (double y : {cy - ry, cy + ry}) {
    lemniscate(cr, 0, y, 0.2);
    setColor(cr, pal::Plum);
    cairo_fill_preserve(cr);
    goldLine(cr, kThin);
  }

  // Globe
  circle(cr, 0, cy, 0.32);
  darkBody(cr);
  for (double k : {0.12, 0.24}) {
    ellipse(cr, 0, cy, k, 0.32);
  }
  segment(cr, 0, cy - 0.32, 0, cy + 0.32);
  for (double y : {-0.16, 0.0, 0.16}) {
    const double hw = std::sqrt(0.32 * 0.32 - y * y);
    segment(cr, -hw, cy + y, hw, cy + y);
  }
  goldLine(cr, kThin * 0.8, 0.8);
  sparkle(cr, 0.16, cy - 0.16, 0.1, pal::StarWhite, 0.9);

  element(cr, -0.9, -1.05, true, false);
  element(cr, 0.9, -1.05, false, false);
  element(cr, -0.9, 1.1, true, true);
  element(cr, 0.9, 1.1, false, true);
}

}  // namespace art::emblem
