// XIV: water poured from one cup into another, the flow never spilling,
// with the triangle-in-square of the tempered soul.
#include "../Symbols.h"
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {

void Temperance(cairo_t* cr) {
  using namespace kit;
  Glow(cr, 0, 0, 1.0, pal::Plum, 0.6);

  // Triangle within a square
  RoundedRect(cr, -0.17, -1.15, 0.34, 0.34, 0.02);
  DarkBody(cr, kThin * 1.4);
  Polygon(cr, {{0, -1.1}, {0.13, -0.86}, {-0.13, -0.86}});
  GoldLine(cr, kThin * 1.4);

  // The stream, drawn before the cups so their lips sit over it
  for (int i = 0; i < 3; ++i) {
    const double o = (i - 1) * 0.035;
    cairo_move_to(cr, -0.3 + o, -0.52);
    cairo_curve_to(cr, 0.05 + o, -0.6, 0.4 + o, -0.2, 0.36 + o, 0.22);
    SetColor(cr, pal::Moonlight, 0.85 - std::abs(i - 1) * 0.3);
    cairo_set_line_width(cr, kThin * 1.3);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 4; ++i) {
    Circle(cr, 0.2 + i * 0.06, -0.42 + i * 0.16, 0.018);
    Tint(cr, pal::StarWhite, 0.8);
  }

  cairo_save(cr);
  cairo_translate(cr, -0.5, -0.3);
  cairo_rotate(cr, kPi / 5);
  DrawCup(cr, 0, 0, 0.8);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 0.38, 0.52);
  cairo_rotate(cr, -kPi / 14);
  DrawCup(cr, 0, 0, 0.8);
  cairo_restore(cr);

  // A still pool, a path to the far peaks
  for (double y : {1.0, 1.1, 1.2}) {
    Wave(cr, -0.95, 0.95, y, 0.025, 0.32);
    Tint(cr, pal::Moonlight, 0.45, kThin);
  }
  Sparkle(cr, -0.75, 0.55, 0.14, pal::StarWhite, 0.8);
  Sparkle(cr, 0.8, -0.6, 0.1, pal::StarWhite, 0.7);
}

}  // namespace art::emblem
