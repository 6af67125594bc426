/*
 * Supplies the gradients, fills and strokes that give shapes their metallic and night-sky look.
 * The Set functions only choose the cairo source, while the fill and stroke helpers measure the
 * current path, build a gradient to fit and then paint. Whether the path survives a call matters
 * to callers, since a leftover path joins the next shape.
 */
#include "Paint.h"

#include "Shapes.h"

#include <cmath>

namespace art {

void SetGold(cairo_t* cr, double x0, double y0, double x1, double y1, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  AddStop(p, 0.00, pal::GoldPale, alpha);
  AddStop(p, 0.30, pal::Gold, alpha);
  AddStop(p, 0.55, pal::GoldDeep, alpha);
  AddStop(p, 0.78, pal::Gold, alpha);
  AddStop(p, 1.00, pal::GoldPale, alpha);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

// The box is measured before painting because a plain fill clears the path.
void FillGold(cairo_t* cr, double alpha, bool preserve) {
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  SetGold(cr, x0, y0, x1, y1, alpha);
  if (preserve)
    cairo_fill_preserve(cr);
  else
    cairo_fill(cr);
}

// The line width has to be set before measuring, as stroke extents depend on it. They also give a
// straight horizontal line a box with some height, which path extents would not.
void StrokeGold(cairo_t* cr, double width, double alpha, bool preserve) {
  cairo_set_line_width(cr, width);
  double x0, y0, x1, y1;
  cairo_stroke_extents(cr, &x0, &y0, &x1, &y1);
  SetGold(cr, x0, y0, x1, y1, alpha);
  if (preserve)
    cairo_stroke_preserve(cr);
  else
    cairo_stroke(cr);
}

// Always keeps the path, so the caller must stroke or clear it before starting another shape.
void FillNight(cairo_t* cr, double alpha) {
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  AddStop(p, 0.0, pal::Indigo, alpha);
  AddStop(p, 1.0, pal::Night, alpha);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  cairo_fill_preserve(cr);
}

void Engrave(cairo_t* cr, double width, double fillAlpha) {
  FillNight(cr, fillAlpha);
  StrokeGold(cr, width);
}

// Adds its circle to the current path, so any path still pending would be filled with the glow as
// well.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  AddStop(p, 0.0, c, alpha);
  AddStop(p, 0.45, c, alpha * 0.45);
  AddStop(p, 1.0, c, 0.0);
  cairo_set_source(cr, p);
  Circle(cr, cx, cy, r);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  Glow(cr, cx, cy, r * 0.9, c, alpha * 0.35);
  SetColor(cr, c, alpha);
  Star(cr, cx, cy, r, r * 0.16, 4);
  cairo_fill(cr);
}

// Squaring the size favours small stars: 0.5 gives 0.27 + 0.73 * 0.25 = 0.4525 of maxRadius. Every
// star takes four random draws in a fixed order, so adding or moving a draw changes the whole sky
// for a given seed.
void Starfield(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int count, double maxAlpha,
               double maxRadius) {
  for (int i = 0; i < count; ++i) {
    const double sx = x + rng.Unit() * w, sy = y + rng.Unit() * h;
    const double size = rng.Unit();
    const double r = maxRadius * (0.27 + 0.73 * size * size);
    const double a = maxAlpha * (0.25 + 0.75 * rng.Unit());
    if (size > 0.93)
      Sparkle(cr, sx, sy, r * 3.2, pal::StarWhite, a);
    else {
      SetColor(cr, pal::StarWhite, a);
      Circle(cr, sx, sy, r);
      cairo_fill(cr);
    }
  }
}

// Both ends share y 0, so the colour varies only along x, in the user space current at the call.
void SetGoldCylinder(cairo_t* cr, double x0, double x1, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
  AddStop(p, 0.00, pal::GoldDeep, alpha);
  AddStop(p, 0.32, pal::GoldPale, alpha);
  AddStop(p, 0.62, pal::Gold, alpha);
  AddStop(p, 1.00, pal::GoldDeep, alpha);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

void SetSteelCylinder(cairo_t* cr, double x0, double x1, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
  AddStop(p, 0.00, FromHex(0x9d93c4), alpha);
  AddStop(p, 0.40, pal::StarWhite, alpha);
  AddStop(p, 0.55, pal::Moonlight, alpha);
  AddStop(p, 1.00, FromHex(0x8a80b4), alpha);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

// Measures along the device's x axis only, so it describes both directions only under uniform
// scaling. At a scale of 150 it returns 1/150.
double Pixel(cairo_t* cr) {
  double dx = 1.0, dy = 0.0;
  cairo_device_to_user_distance(cr, &dx, &dy);
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace art
