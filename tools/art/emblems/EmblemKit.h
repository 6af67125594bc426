// Shared strokes and small motifs for the emblem drawings.
#pragma once

#include "../Paint.h"
#include "../Shapes.h"

#include <cairo.h>

#include <cmath>

namespace art::kit {

inline constexpr double kLine = 0.028;  // main engraved line in emblem units
inline constexpr double kThin = 0.014;

// Gold-filled shape with a deep-gold edge.
inline void GoldBody(cairo_t* cr, double edge = kThin) {
  FillGold(cr, 1.0, true);
  SetColor(cr, pal::GoldDeep);
  cairo_set_line_width(cr, edge);
  cairo_stroke(cr);
}

// Dark shape with a gold outline.
inline void DarkBody(cairo_t* cr, double line = kLine) { Engrave(cr, line); }

inline void GoldLine(cairo_t* cr, double w = kLine, double alpha = 1.0) { StrokeGold(cr, w, alpha); }

inline void Tint(cairo_t* cr, Rgb c, double alpha, double line = 0.0) {
  SetColor(cr, c, alpha);
  if (line > 0) {
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
}

// Rays between two radii around a centre.
inline void Rays(cairo_t* cr, double cx, double cy, double r0, double r1, int n, double w, double alpha = 1.0,
                 double offset = 0.0) {
  for (int i = 0; i < n; ++i) {
    const double a = offset + i * 2 * kPi / n;
    Segment(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a), cx + r1 * std::cos(a), cy + r1 * std::sin(a));
  }
  StrokeGold(cr, w, alpha);
}

// Gentle wave line across a span, for water.
inline void Wave(cairo_t* cr, double x0, double x1, double y, double amp, double period) {
  const int steps = 64;
  for (int i = 0; i <= steps; ++i) {
    const double x = x0 + (x1 - x0) * i / steps;
    const double yy = y + amp * std::sin((x - x0) / period * 2 * kPi);
    if (i == 0)
      cairo_move_to(cr, x, yy);
    else
      cairo_line_to(cr, x, yy);
  }
}

// Small five-petalled rose.
inline void Rose(cairo_t* cr, double cx, double cy, double r, Rgb petal) {
  for (int i = 0; i < 5; ++i) {
    const double a = -kPi / 2 + i * 2 * kPi / 5;
    Circle(cr, cx + r * 0.5 * std::cos(a), cy + r * 0.5 * std::sin(a), r * 0.5);
  }
  SetColor(cr, petal);
  cairo_fill_preserve(cr);
  SetColor(cr, pal::GoldDeep);
  cairo_set_line_width(cr, kThin * 0.8);
  cairo_stroke(cr);
  Circle(cr, cx, cy, r * 0.28);
  GoldBody(cr);
}

// Upright key along +x from its bow at the origin, length len.
inline void Key(cairo_t* cr, double len, Rgb metal) {
  const double bow = len * 0.16;
  Circle(cr, bow, 0, bow);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, bow, 0, bow * 0.5, 0, -2 * kPi);
  cairo_rectangle(cr, bow * 1.9, -len * 0.028, len - bow * 1.9, len * 0.056);
  cairo_rectangle(cr, len * 0.78, len * 0.028, len * 0.07, len * 0.12);
  cairo_rectangle(cr, len * 0.9, len * 0.028, len * 0.07, len * 0.16);
  SetColor(cr, metal);
  cairo_fill_preserve(cr);
  SetColor(cr, pal::GoldDeep);
  cairo_set_line_width(cr, kThin);
  cairo_stroke(cr);
}

}  // namespace art::kit
