// The four suit symbols, modelled in a unit box (height 1) and scaled.
#include "Paint.h"
#include "Shapes.h"
#include "Symbols.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace art {
namespace {

// Outline width in unit space that stays near one device pixel whatever the size.
double Outline(cairo_t* cr) { return std::max(1.1 * Pixel(cr), 0.012); }

// Stroking uses up the current path, so a shape that also needs a fill must be filled first with a
// call that keeps the path. The width is in the scaled units of the calling symbol.
void OutlineDeep(cairo_t* cr, double w) {
  SetColor(cr, pal::GoldDeep);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

}  // namespace

void DrawWand(cairo_t* cr, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size, size);
  const double ow = Outline(cr);

  // Leaves first so the staff overlaps their bases.
  auto leafAt = [&](double x0, double y0, double x1, double y1, double w) {
    Leaf(cr, x0, y0, x1, y1, w);
    FillGold(cr, 1.0, true);
    OutlineDeep(cr, ow);
    SetColor(cr, pal::GoldDeep, 0.8);
    // The midrib stops at 80% of the leaf: the first runs from (0.03, -0.3) to (0.166, -0.396).
    Segment(cr, x0, y0, x0 + (x1 - x0) * 0.8, y0 + (y1 - y0) * 0.8);
    cairo_set_line_width(cr, ow * 0.8);
    cairo_stroke(cr);
  };
  leafAt(0.03, -0.3, 0.2, -0.42, 0.055);
  leafAt(-0.03, -0.22, -0.2, -0.3, 0.05);
  leafAt(0.03, -0.02, 0.19, -0.1, 0.045);
  leafAt(-0.03, 0.2, -0.17, 0.13, 0.04);

  // Staff, slightly tapering, with knots where branches were cut
  Polygon(cr, {{-0.055, -0.42}, {0.055, -0.42}, {0.045, 0.47}, {-0.045, 0.47}});
  // The radius equals half the staff's lower width, so the end is rounded without a step, and
  // sharing one path gives staff and end a single gradient.
  Circle(cr, 0, 0.47, 0.045);
  SetGoldCylinder(cr, -0.058, 0.058);
  cairo_fill_preserve(cr);
  OutlineDeep(cr, ow);
  // Each knot is centred near an edge so that it juts out. The right one spans x 0.028 to 0.072,
  // while the staff ends near 0.052 at that height.
  for (const auto& [x, y] : {std::pair{0.05, -0.12}, std::pair{-0.046, 0.33}}) {
    Ellipse(cr, x, y, 0.022, 0.032);
    SetColor(cr, pal::GoldDeep);
    cairo_fill(cr);
  }
  cairo_move_to(cr, -0.012, -0.38);
  cairo_curve_to(cr, -0.025, -0.1, 0.005, 0.15, -0.012, 0.44);
  SetColor(cr, pal::GoldDeep, 0.55);
  cairo_set_line_width(cr, ow * 0.8);
  cairo_stroke(cr);

  for (double y : {-0.36, 0.38}) {
    RoundedRect(cr, -0.062, y, 0.124, 0.03, 0.01);
    SetGold(cr, -0.062, y, 0.062, y + 0.03);
    cairo_fill_preserve(cr);
    OutlineDeep(cr, ow);
  }
  // Carved knob
  Circle(cr, 0, -0.455, 0.062);
  SetGoldCylinder(cr, -0.062, 0.062);
  cairo_fill_preserve(cr);
  OutlineDeep(cr, ow);
  Circle(cr, -0.018, -0.47, 0.016);
  SetColor(cr, pal::GoldPale);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Painted from the foot upwards, with the rim last, so each later part hides the joint with the
// one before it.
void DrawCup(cairo_t* cr, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size, size);
  const double ow = Outline(cr);

  // Foot
  cairo_move_to(cr, -0.035, 0.29);
  cairo_curve_to(cr, -0.05, 0.38, -0.21, 0.39, -0.25, 0.455);
  cairo_curve_to(cr, -0.1, 0.49, 0.1, 0.49, 0.25, 0.455);
  cairo_curve_to(cr, 0.21, 0.39, 0.05, 0.38, 0.035, 0.29);
  cairo_close_path(cr);
  SetGoldCylinder(cr, -0.25, 0.25);
  cairo_fill_preserve(cr);
  OutlineDeep(cr, ow);

  // Stem and knot
  cairo_rectangle(cr, -0.03, -0.04, 0.06, 0.35);
  SetGoldCylinder(cr, -0.03, 0.03);
  cairo_fill_preserve(cr);
  OutlineDeep(cr, ow);
  Ellipse(cr, 0, 0.11, 0.075, 0.045);
  SetGoldCylinder(cr, -0.075, 0.075);
  cairo_fill_preserve(cr);
  OutlineDeep(cr, ow);

  // Bowl
  cairo_move_to(cr, -0.28, -0.4);
  cairo_curve_to(cr, -0.28, -0.13, -0.15, -0.02, 0, -0.02);
  cairo_curve_to(cr, 0.15, -0.02, 0.28, -0.13, 0.28, -0.4);
  // The straight closing edge at y = -0.4 is later covered by the rim ellipse, which has the same
  // centre height and half-width.
  cairo_close_path(cr);
  SetGoldCylinder(cr, -0.28, 0.28);
  cairo_fill_preserve(cr);
  OutlineDeep(cr, ow);

