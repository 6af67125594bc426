// IV: a stone throne with ram's-horn scrolls and an ankh sceptre.
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {
namespace {

void ramHorn(cairo_t* cr, double cx, double cy, double side) {
  const int steps = 80;
  for (int i = 0; i <= steps; ++i) {
    const double t = i * 3.2 * kPi / steps;
    const double r = 0.24 * (1 - t / (3.8 * kPi));
    const double a = side > 0 ? -kPi / 2 + t : -kPi / 2 - t;
    const double x = cx + side * 0.0 + r * std::cos(a), y = cy + 0.24 + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  kit::goldLine(cr, 0.055);
}

}  // namespace

void emperor(cairo_t* cr) {
  using namespace kit;
  // Mountains behind the throne
  polygon(cr, {{-1.1, 0.0},
               {-0.8, -0.7},
               {-0.55, -0.35},
               {-0.3, -0.95},
               {0.0, -0.5},
               {0.3, -0.95},
               {0.55, -0.35},
               {0.8, -0.7},
               {1.1, 0.0}});
  setColor(cr, pal::Plum, 0.3);
  cairo_fill_preserve(cr);
  goldLine(cr, kThin, 0.3);

  // Throne back, seat and plinth
  cairo_rectangle(cr, -0.62, -0.65, 1.24, 1.15);
  darkBody(cr);
  cairo_rectangle(cr, -0.52, -0.55, 1.04, 0.95);
  goldLine(cr, kThin, 0.7);
  roundedRect(cr, -0.8, 0.48, 1.6, 0.18, 0.04);
  goldBody(cr);
  cairo_rectangle(cr, -0.7, 0.66, 1.4, 0.5);
  darkBody(cr);
  for (double x : {-0.35, 0.0, 0.35}) {
    cairo_rectangle(cr, x - 0.12, 0.76, 0.24, 0.3);
    goldLine(cr, kThin, 0.7);
  }

  ramHorn(cr, -0.62, -0.9, -1);
  ramHorn(cr, 0.62, -0.9, 1);

  // Ankh
  glow(cr, 0, -0.12, 0.5, pal::GoldPale, 0.25);
  ellipse(cr, 0, -0.33, 0.13, 0.17);
  goldLine(cr, 0.065);
  segment(cr, 0, -0.15, 0, 0.36);
  segment(cr, -0.22, -0.08, 0.22, -0.08);
  goldLine(cr, 0.075);

  // Orb of rule on the top rail
  circle(cr, 0, -0.82, 0.13);
  goldBody(cr);
  segment(cr, -0.13, -0.82, 0.13, -0.82);
  segment(cr, 0, -0.95, 0, -0.69);
  tint(cr, pal::GoldDeep, 1.0, kThin);
  segment(cr, 0, -0.95, 0, -1.12);
  segment(cr, -0.07, -1.05, 0.07, -1.05);
  goldLine(cr, 0.035);
}

}  // namespace art::emblem
