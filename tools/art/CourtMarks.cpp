// Headgear that tells the four court ranks apart at a glance:
// a feathered cap, a plumed helm, a pearled crown and an arched crown.
#include "Paint.h"
#include "Shapes.h"
#include "Symbols.h"

#include <algorithm>
#include <cmath>

namespace art {
namespace {

// Headgear is drawn after scaling by its width, so this line width is a fraction of that width. At
// 150 units wide with no other scaling, 1.1 device pixels is about 0.0073, so the 0.012 floor wins
// and gives a 1.8 pixel line. The pixel term takes over below roughly 92 device pixels of width,
// which stops outlines thinning away on small renders.
double Outline(cairo_t* cr) { return std::max(1.1 * Pixel(cr), 0.012); }

// Strokes and clears the current path. A shape that also needs a body must be filled first with a
// call that preserves the path, or nothing is left to outline.
void DeepLine(cairo_t* cr, double w) {
  SetColor(cr, pal::GoldDeep);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

// The half-height is 1.25 times the half-width, so gems stand slightly taller than wide.
void Gem(cairo_t* cr, double x, double y, double r, Rgb c, double ow) {
  Diamond(cr, x, y, r, r * 1.25);
  SetColor(cr, c);
  cairo_fill_preserve(cr);
  DeepLine(cr, ow);
}

// The gradient starts up and to the left of centre, which puts the highlight there. Its small
// inner circle stays inside the pearl, as the offset is about 0.49r and its radius 0.1r.
void Pearl(cairo_t* cr, double x, double y, double r) {
  Circle(cr, x, y, r);
  cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.35, r * 0.1, x, y, r);
  AddStop(p, 0, pal::StarWhite);
  AddStop(p, 1, FromHex(0xb9b0d8));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

}  // namespace

// Coordinates are in cap widths with y pointing down and (cx, cy) as origin; the brim runs from
// -0.5 to 0.5, the full width. Parts are painted back to front, so the order of the blocks decides
// what covers what: the hat hides the foot of the feather.
void DrawPageCap(cairo_t* cr, double cx, double cy, double width) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, width, width);
  const double ow = Outline(cr);

  // Feather rising from the band
  cairo_move_to(cr, 0.16, -0.02);
  // The tip at -0.66 makes the feather the tallest part: at width 150 it reaches 99 units above
  // cy.
  cairo_curve_to(cr, 0.3, -0.25, 0.32, -0.45, 0.2, -0.66);
  cairo_curve_to(cr, 0.12, -0.45, 0.08, -0.25, 0.1, -0.02);
  cairo_close_path(cr);
  SetColor(cr, pal::Moonlight);
  cairo_fill_preserve(cr);
  DeepLine(cr, ow);
  cairo_move_to(cr, 0.13, -0.02);
  cairo_curve_to(cr, 0.16, -0.25, 0.22, -0.45, 0.2, -0.64);
  SetColor(cr, FromHex(0x8a80b4));
  cairo_set_line_width(cr, ow);
  cairo_stroke(cr);

  // Crown of the hat, then its wide upturned brim
  cairo_move_to(cr, -0.26, 0.04);
  cairo_curve_to(cr, -0.28, -0.22, -0.16, -0.34, 0, -0.34);
  cairo_curve_to(cr, 0.16, -0.34, 0.28, -0.22, 0.26, 0.04);
  cairo_close_path(cr);
  FillGold(cr, 1.0, true);
  DeepLine(cr, ow);
  RoundedRect(cr, -0.27, -0.04, 0.54, 0.08, 0.02);
  SetColor(cr, pal::Plum);
  cairo_fill_preserve(cr);
  DeepLine(cr, ow);
  cairo_move_to(cr, -0.5, 0.0);
  cairo_curve_to(cr, -0.4, 0.06, 0.4, 0.06, 0.5, 0.0);
  cairo_curve_to(cr, 0.45, 0.14, -0.45, 0.14, -0.5, 0.0);
  cairo_close_path(cr);
  SetGoldCylinder(cr, -0.5, 0.5);
  cairo_fill_preserve(cr);
  DeepLine(cr, ow);
  Gem(cr, 0.0, 0.0, 0.035, pal::Moonlight, ow);
  cairo_restore(cr);
}

