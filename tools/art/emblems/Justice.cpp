// VIII: level scales hung across an upright sword.
#include "../Symbols.h"
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {

void Justice(cairo_t* cr) {
  using namespace kit;
  Glow(cr, 0, -0.2, 0.9, pal::Plum, 0.6);
  DrawSword(cr, 0, -0.05, 2.3);

  // The beam follows the sword so that it crosses in front of the blade.
  Segment(cr, -0.8, -0.42, 0.8, -0.42);
  GoldLine(cr, 0.05);
  Circle(cr, 0, -0.42, 0.08);
  GoldBody(cr);
  for (double side : {-1.0, 1.0}) {
    const double x = side * 0.78;
    Circle(cr, x, -0.42, 0.04);
    GoldBody(cr);
    Segment(cr, x, -0.4, x - 0.24, 0.22);
    Segment(cr, x, -0.4, x + 0.24, 0.22);
    Segment(cr, x, -0.4, x, 0.22);
    GoldLine(cr, kThin * 0.8);
    cairo_move_to(cr, x - 0.28, 0.22);
    cairo_curve_to(cr, x - 0.24, 0.4, x + 0.24, 0.4, x + 0.28, 0.22);
    cairo_close_path(cr);
    GoldBody(cr);
    // The rim has the same 0.28 half-width as the bowl's top edge and is painted over it, so the
    // pan looks open. On the right side it spans 0.5 to 1.06.
    Ellipse(cr, x, 0.22, 0.28, 0.04);
    DarkBody(cr, kThin);
  }
  // Plinth
  Polygon(cr, {{-0.4, 1.05}, {0.4, 1.05}, {0.3, 0.92}, {-0.3, 0.92}});
  GoldBody(cr);
}

}  // namespace art::emblem
