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
double outline(cairo_t* cr) { return std::max(1.1 * pixel(cr), 0.012); }

void outlineDeep(cairo_t* cr, double w) {
  setColor(cr, pal::GoldDeep);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

}  // namespace

void drawWand(cairo_t* cr, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size, size);
  const double ow = outline(cr);

  // Leaves first so the staff overlaps their bases.
  auto leafAt = [&](double x0, double y0, double x1, double y1, double w) {
    leaf(cr, x0, y0, x1, y1, w);
    fillGold(cr, 1.0, true);
    outlineDeep(cr, ow);
    setColor(cr, pal::GoldDeep, 0.8);
    segment(cr, x0, y0, x0 + (x1 - x0) * 0.8, y0 + (y1 - y0) * 0.8);
    cairo_set_line_width(cr, ow * 0.8);
    cairo_stroke(cr);
  };
  leafAt(0.03, -0.3, 0.2, -0.42, 0.055);
  leafAt(-0.03, -0.22, -0.2, -0.3, 0.05);
  leafAt(0.03, -0.02, 0.19, -0.1, 0.045);
  leafAt(-0.03, 0.2, -0.17, 0.13, 0.04);

  // Staff, slightly tapering, with knots where branches were cut
  polygon(cr, {{-0.055, -0.42}, {0.055, -0.42}, {0.045, 0.47}, {-0.045, 0.47}});
  circle(cr, 0, 0.47, 0.045);
  setGoldCylinder(cr, -0.058, 0.058);
  cairo_fill_preserve(cr);
  outlineDeep(cr, ow);
  for (const auto& [x, y] : {std::pair{0.05, -0.12}, std::pair{-0.046, 0.33}}) {
    ellipse(cr, x, y, 0.022, 0.032);
    setColor(cr, pal::GoldDeep);
    cairo_fill(cr);
  }
  cairo_move_to(cr, -0.012, -0.38);
  cairo_curve_to(cr, -0.025, -0.1, 0.005, 0.15, -0.012, 0.44);
  setColor(cr, pal::GoldDeep, 0.55);
  cairo_set_line_width(cr, ow * 0.8);
  cairo_stroke(cr);

  for (double y : {-0.36, 0.38}) {
    roundedRect(cr, -0.062, y, 0.124, 0.03, 0.01);
    setGold(cr, -0.062, y, 0.062, y + 0.03);
    cairo_fill_preserve(cr);
    outlineDeep(cr, ow);
  }
  // Carved knob
  circle(cr, 0, -0.455, 0.062);
  setGoldCylinder(cr, -0.062, 0.062);
  cairo_fill_preserve(cr);
  outlineDeep(cr, ow);
  circle(cr, -0.018, -0.47, 0.016);
  setColor(cr, pal::GoldPale);
  cairo_fill(cr);
  cairo_restore(cr);
}

