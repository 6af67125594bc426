// IX: a lantern holding a six-pointed star, hung from a pilgrim's staff
// above the peaks.
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {

void Hermit(cairo_t* cr) {
  using namespace kit;
  // Snowy peaks below
  Polygon(cr, {{-1.2, 1.9},
               {-1.2, 0.95},
               {-0.7, 0.6},
               {-0.4, 0.9},
               {0.05, 0.35},
               {0.5, 0.95},
               {0.8, 0.7},
               {1.2, 1.0},
               {1.2, 1.9}});
  DarkBody(cr, kThin);
  // The snow cap shares the summit point (0.05, 0.35) with the ridge and must be painted after it.
  Polygon(cr, {{0.05, 0.35}, {0.18, 0.52}, {0.08, 0.48}, {0.0, 0.55}, {-0.08, 0.47}});
  Tint(cr, pal::Moonlight, 0.8);

  // Staff and the arm holding the lantern out
  Segment(cr, 0.62, -1.15, 0.74, 1.2);
  GoldLine(cr, 0.06);
  cairo_move_to(cr, 0.64, -0.92);
  cairo_curve_to(cr, 0.4, -1.0, 0.05, -1.0, -0.1, -0.9);
  // The arm ends at y -0.78, the top of the lantern's ring, whose centre is -0.72 and radius 0.06.
  // Its x is written out as -0.1, so it has to change together with cx below.
  cairo_line_to(cr, -0.1, -0.78);
  GoldLine(cr, kThin * 1.4);

  // Lantern
  const double cx = -0.1;
  Glow(cr, cx, -0.15, 0.85, pal::GoldPale, 0.45);
  Circle(cr, cx, -0.72, 0.06);
  GoldLine(cr, kThin * 1.4);
  Polygon(cr, {{cx - 0.32, -0.45}, {cx + 0.32, -0.45}, {cx + 0.1, -0.66}, {cx - 0.1, -0.66}});
  GoldBody(cr);
  cairo_rectangle(cr, cx - 0.28, -0.45, 0.56, 0.62);
  // The low opacity lets the glow painted earlier show through the glass.
  SetColor(cr, pal::GoldPale, 0.22);
  cairo_fill_preserve(cr);
  GoldLine(cr, kLine);
  for (double dx : {-0.1, 0.1}) Segment(cr, cx + dx, -0.45, cx + dx, 0.17);
  GoldLine(cr, kThin, 0.6);
  // This second glow comes after the glass and its bars, so it brightens them from in front, and
  // the star is then drawn over it.
  Glow(cr, cx, -0.14, 0.32, pal::StarWhite, 0.85);
  art::Star(cr, cx, -0.14, 0.2, 0.1, 6);
  SetColor(cr, pal::StarWhite);
  cairo_fill_preserve(cr);
  GoldLine(cr, kThin * 0.7);
  Polygon(cr, {{cx - 0.32, 0.17}, {cx + 0.32, 0.17}, {cx + 0.2, 0.3}, {cx - 0.2, 0.3}});
  GoldBody(cr);
  Rays(cr, cx, -0.14, 0.42, 0.52, 12, kThin, 0.6, kPi / 12);
}

}  // namespace art::emblem
