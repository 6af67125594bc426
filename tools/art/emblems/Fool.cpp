// 0: a bundle on a staff, carried towards the edge of a cliff under a
// young sun, with a white rose in hand.
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {

void Fool(cairo_t* cr) {
  using namespace kit;
  // Distant peaks
  cairo_move_to(cr, -1.1, 0.2);
  cairo_line_to(cr, -0.75, -0.15);
  cairo_line_to(cr, -0.5, 0.05);
  cairo_line_to(cr, -0.15, -0.35);
  cairo_line_to(cr, 0.25, 0.1);
  cairo_line_to(cr, 0.55, -0.12);
  cairo_line_to(cr, 1.1, 0.3);
  GoldLine(cr, kThin, 0.55);

  // Sun
  Glow(cr, -0.5, -0.85, 0.5, pal::GoldPale, 0.35);
  Rays(cr, -0.5, -0.85, 0.24, 0.36, 16, kThin);
  Circle(cr, -0.5, -0.85, 0.19);
  GoldBody(cr);

  // Cliff, its edge dropping away to the right
  cairo_move_to(cr, -1.15, 0.62);
  cairo_curve_to(cr, -0.6, 0.52, -0.1, 0.55, 0.3, 0.6);
  cairo_line_to(cr, 0.42, 0.74);
  cairo_line_to(cr, 0.34, 0.86);
  cairo_line_to(cr, 0.5, 1.0);
  cairo_line_to(cr, 0.44, 1.1);
  cairo_line_to(cr, 0.58, 1.3);
  cairo_line_to(cr, -1.15, 1.3);
  cairo_close_path(cr);
  DarkBody(cr);
  for (int i = 0; i < 3; ++i) {
    const double y = 0.76 + i * 0.14, x1 = 0.3 + (i % 2) * 0.1;
    cairo_move_to(cr, -1.1, y + 0.02);
    cairo_curve_to(cr, -0.6, y - 0.03, -0.1, y + 0.04, x1, y);
  }
  GoldLine(cr, kThin, 0.4);
  // Grass at the brink
  for (int i = 0; i < 7; ++i) {
    const double x = -0.9 + i * 0.17;
    Segment(cr, x, 0.58, x - 0.03, 0.5);
    Segment(cr, x + 0.03, 0.58, x + 0.06, 0.49);
  }
  GoldLine(cr, kThin * 0.8, 0.7);

  // Staff over the shoulder with its bundle
  Segment(cr, -0.62, 0.42, 0.36, -0.52);
  GoldLine(cr, 0.05);
  cairo_move_to(cr, 0.28, -0.47);
  cairo_curve_to(cr, 0.14, -0.2, 0.52, -0.1, 0.6, -0.34);
  cairo_curve_to(cr, 0.66, -0.52, 0.5, -0.62, 0.36, -0.55);
  cairo_close_path(cr);
  GoldBody(cr);
  cairo_move_to(cr, 0.32, -0.4);
  cairo_curve_to(cr, 0.38, -0.3, 0.5, -0.3, 0.56, -0.38);
  Tint(cr, pal::GoldDeep, 1.0, kThin);

  // Rose
  Segment(cr, -0.7, 0.45, -0.78, 0.12);
  GoldLine(cr, kThin);
  Leaf(cr, -0.75, 0.3, -0.58, 0.22, 0.05);
  GoldBody(cr);
  Rose(cr, -0.8, 0.06, 0.16, pal::StarWhite);

  // The open sky ahead
  Sparkle(cr, 0.75, -0.95, 0.12, pal::StarWhite, 0.9);
  Sparkle(cr, 0.9, -0.55, 0.07, pal::StarWhite, 0.7);
}

}  // namespace art::emblem
