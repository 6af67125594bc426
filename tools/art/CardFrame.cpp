/*
 * Draws the surround that card faces share, in card coordinates. Ground paints everything within
 * the current clip, so DrawCardFace clips to CardOutline and calls it first, then Border, the
 * card's content and FootBand. The two windows share WindowFill, which consumes the path it is
 * given, so each builds its outline again for the gold strokes.
 */
#include "CardFrame.h"

#include "Deck.h"
#include "Paint.h"
#include "Shapes.h"

namespace art::frame {
namespace {

constexpr double W = deck::kCardWidth, H = deck::kCardHeight;

// Fills and consumes the current window path with a deeper sky.
void WindowFill(cairo_t* cr, Rng& rng) {
  cairo_save(cr);
  // Clipping keeps the path for the fill below; clearing it afterwards stops Starfield's shapes
  // from joining the window's outline. The stars stay inside the window because the clip lasts
  // until the restore.
  cairo_clip_preserve(cr);
  cairo_pattern_t* p =
      cairo_pattern_create_radial(W / 2, kWinY + kWinH * 0.5, 10, W / 2, kWinY + kWinH * 0.5, kWinH * 0.62);
  AddStop(p, 0.0, pal::Plum, 0.38);
  AddStop(p, 0.6, pal::Indigo, 0.3);
  AddStop(p, 1.0, pal::Night, 0.75);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_new_path(cr);
  Starfield(cr, rng, kWinX, kWinY, kWinW, kWinH, 40, 0.55, 1.1);
  cairo_restore(cr);
}

}  // namespace

void CardOutline(cairo_t* cr) { RoundedRect(cr, 0, 0, W, H, deck::kCornerRadius); }

void Ground(cairo_t* cr, Rng& rng) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, H);
  AddStop(p, 0.0, pal::Night);
  AddStop(p, 0.55, Mix(pal::Indigo, pal::Violet, 0.5));
  AddStop(p, 1.0, pal::Violet);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  // Faint dotted weave, like a printed card stock.
  SetColor(cr, pal::GoldPale, 0.05);
  // Odd rows start at 6 and even ones at 12, half a step apart: y = 12 is row 1, y = 24 is row 2.
  // The dots share one path and one fill.
  for (double y = 12; y < H; y += 12)
    for (double x = (static_cast<int>(y / 12) % 2) ? 6 : 12; x < W; x += 12) Circle(cr, x, y, 0.7);
  cairo_fill(cr);
  Starfield(cr, rng, 0, 0, W, H, 30, 0.4, 0.9);
}

void Border(cairo_t* cr) {
  RoundedRect(cr, 9, 9, W - 18, H - 18, 15);
  StrokeGold(cr, 2.4);
  RoundedRect(cr, 15, 15, W - 30, H - 30, 10);
  StrokeGold(cr, 1.0, 0.75);
  for (double x : {24.0, W - 24}) {
    for (double y : {24.0, H - 24}) {
      SetColor(cr, pal::GoldPale, 0.95);
      Star(cr, x, y, 6.5, 1.4, 4);
      cairo_fill(cr);
    }
  }
  // Small diamonds at the middle of each long side
  for (double x : {12.0, W - 12}) {
    Diamond(cr, x, H / 2, 3.2, 7);
    FillGold(cr);
  }
}

void Cartouche(cairo_t* cr, double halfWidth) {
  const double cy = kCartoucheY, h = 19;
  // With W = 360 the left rule runs from 36 to 172 - halfWidth, so halfWidth has to stay below 136
  // or the rules turn back on themselves. A value of 60 puts the plate at 120 to 240.
  Segment(cr, 36, cy, W / 2 - halfWidth - 8, cy);
  Segment(cr, W / 2 + halfWidth + 8, cy, W - 36, cy);
  StrokeGold(cr, 1.0, 0.7);
  for (double x : {36.0, W - 36}) {
    Diamond(cr, x, cy, 4, 4);
    FillGold(cr);
  }
  RoundedRect(cr, W / 2 - halfWidth, cy - h, 2 * halfWidth, 2 * h, h);
  FillNight(cr, 0.9);
  StrokeGold(cr, 1.8);
  RoundedRect(cr, W / 2 - halfWidth + 4, cy - h + 4, 2 * halfWidth - 8, 2 * h - 8, h - 4);
  StrokeGold(cr, 0.8, 0.5);
}

void FootBand(cairo_t* cr) {
  const double cy = kFootY;
  // The rules stop 26 units short of the middle to leave room for the moon, while the dots and
  // stars sit on them.
  Segment(cr, 40, cy, W / 2 - 26, cy);
  Segment(cr, W / 2 + 26, cy, W - 40, cy);
  StrokeGold(cr, 1.0, 0.7);
  for (double dx : {-70.0, -100.0, 70.0, 100.0}) {
    Circle(cr, W / 2 + dx, cy, 2.0);
    FillGold(cr);
  }
  for (double dx : {-42.0, 42.0}) {
    Star(cr, W / 2 + dx, cy, 5.5, 1.3, 4);
    FillGold(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, W / 2, cy);
  cairo_rotate(cr, -kPi / 2);
  Crescent(cr, 0, 0, 12, 0.45, 0.85);
  cairo_restore(cr);
  FillGold(cr);
}

void ArchWindow(cairo_t* cr, Rng& rng) {
  // The art:: prefix is needed: inside this namespace the plain name finds the two-argument
  // function, which hides the path builder.
  art::ArchWindow(cr, kWinX, kWinY, kWinW, kWinH);
  WindowFill(cr, rng);
  art::ArchWindow(cr, kWinX, kWinY, kWinW, kWinH);
  StrokeGold(cr, 1.8);
  art::ArchWindow(cr, kWinX + 5, kWinY + 5, kWinW - 10, kWinH - 10);
  StrokeGold(cr, 0.8, 0.45);
  // Keystone
  Diamond(cr, W / 2, kWinY, 6, 8);
  FillGold(cr);
}

void PipWindow(cairo_t* cr, Rng& rng) {
  NotchedRect(cr, kWinX, kWinY, kWinW, kWinH, 16);
  WindowFill(cr, rng);
  NotchedRect(cr, kWinX, kWinY, kWinW, kWinH, 16);
  StrokeGold(cr, 1.8);
  NotchedRect(cr, kWinX + 5, kWinY + 5, kWinW - 10, kWinH - 10, 14);
  StrokeGold(cr, 0.8, 0.45);
}

}  // namespace art::frame
