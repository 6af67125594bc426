/*
 * Paints one of three wordless portrait pictures with cairo. DrawHouseAdvert lays down the sky,
 * hands over to one composition, and puts the gold frame on last so that it lies over the scene.
 * Each composition works in fixed canvas coordinates, paints from back to front, places its cards
 * through PlacedCard and ends with CallToAction. One random generator, seeded from the advert's
 * number, runs through sky and scene, so an extra draw shifts the values that follow it.
 */
#include "Adverts.h"

#include "AppEmblem.h"
#include "CardArt.h"
#include "Deck.h"
#include "Paint.h"
#include "Random.h"
#include "Shapes.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace art::ads {
namespace {

constexpr double W = kWidth, H = kHeight;

void Sky(cairo_t* cr, Rng& rng) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, H);
  AddStop(p, 0.0, pal::Night);
  AddStop(p, 0.6, Mix(pal::Indigo, pal::Violet, 0.45));
  AddStop(p, 1.0, pal::Violet);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  // Nebulae
  for (int i = 0; i < 4; ++i)
    Glow(cr, rng.Range(100, W - 100), rng.Range(200, H - 300), rng.Range(220, 380), pal::Plum, 0.22);
  Starfield(cr, rng, 0, 0, W, H, 260, 0.85, 1.8);
}

void Frame(cairo_t* cr) {
  RoundedRect(cr, 24, 24, W - 48, H - 48, 28);
  StrokeGold(cr, 3.0);
  RoundedRect(cr, 36, 36, W - 72, H - 72, 20);
  StrokeGold(cr, 1.2, 0.6);
  for (double x : {52.0, W - 52})
    for (double y : {52.0, H - 52}) {
      Star(cr, x, y, 12, 2.6, 4);
      FillGold(cr);
    }
}

// Wordless call to action: a gold pill holding a play chevron.
void CallToAction(cairo_t* cr, double cy) {
  const double w = 420, h = 120, x = (W - w) / 2, y = cy - h / 2;
  Glow(cr, W / 2, cy, 300, pal::GoldPale, 0.18);
  RoundedRect(cr, x, y, w, h, h / 2);
  // The true keeps the pill's path after the fill, since the stroke below outlines the same shape.
  FillGold(cr, 1.0, true);
  SetColor(cr, pal::GoldDeep);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  RoundedRect(cr, x + 8, y + 8, w - 16, h - 16, h / 2 - 8);
  SetColor(cr, pal::Night, 0.35);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  Polygon(cr, {{W / 2 - 20, cy - 30}, {W / 2 + 32, cy}, {W / 2 - 20, cy + 30}});
  SetColor(cr, pal::Night);
  cairo_fill(cr);
  for (double dx : {-130.0, 130.0}) {
    Star(cr, W / 2 + dx, cy, 16, 4, 4);
    SetColor(cr, pal::Night, 0.85);
    cairo_fill(cr);
  }
}

// Card centred on (cx, cy), scaled and turned; index -1 draws the back.
void PlacedCard(cairo_t* cr, double cx, double cy, double scale, double angle, int index) {
  // Cairo applies the last transform to points first: the card is shifted so its middle is the
  // origin, then scaled, turned and moved to (cx, cy). Without that shift it would turn about its
  // corner. The shadow is drawn in the same space, so its offset turns and scales with the card.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_scale(cr, scale, scale);
  cairo_translate(cr, -deck::kCardWidth / 2.0, -deck::kCardHeight / 2.0);
  // Drop shadow
  RoundedRect(cr, 10, 16, deck::kCardWidth, deck::kCardHeight, deck::kCornerRadius);
  SetColor(cr, FromHex(0x000000), 0.35);
  cairo_fill(cr);
  if (index < 0)
    DrawCardBack(cr);
  else
    DrawCardFace(cr, index);
  cairo_restore(cr);
}

void FanOfThree(cairo_t* cr, Rng& rng) {
  DrawAppEmblem(cr, W / 2, 230, 120, true);
  Glow(cr, W / 2, 820, 520, pal::GoldPale, 0.18);
  // Fanned from a point below the cards, as a hand holds them
  const double pivotY = 1500, reach = 680;
  const int cards[3] = {17, 19, 18};  // Star, Sun, Moon
  for (int i = 0; i < 3; ++i) {
    // Angles are -0.27, 0 and 0.27 radians. The middle card lands at y = 1500 - 680 = 820, on the
    // glow, and the outer two about 181 units to the sides and 25 lower, each tilted along its own
    // radius. Later cards overlap earlier ones.
    const double a = (i - 1) * 0.27;
    PlacedCard(cr, W / 2 + reach * std::sin(a), pivotY - reach * std::cos(a), 0.9, a, cards[i]);
  }
  for (int i = 0; i < 10; ++i)
    Sparkle(cr, rng.Range(80, W - 80), rng.Range(380, 480), rng.Range(6, 14), pal::StarWhite, 0.9);
  CallToAction(cr, 1330);
}

