// XI: a calm lion's head, maned like a sunflower, under the lemniscate.
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {

void Strength(cairo_t* cr) {
  using namespace kit;
  Glow(cr, 0, 0.1, 1.0, pal::Plum, 0.6);
  Lemniscate(cr, 0, -1.02, 0.36);
  GoldLine(cr, 0.045);

  // Vertical centre of the head; the mane, ears and features are all placed relative to it.
  const double cy = 0.12;
  for (int i = 0; i < 20; ++i) {
    const double a = i * 2 * kPi / 20;
    const double r1 = (i % 2 == 0) ? 0.9 : 0.76;
    // Petals are rooted on a ring of radius 0.38, inside the face outline. The face is painted
    // later and hides the roots, so that order matters.
    Leaf(cr, 0.38 * std::cos(a), cy + 0.38 * std::sin(a), r1 * std::cos(a), cy + r1 * std::sin(a), 0.13);
    GoldBody(cr);
  }
  for (double side : {-1.0, 1.0}) {
    // The ears also come before the face, which covers their inner parts.
    Circle(cr, side * 0.3, cy - 0.36, 0.1);
    DarkBody(cr);
  }
  // Face
  cairo_move_to(cr, 0, cy - 0.45);
  cairo_curve_to(cr, 0.35, cy - 0.45, 0.46, cy - 0.15, 0.42, cy + 0.1);
  cairo_curve_to(cr, 0.38, cy + 0.35, 0.2, cy + 0.48, 0, cy + 0.5);
  cairo_curve_to(cr, -0.2, cy + 0.48, -0.38, cy + 0.35, -0.42, cy + 0.1);
  cairo_curve_to(cr, -0.46, cy - 0.15, -0.35, cy - 0.45, 0, cy - 0.45);
  cairo_close_path(cr);
  DarkBody(cr);
  for (double side : {-1.0, 1.0}) {
    Leaf(cr, side * 0.07, cy - 0.04, side * 0.26, cy - 0.08, 0.045);
    FillGold(cr);
    Circle(cr, side * 0.17, cy - 0.06, 0.022);
    Tint(cr, pal::Night, 1.0);
    cairo_move_to(cr, side * 0.05, cy - 0.16);
    cairo_curve_to(cr, side * 0.12, cy - 0.22, side * 0.22, cy - 0.22, side * 0.3, cy - 0.16);
    GoldLine(cr, kThin);
  }
  // Muzzle
  Polygon(cr, {{-0.09, cy + 0.13}, {0.09, cy + 0.13}, {0, cy + 0.24}});
  GoldBody(cr);
  cairo_move_to(cr, 0, cy + 0.24);
  cairo_line_to(cr, 0, cy + 0.3);
  // Both halves of the mouth meet at cy + 0.3, where the line down from the nose ends.
  cairo_move_to(cr, -0.15, cy + 0.33);
  cairo_curve_to(cr, -0.08, cy + 0.36, -0.02, cy + 0.34, 0, cy + 0.3);
  cairo_curve_to(cr, 0.02, cy + 0.34, 0.08, cy + 0.36, 0.15, cy + 0.33);
  GoldLine(cr, kThin);
  // Garland of flowers below
  for (int i = 0; i < 5; ++i) {
    // The double negative adds to y, so the row sags at its ends: the middle rose sits at 1.08 and
    // the outer two at 1.12.
    const double x = -0.6 + i * 0.3, y = 1.08 - std::abs(i - 2) * -0.02;
    Rose(cr, x, y, 0.1, i % 2 ? pal::GoldPale : pal::StarWhite);
  }
}

}  // namespace art::emblem
