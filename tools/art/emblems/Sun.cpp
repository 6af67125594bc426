// XIX: the rayed sun with a serene face, shining over a garden wall
// where sunflowers grow.
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {

void Sun(cairo_t* cr) {
  using namespace kit;
  const double cy = -0.35;
  Glow(cr, 0, cy, 1.25, pal::GoldPale, 0.45);

  // Alternate straight and wavy rays
  for (int i = 0; i < 24; ++i) {
    const double a = i * 2 * kPi / 24;
    const double ca = std::cos(a), sa = std::sin(a);
    if (i % 2 == 0) {
      const double w = 0.07;
      // The pair (-sa, ca) is at right angles to the ray, so w sets half the width of its base.
      // The base corners lie about 0.455 from the centre, just inside the 0.46 disc that is
      // painted over them later.
      Polygon(cr, {{0.45 * ca - w * sa, cy + 0.45 * sa + w * ca},
                   {0.98 * ca, cy + 0.98 * sa},
                   {0.45 * ca + w * sa, cy + 0.45 * sa - w * ca}});
      GoldBody(cr, kThin * 0.6);
    } else {
      for (int k = 0; k <= 24; ++k) {
        const double r = 0.48 + 0.36 * k / 24.0;
        // The wobble repeats every 8 steps, giving three full waves over 24, and it is zero at
        // both ends so the ray starts and finishes on its axis.
        const double off = 0.04 * std::sin(k * kPi / 4);
        const double x = r * ca - off * sa, y = cy + r * sa + off * ca;
        if (k == 0)
          cairo_move_to(cr, x, y);
        else
          cairo_line_to(cr, x, y);
      }
      GoldLine(cr, kThin * 1.3);
    }
  }
  Circle(cr, 0, cy, 0.46);
  GoldBody(cr, kThin * 1.4);
  Circle(cr, 0, cy, 0.4);
  Tint(cr, pal::GoldDeep, 0.6, kThin * 0.8);

  // Face, drawn lightly in the metal
  SetColor(cr, pal::GoldDeep);
  cairo_set_line_width(cr, kThin * 1.1);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, side * 0.22, cy - 0.04);
    cairo_curve_to(cr, side * 0.18, cy - 0.0, side * 0.1, cy - 0.0, side * 0.07, cy - 0.04);
    cairo_move_to(cr, side * 0.24, cy - 0.12);
    cairo_curve_to(cr, side * 0.18, cy - 0.15, side * 0.1, cy - 0.15, side * 0.05, cy - 0.11);
  }
  cairo_move_to(cr, 0.0, cy - 0.07);
  cairo_curve_to(cr, 0.03, cy + 0.04, 0.03, cy + 0.08, -0.02, cy + 0.1);
  cairo_move_to(cr, -0.12, cy + 0.2);
  cairo_curve_to(cr, -0.05, cy + 0.25, 0.05, cy + 0.25, 0.12, cy + 0.2);
  cairo_stroke(cr);

  // Garden wall
  cairo_rectangle(cr, -1.2, 0.78, 2.4, 1.2);
  DarkBody(cr, kThin * 1.4);
  for (int row = 0; row < 8; ++row) {
    const double y = 0.78 + row * 0.14;
    Segment(cr, -1.2, y, 1.2, y);
    for (int k = 0; k < 9; ++k) {
      // Odd rows shift by 0.15, half a brick, so the upright joints are staggered.
      const double x = -1.2 + k * 0.3 + (row % 2) * 0.15;
      Segment(cr, x, y, x, y + 0.14);
    }
  }
  GoldLine(cr, kThin * 0.6, 0.5);

  // Sunflowers over the wall
  for (double x : {-0.7, 0.0, 0.7}) {
    // The exact comparison is sound because x comes straight from the literal list. The middle
    // flower stands 0.08 higher.
    const double y = x == 0.0 ? 0.6 : 0.52;
    Segment(cr, x, y, x, 0.8);
    GoldLine(cr, kThin * 1.3);
    art::Star(cr, x, y, 0.15, 0.08, 12);
    GoldBody(cr, kThin * 0.6);
    Circle(cr, x, y, 0.065);
    DarkBody(cr, kThin);
  }
}

}  // namespace art::emblem
