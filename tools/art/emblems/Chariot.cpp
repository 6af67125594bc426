// VII: a canopied chariot with a winged disc on its front and two wheels.
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {

void Chariot(cairo_t* cr) {
  using namespace kit;
  // Canopy of stars on four posts
  for (double x : {-0.62, -0.36, 0.36, 0.62}) Segment(cr, x, -0.8, x, -0.05);
  GoldLine(cr, 0.035);
  cairo_move_to(cr, -0.78, -0.8);
  cairo_line_to(cr, -0.78, -1.05);
  cairo_curve_to(cr, -0.3, -1.2, 0.3, -1.2, 0.78, -1.05);
  cairo_line_to(cr, 0.78, -0.8);
  // Six scallops of 0.26 run right to left from 0.78 and end at -0.78, where the outline began, so
  // the closing edge has no length.
  for (int i = 0; i < 6; ++i) {
    const double x0 = 0.78 - i * 0.26, x1 = x0 - 0.26;
    cairo_curve_to(cr, x0 - 0.05, -0.7, x1 + 0.05, -0.7, x1, -0.8);
  }
  cairo_close_path(cr);
  DarkBody(cr);
  for (int i = 0; i < 5; ++i) {
    const double x = -0.52 + i * 0.26;
    // Qualified because a plain Star here would find the emblem of that name. Odd stars sit 0.06
    // higher, following the canopy's arch.
    art::Star(cr, x, -0.94 - (i % 2) * 0.06, 0.055, 0.022, 6);
    FillGold(cr);
  }

  // Body
  Polygon(cr, {{-0.78, -0.05}, {0.78, -0.05}, {0.62, 0.62}, {-0.62, 0.62}});
  DarkBody(cr);
  Polygon(cr, {{-0.66, 0.03}, {0.66, 0.03}, {0.53, 0.54}, {-0.53, 0.54}});
  GoldLine(cr, kThin, 0.7);
  // Winged disc
  for (double side : {-1.0, 1.0})
    for (int i = 0; i < 3; ++i) {
      // The side factor mirrors three feathers whose tips step inwards and down: (0.48, 0.16),
      // (0.40, 0.25), (0.32, 0.34).
      Leaf(cr, side * 0.08, 0.25 + i * 0.04, side * (0.48 - i * 0.08), 0.16 + i * 0.09, 0.04);
      GoldBody(cr, kThin * 0.7);
    }
  Circle(cr, 0, 0.25, 0.1);
  GoldBody(cr);

  // Wheels
  for (double x : {-0.62, 0.62}) {
    // Drawn after the body to cover its lower corners; the rim bottoms out at 1.10, just above the
    // ground line.
    Circle(cr, x, 0.78, 0.32);
    DarkBody(cr, 0.04);
    Rays(cr, x, 0.78, 0.06, 0.3, 8, kThin * 1.2);
    Circle(cr, x, 0.78, 0.07);
    GoldBody(cr);
  }
  Segment(cr, -1.1, 1.12, 1.1, 1.12);
  GoldLine(cr, kThin, 0.6);
}

}  // namespace art::emblem
