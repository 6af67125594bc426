// XX: a trumpet with its cross-marked banner sounding from the clouds,
// three figures rising below with arms raised.
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {

void Judgement(cairo_t* cr) {
  using namespace kit;
  Glow(cr, 0, -0.9, 1.1, pal::GoldPale, 0.35);
  Rays(cr, 0, -1.05, 0.45, 1.3, 21, kThin * 0.7, 0.35, kPi / 21);

  // Clouds the call comes from
  for (int i = 0; i < 7; ++i) {
    const double x = -1.05 + i * 0.35, y = -1.12 + (i % 2) * 0.07;
    Circle(cr, x, y, 0.2 + (i % 3) * 0.03);
  }
  // The overlapping circles are filled as a single path, so the faint tint does not build up where
  // they meet.
  SetColor(cr, pal::Moonlight, 0.16);
  cairo_fill(cr);
  for (int i = 0; i < 7; ++i) {
    // These formulas must match the loop above, or the gold edges will drift off the filled
    // clouds.
    const double x = -1.05 + i * 0.35, y = -1.12 + (i % 2) * 0.07, r = 0.2 + (i % 3) * 0.03;
    // Without a new sub-path, cairo_arc would draw a line from the end of the previous arc to the
    // start of this one.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0.15 * kPi, 0.85 * kPi);
  }
  GoldLine(cr, kThin, 0.8);

  // Banner hanging from the trumpet, its top edge along the tube
  const double bx = -0.5, by = -0.74, slope = std::tan(0.62);
  cairo_save(cr);
  cairo_move_to(cr, bx, by);
  cairo_line_to(cr, bx + 0.42, by + 0.42 * slope);
  cairo_line_to(cr, bx + 0.42, by + 0.42 * slope + 0.55);
  cairo_line_to(cr, bx + 0.21, by + 0.21 * slope + 0.42);
  cairo_line_to(cr, bx, by + 0.55);
  cairo_close_path(cr);
  SetColor(cr, pal::Moonlight, 0.95);
  cairo_fill_preserve(cr);
  // cairo_clip consumes the current path, so a copy is taken first for the outline.
  cairo_path_t* outline = cairo_copy_path(cr);
  cairo_clip(cr);
  const double mx = bx + 0.21, my = by + 0.21 * slope + 0.2;
  Segment(cr, mx, my - 0.2, mx, my + 0.2);
  Segment(cr, mx - 0.15, my - 0.04, mx + 0.15, my - 0.04);
  Tint(cr, FromHex(0x9a3a5a), 1.0, 0.06);
  // Dropping the clip here lets the outline's full width show and leaves the trumpet uncut.
  cairo_restore(cr);
  cairo_append_path(cr, outline);
  // The copy belongs to this function, and it can be freed at once because appending has already
  // added its points to the current path.
  cairo_path_destroy(outline);
  GoldLine(cr, kThin);

  // Trumpet, in a frame along its axis
  cairo_save(cr);
  cairo_translate(cr, -0.8, -0.95);
  cairo_rotate(cr, 0.62);
  const double len = 1.35;
  cairo_rectangle(cr, 0, -0.03, len - 0.4, 0.06);
  GoldBody(cr);
  // The bell starts 0.05 before the tube ends, so the two overlap without a gap.
  cairo_move_to(cr, len - 0.45, -0.03);
  cairo_curve_to(cr, len - 0.15, -0.04, len - 0.05, -0.12, len, -0.22);
  cairo_line_to(cr, len, 0.22);
  cairo_curve_to(cr, len - 0.05, 0.12, len - 0.15, 0.04, len - 0.45, 0.03);
  cairo_close_path(cr);
  GoldBody(cr);
  Ellipse(cr, len, 0, 0.045, 0.22);
  DarkBody(cr, kThin);
  Circle(cr, 0.02, 0, 0.05);
  GoldBody(cr);
  cairo_restore(cr);

  // Rising figures
  for (int i = 0; i < 3; ++i) {
    const double x = -0.6 + i * 0.6, s = i == 1 ? 1.0 : 0.85;
    const double y = 0.55 + (i == 1 ? -0.05 : 0.05);
    Circle(cr, x, y, 0.08 * s);
    DarkBody(cr, kThin);
    cairo_move_to(cr, x - 0.22 * s, y - 0.15 * s);
    cairo_line_to(cr, x - 0.1 * s, y + 0.14 * s);
    cairo_line_to(cr, x, y + 0.1 * s);
    cairo_line_to(cr, x + 0.1 * s, y + 0.14 * s);
    cairo_line_to(cr, x + 0.22 * s, y - 0.15 * s);
    GoldLine(cr, 0.04);
    Polygon(cr, {{x - 0.1 * s, y + 0.13 * s},
                 {x + 0.1 * s, y + 0.13 * s},
                 {x + 0.13 * s, y + 0.5 * s},
                 {x - 0.13 * s, y + 0.5 * s}});
    DarkBody(cr, kThin * 1.2);
    // Open tomb
    cairo_rectangle(cr, x - 0.25, 0.95, 0.5, 0.18);
    GoldBody(cr);
  }
  Wave(cr, -1.0, 1.0, 1.2, 0.02, 0.3);
  Tint(cr, pal::Moonlight, 0.5, kThin);
}

}  // namespace art::emblem
