// XVII: the great eight-pointed star among seven lesser ones, shining on water.
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {

void Star(cairo_t* cr) {
  using namespace kit;
  Glow(cr, 0, -0.3, 1.0, pal::GoldPale, 0.4);
  // The art:: qualifier is needed because a plain Star in this namespace finds the emblem function
  // itself.
  art::Star(cr, 0, -0.3, 0.7, 0.22, 8);
  GoldBody(cr);
  // Turning by pi / 8, half the 45 degree spacing, places the white points between the gold ones.
  art::Star(cr, 0, -0.3, 0.44, 0.14, 8, -kPi / 2 + kPi / 8);
  SetColor(cr, pal::StarWhite);
  cairo_fill(cr);
  Circle(cr, 0, -0.3, 0.08);
  GoldBody(cr);

  constexpr double kSmall[7][2] = {{-0.88, -1.05}, {0.88, -1.05}, {-0.98, -0.35}, {0.98, -0.35},
                                   {-0.78, 0.35},  {0.78, 0.35},  {0.0, -1.18}};
  for (const auto& p : kSmall) {
    Glow(cr, p[0], p[1], 0.2, pal::StarWhite, 0.4);
    art::Star(cr, p[0], p[1], 0.13, 0.045, 8);
    FillGold(cr);
  }

  // Light falling as drops into the pool
  for (int i = 0; i < 5; ++i) {
    const double x = -0.28 + i * 0.14, y = 0.52 + (i % 2) * 0.1;
    cairo_move_to(cr, x, y - 0.07);
    cairo_curve_to(cr, x + 0.04, y, x + 0.03, y + 0.04, x, y + 0.045);
    cairo_curve_to(cr, x - 0.03, y + 0.04, x - 0.04, y, x, y - 0.07);
    cairo_close_path(cr);
    Tint(cr, pal::Moonlight, 0.9);
  }
  for (int i = 0; i < 4; ++i) {
    // Each wave is lower, shorter at both ends and fainter than the last; opacity falls from 0.65
    // to 0.29.
    Wave(cr, -1.0 + i * 0.05, 1.0 - i * 0.05, 0.85 + i * 0.12, 0.03, 0.28);
    Tint(cr, pal::Moonlight, 0.65 - i * 0.12, kThin * 1.2);
  }
}

}  // namespace art::emblem
