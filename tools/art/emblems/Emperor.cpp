// IV: a stone throne with ram's-horn scrolls and an ankh sceptre.
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {
namespace {

// Draws one horn as a spiral that winds inward for 1.6 turns. The point (cx, cy) is where the
// outer end starts; the centre of the spiral lies 0.24 below it. The sign of side picks the
// winding direction, which makes the two horns mirror images.
void RamHorn(cairo_t* cr, double cx, double cy, double side) {
  const int steps = 80;
  for (int i = 0; i <= steps; ++i) {
    const double t = i * 3.2 * kPi / steps;
    // The radius shrinks from 0.24 to about 0.038 at the last step, where t is 3.2 pi. Dividing by
    // 3.8 pi rather than 3.2 pi keeps it from reaching zero.
    const double r = 0.24 * (1 - t / (3.8 * kPi));
    const double a = side > 0 ? -kPi / 2 + t : -kPi / 2 - t;
    const double x = cx + side * 0.0 + r * std::cos(a), y = cy + 0.24 + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  kit::GoldLine(cr, 0.055);
}

}  // namespace

void Emperor(cairo_t* cr) {
  using namespace kit;
  // Mountains behind the throne
  Polygon(cr, {{-1.1, 0.0},
               {-0.8, -0.7},
               {-0.55, -0.35},
               {-0.3, -0.95},
               {0.0, -0.5},
               {0.3, -0.95},
               {0.55, -0.35},
               {0.8, -0.7},
               {1.1, 0.0}});
  SetColor(cr, pal::Plum, 0.3);
  // The path is kept so that the same ridge can be outlined next.
  cairo_fill_preserve(cr);
  GoldLine(cr, kThin, 0.3);

  // Throne back, seat and plinth
  cairo_rectangle(cr, -0.62, -0.65, 1.24, 1.15);
  DarkBody(cr);
  cairo_rectangle(cr, -0.52, -0.55, 1.04, 0.95);
  GoldLine(cr, kThin, 0.7);
  RoundedRect(cr, -0.8, 0.48, 1.6, 0.18, 0.04);
  GoldBody(cr);
  cairo_rectangle(cr, -0.7, 0.66, 1.4, 0.5);
  DarkBody(cr);
  for (double x : {-0.35, 0.0, 0.35}) {
    cairo_rectangle(cr, x - 0.12, 0.76, 0.24, 0.3);
    GoldLine(cr, kThin, 0.7);
  }

  // Starting at y -0.9 puts each spiral's centre at -0.66, almost level with the top corners of
  // the throne back.
  RamHorn(cr, -0.62, -0.9, -1);
  RamHorn(cr, 0.62, -0.9, 1);

  // Ankh
  Glow(cr, 0, -0.12, 0.5, pal::GoldPale, 0.25);
  Ellipse(cr, 0, -0.33, 0.13, 0.17);
  GoldLine(cr, 0.065);
  Segment(cr, 0, -0.15, 0, 0.36);
  Segment(cr, -0.22, -0.08, 0.22, -0.08);
  GoldLine(cr, 0.075);

  // Orb of rule on the top rail
  Circle(cr, 0, -0.82, 0.13);
  GoldBody(cr);
  Segment(cr, -0.13, -0.82, 0.13, -0.82);
  Segment(cr, 0, -0.95, 0, -0.69);
  Tint(cr, pal::GoldDeep, 1.0, kThin);
  Segment(cr, 0, -0.95, 0, -1.12);
  Segment(cr, -0.07, -1.05, 0.07, -1.05);
  GoldLine(cr, 0.035);
}

}  // namespace art::emblem