void drawCup(cairo_t* cr, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size, size);
  const double ow = outline(cr);

  // Foot
  cairo_move_to(cr, -0.035, 0.29);
  cairo_curve_to(cr, -0.05, 0.38, -0.21, 0.39, -0.25, 0.455);
  cairo_curve_to(cr, -0.1, 0.49, 0.1, 0.49, 0.25, 0.455);
  cairo_curve_to(cr, 0.21, 0.39, 0.05, 0.38, 0.035, 0.29);
  cairo_close_path(cr);
  setGoldCylinder(cr, -0.25, 0.25);
  cairo_fill_preserve(cr);
  outlineDeep(cr, ow);

  // Stem and knot
  cairo_rectangle(cr, -0.03, -0.04, 0.06, 0.35);
  setGoldCylinder(cr, -0.03, 0.03);
  cairo_fill_preserve(cr);
  outlineDeep(cr, ow);
  ellipse(cr, 0, 0.11, 0.075, 0.045);
  setGoldCylinder(cr, -0.075, 0.075);
  cairo_fill_preserve(cr);
  outlineDeep(cr, ow);

  // Bowl
  cairo_move_to(cr, -0.28, -0.4);
  cairo_curve_to(cr, -0.28, -0.13, -0.15, -0.02, 0, -0.02);
  cairo_curve_to(cr, 0.15, -0.02, 0.28, -0.13, 0.28, -0.4);
  cairo_close_path(cr);
  setGoldCylinder(cr, -0.28, 0.28);
  cairo_fill_preserve(cr);
  outlineDeep(cr, ow);

  // Engraved band and a gem on the bowl
  cairo_move_to(cr, -0.265, -0.29);
  cairo_curve_to(cr, -0.1, -0.25, 0.1, -0.25, 0.265, -0.29);
  cairo_set_line_width(cr, ow * 1.3);
  setColor(cr, pal::GoldDeep);
  cairo_stroke(cr);
  diamond(cr, 0, -0.16, 0.04, 0.055);
  setColor(cr, pal::Plum);
  cairo_fill_preserve(cr);
  outlineDeep(cr, ow);

  // Rim: the dark opening of the cup
  ellipse(cr, 0, -0.4, 0.28, 0.055);
  fillNight(cr, 1.0);
  setGold(cr, -0.28, -0.45, 0.28, -0.35);
  cairo_set_line_width(cr, ow * 1.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void drawSword(cairo_t* cr, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size, size);
  const double ow = outline(cr);

  polygon(cr, {{0, -0.5}, {0.058, -0.4}, {0.058, 0.2}, {-0.058, 0.2}, {-0.058, -0.4}});
  setSteelCylinder(cr, -0.058, 0.058);
  cairo_fill_preserve(cr);
  setColor(cr, rgb(0x6e6496));
  cairo_set_line_width(cr, ow);
  cairo_stroke(cr);
  segment(cr, 0, -0.46, 0, 0.18);
  setColor(cr, rgb(0x8a80b4), 0.9);
  cairo_set_line_width(cr, ow * 0.9);
  cairo_stroke(cr);

  // Cross-guard with curled ends
  roundedRect(cr, -0.22, 0.19, 0.44, 0.048, 0.02);
  circle(cr, -0.23, 0.214, 0.034);
  circle(cr, 0.23, 0.214, 0.034);
  setGold(cr, -0.26, 0.17, 0.26, 0.26);
  cairo_fill_preserve(cr);
  outlineDeep(cr, ow);

  // Wrapped grip
  cairo_rectangle(cr, -0.032, 0.238, 0.064, 0.17);
  setGoldCylinder(cr, -0.032, 0.032);
  cairo_fill_preserve(cr);
  outlineDeep(cr, ow);
  for (double y = 0.255; y < 0.4; y += 0.035) segment(cr, -0.032, y + 0.02, 0.032, y);
  setColor(cr, pal::GoldDeep);
  cairo_set_line_width(cr, ow);
  cairo_stroke(cr);

  circle(cr, 0, 0.452, 0.048);
  setGoldCylinder(cr, -0.048, 0.048);
  cairo_fill_preserve(cr);
  outlineDeep(cr, ow);
  cairo_restore(cr);
}

void drawCoin(cairo_t* cr, double cx, double cy, double size) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size, size);
  const double ow = outline(cr);

  circle(cr, 0, 0, 0.45);
  fillGold(cr, 1.0, true);
  outlineDeep(cr, ow * 1.2);
  for (int i = 0; i < 20; ++i) {
    const double a = i * 2 * kPi / 20;
    circle(cr, 0.415 * std::cos(a), 0.415 * std::sin(a), 0.014);
  }
  setColor(cr, pal::GoldDeep);
  cairo_fill(cr);

  circle(cr, 0, 0, 0.37);
  fillNight(cr, 1.0);
  outlineDeep(cr, ow * 1.4);
  circle(cr, 0, 0, 0.325);
  strokeGold(cr, ow * 1.1, 0.9);
  pentagram(cr, 0, 0, 0.31);
  strokeGold(cr, std::max(0.028, 1.6 * pixel(cr)));
  cairo_restore(cr);
}

void drawSuit(cairo_t* cr, deck::Suit suit, double cx, double cy, double size) {
  switch (suit) {
    case deck::Suit::Wands:
      drawWand(cr, cx, cy, size);
      break;
    case deck::Suit::Cups:
      drawCup(cr, cx, cy, size);
      break;
    case deck::Suit::Swords:
      drawSword(cr, cx, cy, size);
      break;
    case deck::Suit::Coins:
      drawCoin(cr, cx, cy, size);
      break;
  }
}

}  // namespace art
