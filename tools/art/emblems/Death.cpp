// XIII: the scythe, a white rose, and the sun setting between two towers.
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {

void Death(cairo_t* cr) {
  using namespace kit;
  // Setting sun between towers
  cairo_save(cr);
  // The clip ends at the horizon, y = 0.95, which is also the sun's centre, so only the upper half
  // shows. It is lifted before the towers and water are drawn.
  cairo_rectangle(cr, -1.2, -1.5, 2.4, 2.45);
  cairo_clip(cr);
  Glow(cr, 0, 0.95, 0.8, pal::GoldPale, 0.45);
  // The offset is half the 2 * pi / 14 spacing, so no ray lies along the horizon.
  Rays(cr, 0, 0.95, 0.36, 0.62, 14, kThin, 0.7, kPi / 14);
  Circle(cr, 0, 0.95, 0.3);
  GoldBody(cr);
  cairo_restore(cr);
  for (double x : {-0.75, 0.6}) {
    cairo_rectangle(cr, x, 0.35, 0.15, 0.6);
    DarkBody(cr, kThin * 1.4);
    // Merlons start 0.06 apart and stand on the tower's top edge at y = 0.35.
    for (int k = 0; k < 3; ++k) cairo_rectangle(cr, x + k * 0.06, 0.29, 0.035, 0.06);
    GoldBody(cr, kThin * 0.5);
  }
  Segment(cr, -1.1, 0.95, 1.1, 0.95);
  GoldLine(cr, kThin * 1.5);
  for (double y : {1.05, 1.15}) {
    Wave(cr, -0.9, 0.9, y, 0.02, 0.3);
    Tint(cr, pal::Moonlight, 0.5, kThin);
  }

  // Scythe
  cairo_move_to(cr, -0.55, 0.88);
  cairo_curve_to(cr, -0.3, 0.2, 0.05, -0.4, 0.3, -1.0);
  GoldLine(cr, 0.055);
  Segment(cr, -0.22, 0.22, -0.06, 0.3);
  Segment(cr, 0.05, -0.32, 0.2, -0.24);
  GoldLine(cr, 0.045);
  cairo_move_to(cr, 0.34, -1.02);
  cairo_curve_to(cr, 0.0, -1.22, -0.6, -1.1, -0.98, -0.66);
  cairo_curve_to(cr, -0.6, -0.9, -0.12, -0.94, 0.26, -0.86);
  cairo_close_path(cr);
  {
    double x0, y0, x1, y1;
    // Measures the blade itself, since its curves do not reach their control points, so the
    // pale-to-violet gradient spans its real height. Measuring leaves the path intact for the
    // fill.
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(p, 0, pal::StarWhite);
    AddStop(p, 1, FromHex(0x8a80b4));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
  }
  GoldLine(cr, kThin);

  // White rose
  Segment(cr, 0.55, -0.3, 0.42, 0.3);
  GoldLine(cr, kThin * 1.3);
  Leaf(cr, 0.48, 0.0, 0.7, -0.04, 0.06);
  GoldBody(cr);
  Rose(cr, 0.56, -0.36, 0.24, pal::StarWhite);
}

}  // namespace art::emblem
