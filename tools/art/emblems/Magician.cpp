// I: the lemniscate over a raised wand, and the four suit tools laid
// out on the table below.
#include "../Symbols.h"
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {

void Magician(cairo_t* cr) {
  using namespace kit;
  Glow(cr, 0, -0.5, 0.8, pal::Plum, 0.5);
  Lemniscate(cr, 0, -1.0, 0.42);
  GoldLine(cr, 0.05);

  // Wand raised, light gathering at its tip
  Glow(cr, 0, -0.66, 0.3, pal::StarWhite, 0.6);
  RoundedRect(cr, -0.035, -0.66, 0.07, 0.86, 0.035);
  GoldBody(cr);
  Circle(cr, 0, -0.66, 0.06);
  Circle(cr, 0, 0.2, 0.06);
  GoldBody(cr);
  Rays(cr, 0, -0.66, 0.12, 0.26, 8, kThin, 0.8, kPi / 8);

  // Table
  RoundedRect(cr, -1.0, 0.58, 2.0, 0.12, 0.03);
  DarkBody(cr);
  cairo_rectangle(cr, -0.86, 0.7, 0.1, 0.45);
  cairo_rectangle(cr, 0.76, 0.7, 0.1, 0.45);
  DarkBody(cr, kThin * 1.5);

  DrawCup(cr, -0.7, 0.38, 0.38);
  DrawCoin(cr, -0.27, 0.43, 0.3);
  DrawSword(cr, 0.27, 0.3, 0.55);
  DrawWand(cr, 0.7, 0.32, 0.52);
}

}  // namespace art::emblem
