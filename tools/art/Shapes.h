// Path builders. They only add to the current path; callers decide how to
// fill or stroke, so one outline can serve both the dark fill and the gold line.
#pragma once

#include <cairo.h>

#include <initializer_list>
#include <utility>

namespace art {

inline constexpr double kPi = 3.14159265358979323846;

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Circle(cairo_t* cr, double cx, double cy, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts);
void Segment(cairo_t* cr, double x0, double y0, double x1, double y1);

// n-pointed star alternating between the outer and inner radius.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = -kPi / 2);

// Five-pointed star drawn as a single crossing line (a pentagram).
void Pentagram(cairo_t* cr, double cx, double cy, double r, double rotation = -kPi / 2);

// Crescent of a disc of radius r bitten by a disc of radius r*biteScale
// shifted right by r*biteShift. Horns point to +x; rotate the context to turn it.
void Crescent(cairo_t* cr, double cx, double cy, double r, double biteShift = 0.45, double biteScale = 0.88);

// Heart whose bounding box is about 2s wide, centred on (cx, cy).
void Heart(cairo_t* cr, double cx, double cy, double s);

// Lemniscate of Bernoulli with half-width a.
void Lemniscate(cairo_t* cr, double cx, double cy, double a);

// Rectangle whose top is a semicircle spanning the full width.
void ArchWindow(cairo_t* cr, double x, double y, double w, double h);

// Rectangle with concave quarter-circle notches at the corners.
void NotchedRect(cairo_t* cr, double x, double y, double w, double h, double notch);

// Rhombus.
void Diamond(cairo_t* cr, double cx, double cy, double rx, double ry);

// Leaf shape from base (x0,y0) to tip (x1,y1) with the given half-width.
void Leaf(cairo_t* cr, double x0, double y0, double x1, double y1, double width);

}  // namespace art
