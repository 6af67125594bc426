// VI: two hearts joined beneath a winged sun.
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {

void Lovers(cairo_t* cr) {
  using namespace kit;
  Glow(cr, 0, -0.6, 0.9, pal::GoldPale, 0.22);

  // Wings, feathers fanning out from the sun
  for (double side : {-1.0, 1.0}) {
    for (int i = 0; i < 6; ++i) {
      const double a = (-0.05 - i * 0.16) * kPi;
      const double len = 0.95 - i * 0.09;
      const double bx = side * 0.12, by = -0.6 + i * 0.02;
      Leaf(cr, bx, by, bx + side * len * std::cos(a), by + len * std::sin(a) * 0.9, 0.075);
      SetColor(cr, pal::Moonlight, 0.85 - i * 0.05);
      cairo_fill_preserve(cr);
      GoldLine(cr, kThin);
    }
  }
  Circle(cr, 0, -0.62, 0.16);
  GoldBody(cr);
  Rays(cr, 0, -0.62, 0.2, 0.3, 12, kThin);

  // Two hearts, overlapping like linked rings
  Glow(cr, 0, 0.45, 0.75, pal::Plum, 0.6);
  Heart(cr, -0.22, 0.42, 0.36);
  DarkBody(cr, 0.04);
  Heart(cr, 0.22, 0.42, 0.36);
  GoldLine(cr, 0.04);
  Heart(cr, -0.22, 0.42, 0.24);
  GoldLine(cr, kThin, 0.7);
  // A ribbon tying the two
  cairo_move_to(cr, -0.55, 0.95);
  cairo_curve_to(cr, -0.2, 0.8, 0.2, 1.1, 0.55, 0.95);
  GoldLine(cr, kThin * 1.5);
}

}  // namespace art::emblem