  // Engraved band and a gem on the bowl
  cairo_move_to(cr, -0.265, -0.29);
  cairo_curve_to(cr, -0.1, -0.25, 0.1, -0.25, 0.265, -0.29);
  cairo_set_line_width(cr, ow * 1.3);
  SetColor(cr, pal::GoldDeep);
  cairo_stroke(cr);
  Diamond(cr, 0, -0.16, 0.04, 0.055);
  SetColor(cr, pal::Plum);
  cairo_fill_preserve(cr);
  OutlineDeep(cr, ow);

  // Rim: the dark opening of the cup
  Ellipse(cr, 0, -0.4, 0.28, 0.055);
  // The gold stroke below reuses this ellipse, so FillNight has to leave the path in place.
  FillNight(cr, 1.0);
  SetGold(cr, -0.28, -0.45, 0.28, -0.35);
  cairo_set_line_width(cr, ow * 1.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Points upwards and fills the unit height exactly: the tip is at -0.5 and the pommel ends at
// 0.452 + 0.048 = 0.5.
void DrawSword(cairo_t* cr, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size, size);
  const double ow = Outline(cr);

  Polygon(cr, {{0, -0.5}, {0.058, -0.4}, {0.058, 0.2}, {-0.058, 0.2}, {-0.058, -0.4}});
  SetSteelCylinder(cr, -0.058, 0.058);
  cairo_fill_preserve(cr);
  SetColor(cr, FromHex(0x6e6496));
  cairo_set_line_width(cr, ow);
  cairo_stroke(cr);
  Segment(cr, 0, -0.46, 0, 0.18);
  SetColor(cr, FromHex(0x8a80b4), 0.9);
  cairo_set_line_width(cr, ow * 0.9);
  cairo_stroke(cr);

  // Cross-guard with curled ends
  RoundedRect(cr, -0.22, 0.19, 0.44, 0.048, 0.02);
  // The end balls join the bar's path so that one gradient runs across the whole guard.
  Circle(cr, -0.23, 0.214, 0.034);
  Circle(cr, 0.23, 0.214, 0.034);
  SetGold(cr, -0.26, 0.17, 0.26, 0.26);
  cairo_fill_preserve(cr);
  OutlineDeep(cr, ow);

  // Wrapped grip
  cairo_rectangle(cr, -0.032, 0.238, 0.064, 0.17);
  SetGoldCylinder(cr, -0.032, 0.032);
  cairo_fill_preserve(cr);
  OutlineDeep(cr, ow);
  // Gives five slanting wraps, starting at y = 0.255, 0.29, 0.325, 0.36 and 0.395, gathered into
  // one path for a single stroke.
  for (double y = 0.255; y < 0.4; y += 0.035) Segment(cr, -0.032, y + 0.02, 0.032, y);
  SetColor(cr, pal::GoldDeep);
  cairo_set_line_width(cr, ow);
  cairo_stroke(cr);

  Circle(cr, 0, 0.452, 0.048);
  SetGoldCylinder(cr, -0.048, 0.048);
  cairo_fill_preserve(cr);
  OutlineDeep(cr, ow);
  cairo_restore(cr);
}

void DrawCoin(cairo_t* cr, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size, size);
  const double ow = Outline(cr);

  Circle(cr, 0, 0, 0.45);
  FillGold(cr, 1.0, true);
  OutlineDeep(cr, ow * 1.2);
  // Beads sit 18 degrees apart and cover radii 0.401 to 0.429, inside the gold ring left between
  // the night disc at 0.37 and the rim at 0.45.
  for (int i = 0; i < 20; ++i) {
    const double a = i * 2 * kPi / 20;
    Circle(cr, 0.415 * std::cos(a), 0.415 * std::sin(a), 0.014);
  }
  SetColor(cr, pal::GoldDeep);
  cairo_fill(cr);

  Circle(cr, 0, 0, 0.37);
  FillNight(cr, 1.0);
  OutlineDeep(cr, ow * 1.4);
  Circle(cr, 0, 0, 0.325);
  StrokeGold(cr, ow * 1.1, 0.9);
  Pentagram(cr, 0, 0, 0.31);
  StrokeGold(cr, std::max(0.028, 1.6 * Pixel(cr)));
  cairo_restore(cr);
}

// There is no default case, so a value outside these four draws nothing.
void DrawSuit(cairo_t* cr, deck::Suit suit, double cx, double cy, double size) {
  switch (suit) {
    case deck::Suit::Wands:
      DrawWand(cr, cx, cy, size);
      break;
    case deck::Suit::Cups:
      DrawCup(cr, cx, cy, size);
      break;
    case deck::Suit::Swords:
      DrawSword(cr, cx, cy, size);
      break;
    case deck::Suit::Coins:
      DrawCoin(cr, cx, cy, size);
      break;
  }
}

}  // namespace art
