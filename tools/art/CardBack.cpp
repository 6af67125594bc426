// Card back: a lattice of stars around a sun-and-moon rosette, mirrored
// on both axes so a card reads the same either way up and leaks no hint.
#include "CardArt.h"

#include "CardFrame.h"
#include "Deck.h"
#include "Paint.h"
#include "Shapes.h"

#include <cmath>

namespace art {
namespace {

constexpr double W = deck::kCardWidth, H = deck::kCardHeight;
constexpr double kCx = W / 2, kCy = H / 2;

void Lattice(cairo_t* cr) {
  // Diagonals through the card centre, so the lattice mirrors exactly.
  constexpr double step = 30, half = step / 2;
  // Lines of one direction are 30 apart along x, so the two directions cross on a grid of 15
  // units, at the points where a + b is even.
  cairo_save(cr);
  RoundedRect(cr, 22, 22, W - 44, H - 44, 8);
  cairo_clip(cr);
  // Each k gives two 45 degree lines crossing at (kCx + 30k, kCy). The range goes well past the
  // card and the clip trims the rest. The lines form one path, so a single translucent stroke
  // keeps the crossings from showing brighter.
  for (int k = -40; k <= 40; ++k) {
    const double d = k * step;
    Segment(cr, kCx + d - kCy, 0, kCx + d + (H - kCy), H);
    Segment(cr, kCx + d + kCy, 0, kCx + d - (H - kCy), H);
  }
  StrokeGold(cr, 0.7, 0.16);
  // Small stars where the diagonals cross
  for (int a = -14; a <= 14; ++a)
    for (int b = -22; b <= 22; ++b)
      if ((a + b) % 2 == 0) Star(cr, kCx + a * half, kCy + b * half, 2.6, 0.8, 4);
  SetColor(cr, pal::GoldPale, 0.32);
  cairo_fill(cr);
  cairo_restore(cr);
}

void Rosette(cairo_t* cr) {
  Glow(cr, kCx, kCy, 170, pal::Plum, 0.85);
  Circle(cr, kCx, kCy, 124);
  FillNight(cr, 0.95);
  StrokeGold(cr, 2.4);
  Circle(cr, kCx, kCy, 116);
  StrokeGold(cr, 0.9, 0.6);
  for (int i = 0; i < 36; ++i) {
    const double a = i * 2 * kPi / 36;
    Circle(cr, kCx + 108 * std::cos(a), kCy + 108 * std::sin(a), 1.8);
  }
  FillGold(cr);
  // Twelve overlapping circles: the flower of the night
  for (int i = 0; i < 12; ++i) {
    // Radius and distance are both 48, so each circle passes through the centre and reaches out to
    // 96, where the ring drawn next touches them all.
    const double a = i * 2 * kPi / 12;
    Circle(cr, kCx + 48 * std::cos(a), kCy + 48 * std::sin(a), 48);
  }
  StrokeGold(cr, 1.1, 0.75);
  Circle(cr, kCx, kCy, 96);
  StrokeGold(cr, 1.2, 0.8);
  // Sun at the heart
  Glow(cr, kCx, kCy, 60, pal::GoldPale, 0.5);
  Star(cr, kCx, kCy, 40, 14, 8);
  FillNight(cr, 1.0);
  StrokeGold(cr, 1.4);
  // The points of an eight-pointed star are 45 degrees apart; the added kPi / 8 turns this one by
  // half that, into the gaps of the larger star.
  Star(cr, kCx, kCy, 28, 10, 8, -kPi / 2 + kPi / 8);
  FillGold(cr);
  Circle(cr, kCx, kCy, 8);
  SetColor(cr, pal::Night);
  cairo_fill(cr);
  Circle(cr, kCx, kCy, 4);
  SetColor(cr, pal::StarWhite);
  cairo_fill(cr);
}

void MoonsAndStars(cairo_t* cr) {
  // side mirrors the y offsets about the centre, giving moons at 310 - 182 = 128 and 310 + 182 =
  // 492.
  for (double side : {-1.0, 1.0}) {
    const double y = kCy + side * 182;
    Glow(cr, kCx, y, 46, pal::Moonlight, 0.3);
    cairo_save(cr);
    cairo_translate(cr, kCx, y);
    cairo_rotate(cr, side * kPi / 2);  // horns point away from the centre
    Crescent(cr, 0, 0, 26, 0.45, 0.85);
    cairo_restore(cr);
    FillGold(cr, 1.0, true);
    SetColor(cr, pal::GoldDeep);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    for (double dx : {-44.0, 44.0}) {
      Star(cr, kCx + dx, y + side * 8, 6, 1.5, 4);
      FillGold(cr);
    }
    Star(cr, kCx, kCy + side * 248, 12, 4.5, 8);
    FillGold(cr);
    for (double dx : {-1.0, 1.0}) {
      Segment(cr, kCx + dx * 22, kCy + side * 248, kCx + dx * 90, kCy + side * 248);
    }
    StrokeGold(cr, 1.0, 0.7);
  }
  for (double side : {-1.0, 1.0}) {
    Diamond(cr, kCx + side * 148, kCy, 7, 16);
    FillNight(cr, 1.0);
    StrokeGold(cr, 1.2);
    // Bridges the space between the rosette's disc, which ends at 124, and the diamond centred at
    // 148.
    Segment(cr, kCx + side * 128, kCy, kCx + side * 136, kCy);
    StrokeGold(cr, 1.2);
  }
}

void CornerFans(cairo_t* cr) {
  for (double sx : {-1.0, 1.0})
    for (double sy : {-1.0, 1.0}) {
      const double x = kCx + sx * (W / 2 - 15), y = kCy + sy * (H / 2 - 15);
      // y grows downwards, so angles run clockwise. a0 is where the quarter circle opening towards
      // the card's middle begins: 0 at the top left, covering right to down, and kPi / 2 at the
      // top right, covering down to left.
      const double a0 = sx < 0 ? (sy < 0 ? 0 : -kPi / 2) : (sy < 0 ? kPi / 2 : kPi);
      for (double r : {34.0, 46.0}) {
        // Without a new sub-path cairo would join the second arc to the first with a line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, r, a0, a0 + kPi / 2);
      }
      StrokeGold(cr, 1.1, 0.8);
      for (int i = 1; i < 6; ++i) {
        const double a = a0 + i * kPi / 12;
        Segment(cr, x + 10 * std::cos(a), y + 10 * std::sin(a), x + 32 * std::cos(a), y + 32 * std::sin(a));
      }
      StrokeGold(cr, 0.9, 0.7);
    }
}

}  // namespace

void DrawCardBack(cairo_t* cr) {
  cairo_save(cr);
  frame::CardOutline(cr);
  cairo_clip(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(kCx, kCy, 20, kCx, kCy, H * 0.62);
  AddStop(p, 0.0, pal::Violet);
  AddStop(p, 0.55, pal::Indigo);
  AddStop(p, 1.0, pal::Night);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);

  Lattice(cr);
  RoundedRect(cr, 9, 9, W - 18, H - 18, 15);
  StrokeGold(cr, 2.4);
  RoundedRect(cr, 15, 15, W - 30, H - 30, 10);
  StrokeGold(cr, 1.0, 0.75);
  // Same rectangle as the lattice's clip, so this line covers its cut edge.
  RoundedRect(cr, 22, 22, W - 44, H - 44, 8);
  StrokeGold(cr, 1.4, 0.9);
  CornerFans(cr);
  MoonsAndStars(cr);
  Rosette(cr);
  cairo_restore(cr);
}

}  // namespace art
