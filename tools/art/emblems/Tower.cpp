// XVI: lightning striking a tower, its crown thrown off, sparks falling.
#include "../Symbols.h"
#include "EmblemKit.h"
#include "Emblems.h"

#include <tuple>
#include <utility>

namespace art::emblem {

void Tower(cairo_t* cr) {
  using namespace kit;
  Glow(cr, -0.4, -0.8, 0.9, pal::GoldPale, 0.25);

  // Rock and tower
  cairo_move_to(cr, -0.8, 1.25);
  cairo_curve_to(cr, -0.7, 1.0, -0.5, 0.95, -0.45, 0.95);
  cairo_line_to(cr, 0.45, 0.95);
  cairo_curve_to(cr, 0.55, 0.95, 0.7, 1.0, 0.8, 1.25);
  cairo_close_path(cr);
  DarkBody(cr, kThin * 1.4);
  // The foot reaches 0.96, slightly past the rock's top at 0.95, so no gap shows.
  Polygon(cr, {{-0.3, -0.55}, {0.3, -0.55}, {0.4, 0.96}, {-0.4, 0.96}});
  DarkBody(cr);
  for (int row = 0; row < 7; ++row) {
    const double y = -0.35 + row * 0.2;
    // The half-length grows from 0.32 to 0.392 over the seven rows to follow the widening walls.
    Segment(cr, -0.32 - row * 0.012, y, 0.32 + row * 0.012, y);
  }
  GoldLine(cr, kThin * 0.6, 0.35);
  // Battlements
  cairo_rectangle(cr, -0.38, -0.7, 0.76, 0.16);
  DarkBody(cr);
  // The last block starts at 0.28 and ends at 0.38, flush with the parapet's right edge.
  for (int k = 0; k < 4; ++k) cairo_rectangle(cr, -0.38 + k * 0.22, -0.82, 0.1, 0.12);
  DarkBody(cr, kThin * 1.2);

  // Lit windows and door
  for (const auto& [x, y] : {std::pair{-0.12, -0.25}, std::pair{0.12, -0.25}, std::pair{0.0, 0.2}}) {
    ArchWindow(cr, x - 0.06, y, 0.12, 0.2);
    FillGold(cr);
  }
  // The door's top at 0.65 plus its height of 0.31 meets the tower's foot at 0.96.
  ArchWindow(cr, -0.1, 0.65, 0.2, 0.31);
  FillGold(cr);

  // Falling crown
  cairo_save(cr);
  // Moving first and drawing at the origin makes the crown tilt about its own position rather than
  // about the centre of the card.
  cairo_translate(cr, 0.52, -0.98);
  cairo_rotate(cr, 0.55);
  DrawQueenCrown(cr, 0, 0, 0.5);
  cairo_restore(cr);

  // Lightning
  Glow(cr, -0.4, -0.95, 0.7, pal::StarWhite, 0.45);
  // The first six points run down one edge to the tip at (0.05, -0.55), level with the top of the
  // tower wall, and the other four return up the opposite edge.
  Polygon(cr, {{-1.1, -1.45},
               {-0.52, -1.1},
               {-0.66, -1.03},
               {-0.14, -0.78},
               {-0.3, -0.74},
               {0.05, -0.55},
               {-0.52, -0.8},
               {-0.38, -0.86},
               {-0.9, -1.1},
               {-0.76, -1.16}});
  SetColor(cr, pal::StarWhite);
  cairo_fill_preserve(cr);
  GoldLine(cr, kThin * 0.8);

  // Flames and sparks
  for (const auto& [x, y, s] :
       {std::tuple{-0.5, -0.2, 1.0}, std::tuple{0.55, -0.05, 0.8}, std::tuple{-0.6, 0.45, 0.9},
        std::tuple{0.62, 0.55, 1.0}, std::tuple{-0.85, 0.1, 0.7}, std::tuple{0.85, 0.2, 0.75}}) {
    // Each spark is a closed drop with its point upward. The scale s sets its size: the height is
    // 0.18 * s, so 0.7 gives 0.126.
    cairo_move_to(cr, x, y - 0.1 * s);
    cairo_curve_to(cr, x + 0.07 * s, y, x + 0.05 * s, y + 0.07 * s, x, y + 0.08 * s);
    cairo_curve_to(cr, x - 0.05 * s, y + 0.07 * s, x - 0.07 * s, y, x, y - 0.1 * s);
    cairo_close_path(cr);
    FillGold(cr);
  }
}

}  // namespace art::emblem
