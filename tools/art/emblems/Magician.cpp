// I: the lemniscate over a raised wand, and the four suit tools laid
// out on the table below.
#include "../Symbols.h"
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {

void magician(cairo_t* cr) {
  using namespace kit;
  glow(cr, 0, -0.5, 0.8, pal::Plum, 0.5);
  lemniscate(cr, 0, -1.0, 0.42);
  goldLine(cr, 0.05);

  // Wand raised, light gathering at its tip
  glow(cr, 0, -0.66, 0.3, pal::StarWhite, 0.6);
  roundedRect(cr, -0.035, -0.66, 0.07, 0.86, 0.035);
  goldBody(cr);
  circle(cr, 0, -0.66, 0.06);
  circle(cr, 0, 0.2, 0.06);
  goldBody(cr);
  rays(cr, 0, -0.66, 0.12, 0.26, 8, kThin, 0.8, kPi / 8);

  // Table
  roundedRect(cr, -1.0, 0.58, 2.0, 0.12, 0.03);
  darkBody(cr);
  cairo_rectangle(cr, -0.86, 0.7, 0.1, 0.45);
  cairo_rectangle(cr, 0.76, 0.7, 0.1, 0.45);
  darkBody(cr, kThin * 1.5);

  drawCup(cr, -0.7, 0.38, 0.38);
  drawCoin(cr, -0.27, 0.43, 0.3);
  drawSword(cr, 0.27, 0.3, 0.55);
  drawWand(cr, 0.7, 0.32, 0.52);
}

}  // namespace art::emblem
