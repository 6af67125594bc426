// XVIII: the crescent over twin towers, drops of dew falling, and the
// winding path rising out of the water.
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {

void Moon(cairo_t* cr) {
  using namespace kit;
  // Full disc faintly behind the crescent
  Glow(cr, 0, -0.62, 0.85, pal::Moonlight, 0.35);
  Circle(cr, 0, -0.62, 0.44);
  SetColor(cr, pal::Moonlight, 0.12);
  cairo_fill_preserve(cr);
  GoldLine(cr, kThin, 0.5);
  cairo_save(cr);
  cairo_translate(cr, 0, -0.62);
  cairo_rotate(cr, kPi * 0.85);
  Crescent(cr, 0, 0, 0.44, 0.42, 0.88);
  cairo_restore(cr);
  GoldBody(cr);
  Rays(cr, 0, -0.62, 0.52, 0.62, 24, kThin, 0.7);

  // Dew
  for (int i = 0; i < 7; ++i) {
    const double a = kPi * (0.2 + i * 0.1);
    const double x = 0.68 * std::cos(a), y = -0.62 + 0.68 * std::sin(a) + 0.02;
    cairo_move_to(cr, x, y - 0.06);
    cairo_curve_to(cr, x + 0.035, y, x + 0.03, y + 0.035, x, y + 0.04);
    cairo_curve_to(cr, x - 0.03, y + 0.035, x - 0.035, y, x, y - 0.06);
    cairo_close_path(cr);
    FillGold(cr);
  }

  // Hills and twin towers
  cairo_move_to(cr, -1.1, 0.45);
  cairo_curve_to(cr, -0.5, 0.3, 0.5, 0.3, 1.1, 0.45);
  GoldLine(cr, kThin, 0.6);
  for (double x : {-0.86, 0.86}) {
    cairo_rectangle(cr, x - 0.12, -0.02, 0.24, 0.72);
    DarkBody(cr, kThin * 1.5);
    Polygon(cr, {{x - 0.16, -0.02}, {x + 0.16, -0.02}, {x, -0.3}});
    GoldBody(cr);
    ArchWindow(cr, x - 0.04, 0.12, 0.08, 0.14);
    FillGold(cr);
  }

  // Winding road from the pool to the hills, narrowing with distance
  {
    constexpr int kSteps = 40;
    double lx[kSteps + 1], ly[kSteps + 1], rx[kSteps + 1];
    for (int i = 0; i <= kSteps; ++i) {
      const double t = static_cast<double>(i) / kSteps;  // 0 near, 1 far
      const double y = 1.02 - t * 0.66;
      const double x = 0.16 * std::sin(t * 2.6 * kPi) * (1 - t);
      const double half = 0.16 * (1 - t) + 0.01;
      lx[i] = x - half;
      rx[i] = x + half;
      ly[i] = y;
    }
    cairo_move_to(cr, lx[0], ly[0]);
    for (int i = 1; i <= kSteps; ++i) cairo_line_to(cr, lx[i], ly[i]);
    for (int i = kSteps; i >= 0; --i) cairo_line_to(cr, rx[i], ly[i]);
    cairo_close_path(cr);
    SetColor(cr, pal::GoldPale, 0.4);
    cairo_fill_preserve(cr);
    GoldLine(cr, kThin * 0.8, 0.8);
  }

  // Pool
  for (int i = 0; i < 3; ++i) {
    Wave(cr, -1.0, 1.0, 1.0 + i * 0.1, 0.025, 0.25);
    Tint(cr, pal::Moonlight, 0.6 - i * 0.15, kThin * 1.2);
  }
}

}  // namespace art::emblem