void MoonOverSpread(cairo_t* cr, Rng&) {
  // Great crescent
  Glow(cr, W / 2, 380, 420, pal::Moonlight, 0.32);
  cairo_save(cr);
  cairo_translate(cr, W / 2, 380);
  cairo_rotate(cr, -kPi / 2 - 0.35);
  Crescent(cr, 0, 0, 210, 0.42, 0.9);
  // Restoring brings back the transform but not the path, which cairo keeps outside the saved
  // state, so the turned crescent is still there to fill.
  cairo_restore(cr);
  FillGold(cr, 1.0, true);
  SetColor(cr, pal::GoldDeep);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  for (int i = 0; i < 32; ++i) {
    const double a = i * 2 * kPi / 32;
    Segment(cr, W / 2 + 250 * std::cos(a), 380 + 250 * std::sin(a), W / 2 + 280 * std::cos(a), 380 + 280 * std::sin(a));
  }
  StrokeGold(cr, 2.0, 0.6);
  Sparkle(cr, W / 2 + 120, 300, 26, pal::StarWhite, 1.0);

  // A spread of three laid under the moon, the middle one turned up
  const double cy = 930, s = 0.56, gap = deck::kCardWidth * s + 34;
  PlacedCard(cr, W / 2 - gap, cy + 24, s, -0.08, -1);
  PlacedCard(cr, W / 2 + gap, cy + 24, s, 0.08, -1);
  Glow(cr, W / 2, cy, 300, pal::GoldPale, 0.3);
  PlacedCard(cr, W / 2, cy - 10, s * 1.12, 0, 10);  // Wheel of Fortune
  for (double dx : {-1.0, 1.0}) Sparkle(cr, W / 2 + dx * 150, cy - 250, 14, pal::StarWhite, 0.9);
  CallToAction(cr, 1370);
}

void CardUnderStars(cairo_t* cr, Rng& rng) {
  // A constellation joining bright stars around the card
  const double pts[7][2] = {{150, 250}, {300, 170}, {470, 230}, {640, 150}, {770, 290}, {720, 420}, {560, 360}};
  for (int i = 0; i + 1 < 7; ++i) Segment(cr, pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1]);
  StrokeGold(cr, 1.4, 0.45);
  for (const auto& p : pts) Sparkle(cr, p[0], p[1], rng.Range(12, 22), pal::StarWhite, 1.0);

  // Hills on the horizon
  cairo_move_to(cr, 0, 1180);
  cairo_curve_to(cr, 200, 1090, 380, 1150, 520, 1120);
  cairo_curve_to(cr, 680, 1085, 800, 1130, W, 1100);
  cairo_line_to(cr, W, H);
  cairo_line_to(cr, 0, H);
  cairo_close_path(cr);
  SetColor(cr, pal::Night, 0.9);
  cairo_fill_preserve(cr);
  StrokeGold(cr, 2.0, 0.7);

  // The card of the day, haloed
  Glow(cr, W / 2, 720, 460, pal::GoldPale, 0.3);
  // Rays end alternately at 400 and 360. The card goes on afterwards and hides the inner ends of
  // those near the vertical, as it reaches about 335 up and down.
  for (int i = 0; i < 40; ++i) {
    const double a = i * 2 * kPi / 40;
    Segment(cr, W / 2 + 300 * std::cos(a), 720 + 300 * std::sin(a), W / 2 + (i % 2 ? 360 : 400) * std::cos(a),
            720 + (i % 2 ? 360 : 400) * std::sin(a));
  }
  StrokeGold(cr, 1.5, 0.4);
  PlacedCard(cr, W / 2, 720, 1.08, -0.06, 21);  // The World
  CallToAction(cr, 1320);
}

}  // namespace

void DrawHouseAdvert(cairo_t* cr, int which) {
  // Checked before any drawing, so a bad number leaves the canvas untouched; it also means the
  // default case below can just be 2.
  if (which < 0 || which >= kCount) throw std::out_of_range("no house advert " + std::to_string(which));
  Rng rng(0xad5e0000ull + static_cast<unsigned>(which));
  cairo_save(cr);
  Sky(cr, rng);
  switch (which) {
    case 0:
      FanOfThree(cr, rng);
      break;
    case 1:
      MoonOverSpread(cr, rng);
      break;
    default:
      CardUnderStars(cr, rng);
      break;
  }
  Frame(cr);
  cairo_restore(cr);
}

}  // namespace art::ads
