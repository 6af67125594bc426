// V: the triple tiara above two crossed keys, one gold and one silver.
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {

void Hierophant(cairo_t* cr) {
  using namespace kit;
  Glow(cr, 0, -0.4, 0.8, pal::Plum, 0.55);

  // Tiara
  cairo_move_to(cr, -0.4, 0.0);
  cairo_curve_to(cr, -0.44, -0.45, -0.24, -0.88, 0, -0.9);
  cairo_curve_to(cr, 0.24, -0.88, 0.44, -0.45, 0.4, 0.0);
  cairo_close_path(cr);
  GoldBody(cr);
  // Bands run from bottom to top, and halfW is matched to them by index.
  const double bands[3] = {-0.06, -0.33, -0.6};
  const double halfW[3] = {0.41, 0.39, 0.3};
  for (int i = 0; i < 3; ++i) {
    RoundedRect(cr, -halfW[i], bands[i] - 0.035, 2 * halfW[i], 0.07, 0.03);
    DarkBody(cr, kThin);
    // The bands carry 5, 4 and 3 points, so the division by n - 1 below never meets zero.
    const int n = 5 - i;
    for (int k = 0; k < n; ++k) {
      const double x = -halfW[i] * 0.8 + k * (1.6 * halfW[i]) / (n - 1);
      Polygon(cr, {{x - 0.04, bands[i] - 0.035}, {x, bands[i] - 0.12}, {x + 0.04, bands[i] - 0.035}});
      GoldBody(cr, kThin * 0.6);
    }
  }
  Circle(cr, 0, -0.95, 0.06);
  GoldBody(cr);
  Segment(cr, 0, -1.0, 0, -1.25);
  Segment(cr, -0.09, -1.15, 0.09, -1.15);
  GoldLine(cr, 0.04);

  // Crossed keys
  cairo_save(cr);
  cairo_translate(cr, 0, 0.6);
  cairo_save(cr);
  // Cairo applies the latest transform to the points first, so the key is shifted back by half of
  // its 1.1 length and then turned about the crossing point at (0, 0.6).
  cairo_rotate(cr, kPi / 4 + kPi);
  cairo_translate(cr, -0.55, 0);
  Key(cr, 1.1, pal::Gold);
  cairo_restore(cr);
  // A fresh save keeps the first key's rotation from adding to this one.
  cairo_save(cr);
  cairo_rotate(cr, -kPi / 4);
  cairo_scale(cr, 1, -1);  // mirror so the bits face outwards
  cairo_translate(cr, -0.55, 0);
  Key(cr, 1.1, pal::Moonlight);
  cairo_restore(cr);
  cairo_restore(cr);
}

}  // namespace art::emblem
