// X: the eight-spoked wheel with its rim of markers.
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {

void wheel(cairo_t* cr) {
  using namespace kit;
  glow(cr, 0, 0, 1.2, pal::Plum, 0.6);
  circle(cr, 0, 0, 1.0);
  darkBody(cr, 0.05);
  circle(cr, 0, 0, 0.84);
  goldLine(cr, kThin * 1.4);
  // Markers between the rims
  for (int i = 0; i < 16; ++i) {
    const double a = i * kPi / 8 + kPi / 16;
    const double x = 0.92 * std::cos(a), y = 0.92 * std::sin(a);
    if (i % 2 == 0) {
      circle(cr, x, y, 0.045);
      goldBody(cr);
    } else {
      art::star(cr, x, y, 0.05, 0.02, 4, a);
      fillGold(cr);
    }
  }
  circle(cr, 0, 0, 0.55);
  goldLine(cr, kThin);
  rays(cr, 0, 0, 0.2, 0.84, 8, 0.045);
  for (int i = 0; i < 8; ++i) {
    const double a = i * kPi / 4;
    diamond(cr, 0.55 * std::cos(a), 0.55 * std::sin(a), 0.05, 0.05);
    goldBody(cr);
  }
  circle(cr, 0, 0, 0.22);
  goldBody(cr);
  circle(cr, 0, 0, 0.1);
  darkBody(cr, kThin);
  // Four quarters of the sky around it
  for (int i = 0; i < 4; ++i) {
    const double a = kPi / 4 + i * kPi / 2;
    sparkle(cr, 1.06 * std::cos(a) * 1.05, 1.12 * std::sin(a), 0.12, pal::StarWhite, 0.9);
  }
}

}  // namespace art::emblem
