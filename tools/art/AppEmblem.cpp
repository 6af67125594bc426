/*
 * Draws a crescent and star on a ringed disc in a unit space, where 1 is the requested radius, so
 * one set of proportions serves every size. Layers go from back to front: disc, optional dust,
 * rings with ticks and diamonds, then moon and star. The transform is saved and restored, so the
 * caller's coordinates come back unchanged.
 */
#include "AppEmblem.h"

#include "Paint.h"
#include "Random.h"
#include "Shapes.h"

#include <cmath>

namespace art {

void DrawAppEmblem(cairo_t* cr, double cx, double cy, double r, bool fine) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, r, r);
  // Must follow the scale, because it is compared with widths in emblem units: the std::max calls
  // use it as a floor that keeps strokes visible on small emblems.
  const double px = Pixel(cr);

  // Night disc
  Circle(cr, 0, 0, 0.94);
  cairo_pattern_t* sky = cairo_pattern_create_radial(0.15, -0.2, 0.05, 0, 0, 0.94);
  AddStop(sky, 0.0, pal::Plum);
  AddStop(sky, 0.55, pal::Indigo);
  AddStop(sky, 1.0, pal::Night);
  cairo_set_source(cr, sky);
  cairo_fill(cr);
  cairo_pattern_destroy(sky);

  if (fine) {
    cairo_save(cr);
    Circle(cr, 0, 0, 0.8);
    cairo_clip(cr);
    // A fixed seed gives the same dust on each run.
    Rng rng(0xe3b1e3ull);
    Starfield(cr, rng, -0.8, -0.8, 1.6, 1.6, 40, 0.7, 0.012);
    cairo_restore(cr);
  }

  // Ring
  Circle(cr, 0, 0, 0.96);
  StrokeGold(cr, std::max(0.05, 2 * px));
  Circle(cr, 0, 0, 0.86);
  StrokeGold(cr, std::max(0.014, px), 0.8);
  if (fine) {
    for (int i = 0; i < 60; ++i) {
      const double a = i * 2 * kPi / 60;
      // Every fifth tick is longer, giving 12 long ones among 60, all between the two rings.
      const double r0 = 0.88, r1 = (i % 5 == 0) ? 0.93 : 0.905;
      Segment(cr, r0 * std::cos(a), r0 * std::sin(a), r1 * std::cos(a), r1 * std::sin(a));
    }
    StrokeGold(cr, std::max(0.008, 0.8 * px), 0.85);
  }
  for (int i = 0; i < 4; ++i) {
    const double a = i * kPi / 2;
    Diamond(cr, 0.96 * std::cos(a), 0.96 * std::sin(a), 0.055, 0.055);
    FillNight(cr, 1.0);
    StrokeGold(cr, std::max(0.016, px));
  }

  // Crescent, horns turned up towards the star
  Glow(cr, -0.05, 0.0, 0.8, pal::GoldPale, 0.22);
  cairo_save(cr);
  cairo_translate(cr, -0.12, 0.04);
  cairo_rotate(cr, -0.55);
  Crescent(cr, 0, 0, 0.56, 0.4, 0.88);
  cairo_restore(cr);
  FillGold(cr, 1.0, true);
  SetColor(cr, pal::GoldDeep);
  cairo_set_line_width(cr, std::max(0.012, px));
  cairo_stroke(cr);

  // Star in the crescent's arms
  Glow(cr, 0.3, -0.2, 0.36, pal::StarWhite, 0.55);
  Star(cr, 0.3, -0.2, 0.24, 0.075, 8);
  FillGold(cr, 1.0, true);
  SetColor(cr, pal::GoldDeep);
  cairo_set_line_width(cr, std::max(0.01, px * 0.8));
  cairo_stroke(cr);
  Star(cr, 0.3, -0.2, 0.13, 0.04, 4);
  SetColor(cr, pal::StarWhite);
  cairo_fill(cr);
  if (fine) {
    Sparkle(cr, 0.44, 0.28, 0.07, pal::StarWhite, 0.9);
    Sparkle(cr, 0.1, -0.55, 0.05, pal::StarWhite, 0.8);
  }
  cairo_restore(cr);
}

}  // namespace art
