// XV: the horned, inverted pentagram with chains hanging loose.
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {
namespace {

// Requires a positive link count. With the eight links used below, spacing is about 0.11 and each
// link about 0.15 long, so neighbours overlap; odd links are thin, as if seen edge-on.
void Chain(cairo_t* cr, double x0, double y0, double x1, double y1, int links) {
  const double dx = (x1 - x0) / links, dy = (y1 - y0) / links;
  const double a = std::atan2(dy, dx);
  for (int i = 0; i < links; ++i) {
    cairo_save(cr);
    cairo_translate(cr, x0 + dx * (i + 0.5), y0 + dy * (i + 0.5));
    cairo_rotate(cr, a);
    if (i % 2 == 0)
      Ellipse(cr, 0, 0, std::hypot(dx, dy) * 0.68, 0.045);
    else
      Ellipse(cr, 0, 0, std::hypot(dx, dy) * 0.68, 0.012);
    // The path survives the restore, so the link keeps its angle while the stroke is made in
    // unrotated space.
    cairo_restore(cr);
    kit::GoldLine(cr, kit::kThin * 1.2);
  }
}

}  // namespace

void Devil(cairo_t* cr) {
  using namespace kit;
  Glow(cr, 0, -0.1, 1.0, FromHex(0x7a2a5a), 0.55);

  // Horns
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, side * 0.26, -0.6);
    cairo_curve_to(cr, side * 0.5, -0.8, side * 0.72, -0.95, side * 0.82, -1.22);
    cairo_curve_to(cr, side * 0.9, -0.9, side * 0.72, -0.62, side * 0.5, -0.42);
    cairo_close_path(cr);
    GoldBody(cr);
  }
  Chain(cr, -0.36, 0.38, -0.62, 1.22, 8);
  Chain(cr, 0.36, 0.38, 0.62, 1.22, 8);

  // Covers the horn roots and the first chain links, which were drawn earlier for that reason.
  Circle(cr, 0, -0.1, 0.62);
  DarkBody(cr, 0.045);
  Circle(cr, 0, -0.1, 0.54);
  GoldLine(cr, kThin);
  // A positive quarter turn points down because y grows downwards, putting the lowest tip at y =
  // 0.42.
  Pentagram(cr, 0, -0.1, 0.52, kPi / 2);
  GoldLine(cr, 0.035);
  // Inverted torch flame below the lowest point
  cairo_move_to(cr, 0, 0.72);
  cairo_curve_to(cr, 0.12, 0.85, 0.1, 0.98, 0, 1.12);
  cairo_curve_to(cr, -0.1, 0.98, -0.12, 0.85, 0, 0.72);
  cairo_close_path(cr);
  GoldBody(cr);
  // Rings the chains hang from
  for (double side : {-1.0, 1.0}) {
    Circle(cr, side * 0.36, 0.4, 0.06);
    GoldLine(cr, kThin * 1.6);
  }
}

}  // namespace art::emblem
