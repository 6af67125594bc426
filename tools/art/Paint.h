// Fill and stroke helpers for the engraved-gold look used everywhere.
#pragma once

#include "Palette.h"
#include "Random.h"

#include <cairo.h>

namespace art {

// Metallic gold running diagonally across the given box.
void SetGold(cairo_t* cr, double x0, double y0, double x1, double y1, double alpha = 1.0);

// Fill / stroke the current path in metallic gold sized to the path itself.
void FillGold(cairo_t* cr, double alpha = 1.0, bool preserve = false);
void StrokeGold(cairo_t* cr, double width, double alpha = 1.0, bool preserve = false);

// Solid dark fill that keeps the path, so a gold outline can follow.
void FillNight(cairo_t* cr, double alpha = 0.92);

// Dark body with a gold outline: the basic engraved shape.
void Engrave(cairo_t* cr, double width, double fillAlpha = 0.92);

// Soft radial light.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);

// Four-pointed twinkle.
void Sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);

// Scattered faint stars inside the box.
void Starfield(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int count, double maxAlpha,
               double maxRadius = 1.3);

// Horizontal metallic shading for round bodies (staffs, stems, bowls):
// dark rims with a highlight left of centre.
void SetGoldCylinder(cairo_t* cr, double x0, double x1, double alpha = 1.0);

// Same shading in pale moonlit steel, for blades.
void SetSteelCylinder(cairo_t* cr, double x0, double x1, double alpha = 1.0);

// Length in user space of one device pixel, so hairlines stay crisp at any scale.
double Pixel(cairo_t* cr);

}  // namespace art
