// VIII: level scales hung across an upright sword.
#include "../Symbols.h"
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {

void justice(cairo_t* cr) {
  using namespace kit;
  glow(cr, 0, -0.2, 0.9, pal::Plum, 0.6);
  drawSword(cr, 0, -0.05, 2.3);

  segment(cr, -0.8, -0.42, 0.8, -0.42);
  goldLine(cr, 0.05);
  circle(cr, 0, -0.42, 0.08);
  goldBody(cr);
  for (double side : {-1.0, 1.0}) {
    const double x = side * 0.78;
    circle(cr, x, -0.42, 0.04);
    goldBody(cr);
    segment(cr, x, -0.4, x - 0.24, 0.22);
    segment(cr, x, -0.4, x + 0.24, 0.22);
    segment(cr, x, -0.4, x, 0.22);
    goldLine(cr, kThin * 0.8);
    cairo_move_to(cr, x - 0.28, 0.22);
    cairo_curve_to(cr, x - 0.24, 0.4, x + 0.24, 0.4, x + 0.28, 0.22);
    cairo_close_path(cr);
    goldBody(cr);
    ellipse(cr, x, 0.22, 0.28, 0.04);
    darkBody(cr, kThin);
  }
  // Plinth
  polygon(cr, {{-0.4, 1.05}, {0.4, 1.05}, {0.3, 0.92}, {-0.3, 0.92}});
  goldBody(cr);
}

}  // namespace art::emblem
