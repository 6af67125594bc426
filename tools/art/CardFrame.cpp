#include "CardFrame.h"

#include "Deck.h"
#include "Paint.h"
#include "Shapes.h"

namespace art::frame {
namespace {

constexpr double W = deck::kCardWidth, H = deck::kCardHeight;

// Fills and consumes the current window path with a deeper sky.
void windowFill(cairo_t* cr, Rng& rng) {
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_pattern_t* p =
      cairo_pattern_create_radial(W / 2, kWinY + kWinH * 0.5, 10, W / 2, kWinY + kWinH * 0.5, kWinH * 0.62);
  addStop(p, 0.0, pal::Plum, 0.38);
  addStop(p, 0.6, pal::Indigo, 0.3);
  addStop(p, 1.0, pal::Night, 0.75);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_new_path(cr);
  starfield(cr, rng, kWinX, kWinY, kWinW, kWinH, 40, 0.55, 1.1);
  cairo_restore(cr);
}

}  // namespace

void cardOutline(cairo_t* cr) { roundedRect(cr, 0, 0, W, H, deck::kCornerRadius); }

void ground(cairo_t* cr, Rng& rng) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, H);
  addStop(p, 0.0, pal::Night);
  addStop(p, 0.55, mix(pal::Indigo, pal::Violet, 0.5));
  addStop(p, 1.0, pal::Violet);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  // Faint dotted weave, like a printed card stock.
  setColor(cr, pal::GoldPale, 0.05);
  for (double y = 12; y < H; y += 12)
    for (double x = (static_cast<int>(y / 12) % 2) ? 6 : 12; x < W; x += 12) circle(cr, x, y, 0.7);
  cairo_fill(cr);
  starfield(cr, rng, 0, 0, W, H, 30, 0.4, 0.9);
}

void border(cairo_t* cr) {
  roundedRect(cr, 9, 9, W - 18, H - 18, 15);
  strokeGold(cr, 2.4);
  roundedRect(cr, 15, 15, W - 30, H - 30, 10);
  strokeGold(cr, 1.0, 0.75);
  for (double x : {24.0, W - 24}) {
    for (double y : {24.0, H - 24}) {
      setColor(cr, pal::GoldPale, 0.95);
      star(cr, x, y, 6.5, 1.4, 4);
      cairo_fill(cr);
    }
  }
  // Small diamonds at the middle of each long side
  for (double x : {12.0, W - 12}) {
    diamond(cr, x, H / 2, 3.2, 7);
    fillGold(cr);
  }
}

void cartouche(cairo_t* cr, double halfWidth) {
  const double cy = kCartoucheY, h = 19;
  segment(cr, 36, cy, W / 2 - halfWidth - 8, cy);
  segment(cr, W / 2 + halfWidth + 8, cy, W - 36, cy);
  strokeGold(cr, 1.0, 0.7);
  for (double x : {36.0, W - 36}) {
    diamond(cr, x, cy, 4, 4);
    fillGold(cr);
  }
  roundedRect(cr, W / 2 - halfWidth, cy - h, 2 * halfWidth, 2 * h, h);
  fillNight(cr, 0.9);
  strokeGold(cr, 1.8);
  roundedRect(cr, W / 2 - halfWidth + 4, cy - h + 4, 2 * halfWidth - 8, 2 * h - 8, h - 4);
  strokeGold(cr, 0.8, 0.5);
}

void footBand(cairo_t* cr) {
  const double cy = kFootY;
  segment(cr, 40, cy, W / 2 - 26, cy);
  segment(cr, W / 2 + 26, cy, W - 40, cy);
  strokeGold(cr, 1.0, 0.7);
  for (double dx : {-70.0, -100.0, 70.0, 100.0}) {
    circle(cr, W / 2 + dx, cy, 2.0);
    fillGold(cr);
  }
  for (double dx : {-42.0, 42.0}) {
    star(cr, W / 2 + dx, cy, 5.5, 1.3, 4);
    fillGold(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, W / 2, cy);
  cairo_rotate(cr, -kPi / 2);
  crescent(cr, 0, 0, 12, 0.45, 0.85);
  cairo_restore(cr);
  fillGold(cr);
}

void archWindow(cairo_t* cr, Rng& rng) {
  art::archWindow(cr, kWinX, kWinY, kWinW, kWinH);
  windowFill(cr, rng);
  art::archWindow(cr, kWinX, kWinY, kWinW, kWinH);
  strokeGold(cr, 1.8);
  art::archWindow(cr, kWinX + 5, kWinY + 5, kWinW - 10, kWinH - 10);
  strokeGold(cr, 0.8, 0.45);
  // Keystone
  diamond(cr, W / 2, kWinY, 6, 8);
  fillGold(cr);
}

void pipWindow(cairo_t* cr, Rng& rng) {
  notchedRect(cr, kWinX, kWinY, kWinW, kWinH, 16);
  windowFill(cr, rng);
  notchedRect(cr, kWinX, kWinY, kWinW, kWinH, 16);
  strokeGold(cr, 1.8);
  notchedRect(cr, kWinX + 5, kWinY + 5, kWinW - 10, kWinH - 10, 14);
  strokeGold(cr, 0.8, 0.45);
}

}  // namespace art::frame