void DrawKnightHelm(cairo_t* cr, double cx, double cy, double width) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, width, width);
  const double ow = Outline(cr);

  // Plume
  for (double a : {-0.24, 0.0, 0.24}) {
    // The lean also shortens a feather: the outer two end at -0.66 + 0.24 * 0.35 = -0.576, the
    // middle one at -0.66.
    Leaf(cr, 0, -0.28, a, -0.66 + std::abs(a) * 0.35, 0.07);
    SetColor(cr, pal::Moonlight);
    cairo_fill_preserve(cr);
    DeepLine(cr, ow);
  }

  // Great helm
  cairo_move_to(cr, -0.28, 0.34);
  cairo_line_to(cr, -0.3, -0.06);
  cairo_curve_to(cr, -0.3, -0.4, 0.3, -0.4, 0.3, -0.06);
  cairo_line_to(cr, 0.28, 0.34);
  cairo_curve_to(cr, 0.12, 0.4, -0.12, 0.4, -0.28, 0.34);
  cairo_close_path(cr);
  SetGoldCylinder(cr, -0.3, 0.3);
  cairo_fill_preserve(cr);
  DeepLine(cr, ow * 1.2);

  // Eye slit and ridge
  RoundedRect(cr, -0.24, -0.06, 0.48, 0.06, 0.02);
  SetColor(cr, pal::Night);
  cairo_fill(cr);
  Segment(cr, 0, -0.32, 0, 0.36);
  DeepLine(cr, ow * 1.4);
  // Breaths
  for (int i = 0; i < 3; ++i)
    for (double side : {-1.0, 1.0}) Circle(cr, side * (0.1 + i * 0.055), 0.12 + i * 0.06, 0.018);
  // The loops only gather six holes into one path, filled here together. They spread outward and
  // down, from (0.1, 0.12) to (0.21, 0.24) on each side.
  SetColor(cr, pal::Night);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawQueenCrown(cairo_t* cr, double cx, double cy, double width) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, width, width);
  const double ow = Outline(cr);

  // Peak positions serve both the crown's outline and the pearls, so moving a peak moves its pearl
  // too.
  constexpr double xs[5] = {-0.44, -0.22, 0.0, 0.22, 0.44};
  constexpr double ys[5] = {-0.16, -0.27, -0.36, -0.27, -0.16};
  cairo_move_to(cr, -0.4, 0.12);
  cairo_line_to(cr, xs[0], ys[0]);
  for (int i = 0; i < 4; ++i) {
    // Each dip bottoms out at y 0 midway between two peaks, at x -0.33 for the first pair. Control
    // points level with that spot make the two curves meet smoothly.
    const double mx = (xs[i] + xs[i + 1]) / 2;
    cairo_curve_to(cr, xs[i] + 0.02, ys[i] + 0.12, mx - 0.05, 0.0, mx, 0.0);
    cairo_curve_to(cr, mx + 0.05, 0.0, xs[i + 1] - 0.02, ys[i + 1] + 0.12, xs[i + 1], ys[i + 1]);
  }
  cairo_line_to(cr, 0.4, 0.12);
  cairo_close_path(cr);
  FillGold(cr, 1.0, true);
  DeepLine(cr, ow);

  // The band starts at 0.1, just above the body's lower edge at 0.12, and so hides the join.
  RoundedRect(cr, -0.42, 0.1, 0.84, 0.13, 0.03);
  SetGoldCylinder(cr, -0.42, 0.42);
  cairo_fill_preserve(cr);
  DeepLine(cr, ow);
  for (double x : {-0.26, 0.0, 0.26}) Gem(cr, x, 0.165, 0.04, x == 0.0 ? pal::Plum : pal::Moonlight, ow);
  for (int i = 0; i < 5; ++i) Pearl(cr, xs[i], ys[i] - 0.035, 0.045);
  cairo_restore(cr);
}

void DrawKingCrown(cairo_t* cr, double cx, double cy, double width) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, width, width);
  const double ow = Outline(cr);

  // Arches meeting under the orb
  cairo_move_to(cr, -0.4, 0.02);
  cairo_curve_to(cr, -0.4, -0.3, -0.1, -0.4, 0, -0.4);
  cairo_curve_to(cr, 0.1, -0.4, 0.4, -0.3, 0.4, 0.02);
  cairo_close_path(cr);
  // The night fill keeps the path, which the gold stroke then uses and clears.
  FillNight(cr, 0.95);
  StrokeGold(cr, ow * 1.6);
  cairo_move_to(cr, -0.15, 0.02);
  cairo_curve_to(cr, -0.15, -0.25, -0.05, -0.38, 0, -0.4);
  cairo_curve_to(cr, 0.05, -0.38, 0.15, -0.25, 0.15, 0.02);
  StrokeGold(cr, ow * 1.3);

  // Crown body with three fleurons
  cairo_move_to(cr, -0.44, 0.14);
  cairo_line_to(cr, -0.46, -0.04);
  cairo_line_to(cr, 0.46, -0.04);
  cairo_line_to(cr, 0.44, 0.14);
  cairo_close_path(cr);
  FillGold(cr, 1.0, true);
  DeepLine(cr, ow);
  // The middle fleuron is 1.2 times larger. Diamond and leaves form one path, so a single gradient
  // spans all three.
  for (double x : {-0.4, 0.0, 0.4}) {
    const double s = x == 0.0 ? 1.2 : 1.0;
    Diamond(cr, x, -0.12 * s, 0.05 * s, 0.1 * s);
    Leaf(cr, x, -0.04, x - 0.1 * s, -0.12 * s, 0.03 * s);
    Leaf(cr, x, -0.04, x + 0.1 * s, -0.12 * s, 0.03 * s);
    FillGold(cr, 1.0, true);
    DeepLine(cr, ow);
  }
  RoundedRect(cr, -0.46, 0.12, 0.92, 0.15, 0.03);
  SetGoldCylinder(cr, -0.46, 0.46);
  cairo_fill_preserve(cr);
  DeepLine(cr, ow);
  for (double x : {-0.3, -0.1, 0.1, 0.3})
    Gem(cr, x, 0.195, 0.04, (x < -0.2 || x > 0.2) ? pal::Plum : pal::Moonlight, ow);

  // Orb and cross
  Circle(cr, 0, -0.46, 0.065);
  FillGold(cr, 1.0, true);
  DeepLine(cr, ow);
  RoundedRect(cr, -0.018, -0.68, 0.036, 0.16, 0.01);
  RoundedRect(cr, -0.065, -0.63, 0.13, 0.036, 0.01);
  FillGold(cr, 1.0, true);
  DeepLine(cr, ow);
  cairo_restore(cr);
}

void DrawCourtMark(cairo_t* cr, deck::Court court, double cx, double cy, double width) {
  switch (court) {
    case deck::Court::Page:
      DrawPageCap(cr, cx, cy, width);
      break;
    case deck::Court::Knight:
      DrawKnightHelm(cr, cx, cy, width);
      break;
    case deck::Court::Queen:
      DrawQueenCrown(cr, cx, cy, width);
      break;
    case deck::Court::King:
      DrawKingCrown(cr, cx, cy, width);
      break;
  }
}

}  // namespace art
