// X: the eight-spoked wheel with its rim of markers.
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {

void Wheel(cairo_t* cr) {
  using namespace kit;
  Glow(cr, 0, 0, 1.2, pal::Plum, 0.6);
  Circle(cr, 0, 0, 1.0);
  DarkBody(cr, 0.05);
  Circle(cr, 0, 0, 0.84);
  GoldLine(cr, kThin * 1.4);
  // Markers between the rims
  for (int i = 0; i < 16; ++i) {
    const double a = i * kPi / 8 + kPi / 16;
    const double x = 0.92 * std::cos(a), y = 0.92 * std::sin(a);
    if (i % 2 == 0) {
      Circle(cr, x, y, 0.045);
      GoldBody(cr);
    } else {
      art::Star(cr, x, y, 0.05, 0.02, 4, a);
      FillGold(cr);
    }
  }
  Circle(cr, 0, 0, 0.55);
  GoldLine(cr, kThin);
  Rays(cr, 0, 0, 0.2, 0.84, 8, 0.045);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    Diamond(cr, 0.55 * std::cos(a), 0.55 * std::sin(a), 0.05, 0.05);
    GoldBody(cr);
  }
  Circle(cr, 0, 0, 0.22);
  GoldBody(cr);
  Circle(cr, 0, 0, 0.1);
  DarkBody(cr, kThin);
  // Four quarters of the sky around it
  for (int i = 0; i < 4; ++i) {
    const double a = kPi / 4 + i * kPi / 2;
    Sparkle(cr, 1.06 * std::cos(a) * 1.05, 1.12 * std::sin(a), 0.12, pal::StarWhite, 0.9);
  }
}

}  // namespace art::emblem
