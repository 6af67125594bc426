// XII: a figure hanging by one foot from a living tau cross, legs crossed
// in a four, head haloed.
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {
namespace {

// Limb drawn as a gold outline with a dark core.
void Limb(cairo_t* cr) {
  cairo_path_t* path = cairo_copy_path(cr);
  kit::GoldLine(cr, 0.13);
  cairo_append_path(cr, path);
  SetColor(cr, pal::Indigo);
  cairo_set_line_width(cr, 0.075);
  cairo_stroke(cr);
  cairo_path_destroy(path);
}

}  // namespace

void HangedMan(cairo_t* cr) {
  using namespace kit;
  // Tau of living wood
  cairo_rectangle(cr, -0.85, -1.12, 1.7, 0.15);
  DarkBody(cr);
  for (double x : {-0.85, 0.7}) {
    cairo_rectangle(cr, x, -0.97, 0.15, 2.2);
    DarkBody(cr);
  }
  for (double y : {-0.5, 0.2, 0.8})
    for (double x : {-0.7, 0.7}) {
      Leaf(cr, x, y, x + (x < 0 ? 0.18 : -0.18), y - 0.1, 0.05);
      GoldBody(cr);
    }
  Segment(cr, 0, -0.97, 0, -0.78);
  GoldLine(cr, kThin * 1.5);

  // Halo
  Glow(cr, 0, 0.72, 0.6, pal::GoldPale, 0.55);
  Rays(cr, 0, 0.72, 0.24, 0.38, 18, kThin, 0.8);

  // Bent leg behind, straight leg, body, arms folded behind
  cairo_move_to(cr, 0.0, -0.05);
  cairo_line_to(cr, 0.32, -0.38);
  cairo_line_to(cr, 0.02, -0.52);
  Limb(cr);
  cairo_move_to(cr, 0.0, -0.76);
  cairo_line_to(cr, 0.0, -0.05);
  Limb(cr);
  Polygon(cr, {{-0.19, 0.48}, {-0.14, -0.08}, {0.14, -0.08}, {0.19, 0.48}});
  DarkBody(cr);
  cairo_move_to(cr, -0.19, 0.44);
  cairo_line_to(cr, -0.33, 0.18);
  cairo_line_to(cr, -0.05, 0.1);
  cairo_move_to(cr, 0.19, 0.44);
  cairo_line_to(cr, 0.33, 0.18);
  cairo_line_to(cr, 0.05, 0.1);
  GoldLine(cr, 0.05);
  Circle(cr, 0, 0.66, 0.15);
  GoldBody(cr);
  Circle(cr, 0, 0.72, 0.22);
  GoldLine(cr, kThin);
  Circle(cr, 0.0, -0.8, 0.05);
  GoldBody(cr);
}

}  // namespace art::emblem
