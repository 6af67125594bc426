// Numbered cards: Ace as one radiant symbol, Two to Ten as pip patterns; the Three of Swords
// also carries a heart.
#include "CardArt.h"

#include "CardFrame.h"
#include "Deck.h"
#include "Paint.h"
#include "PipLayout.h"
#include "Shapes.h"
#include "Symbols.h"

#include <cmath>

namespace art {
namespace {

constexpr double kCx = 180, kCy = 312;
constexpr double kColumn = 80, kRow = 166;

void Ace(cairo_t* cr, deck::Suit suit) {
  cairo_save(cr);
  NotchedRect(cr, frame::kWinX, frame::kWinY, frame::kWinW, frame::kWinH, 16);
  cairo_clip(cr);
  Glow(cr, kCx, kCy, 170, pal::GoldPale, 0.28);
  for (int i = 0; i < 48; ++i) {
    const double a = i * 2 * kPi / 48;
    const double r0 = 120, r1 = (i % 2 == 0) ? 190 : 160;
    Segment(cr, kCx + r0 * std::cos(a), kCy + r0 * std::sin(a), kCx + r1 * std::cos(a), kCy + r1 * std::sin(a));
  }
  StrokeGold(cr, 1.0, 0.55);
  Circle(cr, kCx, kCy, 116);
  StrokeGold(cr, 1.6, 0.9);
  Circle(cr, kCx, kCy, 110);
  StrokeGold(cr, 0.8, 0.5);
  for (int i = 0; i < 4; ++i) {
    const double a = kPi / 4 + i * kPi / 2;
    Sparkle(cr, kCx + 150 * std::cos(a), kCy + 150 * std::sin(a), 9, pal::StarWhite, 0.9);
  }
  cairo_restore(cr);
  const double size = suit == deck::Suit::Coins ? 230 : 280;
  DrawSuit(cr, suit, kCx, kCy, size);
}

// Dark oval under each pip, ringed like the cartouche: the gold reads
// better against it and each pip stands apart when counting.
void PipWell(cairo_t* cr, deck::Suit suit, double x, double y, double size) {
  double rx = 0.3, ry = 0.47;
  if (suit == deck::Suit::Cups) rx = 0.36;
  if (suit == deck::Suit::Coins) rx = ry = 0.52;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx * size, ry * size);
  Circle(cr, 0, 0, 1);
  cairo_restore(cr);
  cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, ry * size);
  AddStop(p, 0.0, pal::Night, 0.9);
  AddStop(p, 1.0, pal::Night, 0.62);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  cairo_fill_preserve(cr);
  StrokeGold(cr, 1.0, 0.5);
}

// The Three of Swords carries the heart that its card text speaks of; the blades are drawn over it,
// so they pierce it.
void PiercedHeart(cairo_t* cr) {
  const double cx = kCx, cy = kCy - 6, s = 98;
  Glow(cr, cx, cy, 150, FromHex(0x9a2a4a), 0.45);
  Heart(cr, cx, cy, s);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - s * 0.3, cy - s * 0.4, 4, cx, cy, s * 1.05);
  AddStop(p, 0.0, FromHex(0xe0566e));
  AddStop(p, 0.55, FromHex(0xb02a4a));
  AddStop(p, 1.0, FromHex(0x6e1a36));
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  cairo_fill_preserve(cr);
  StrokeGold(cr, 2.2);
  Heart(cr, cx, cy, s * 0.84);
  StrokeGold(cr, 0.9, 0.55);
}

}  // namespace

void DrawPipContent(cairo_t* cr, int index) {
  Rng rng(0x919c0000ull + static_cast<unsigned>(index));
  frame::PipWindow(cr, rng);
  const deck::Suit suit = deck::SuitOf(index);
  const int rank = deck::RankOf(index);

  frame::Cartouche(cr, 34);
  DrawSuit(cr, suit, 180, frame::kCartoucheY, suit == deck::Suit::Coins ? 28 : 30);

  if (rank == 1) {
    Ace(cr, suit);
    return;
  }
  // Staffs and blades are narrow, so they can stand taller than cups or coins.
  const double scale = suit == deck::Suit::Coins ? 0.92 : (suit == deck::Suit::Cups ? 1.0 : 1.16);
  const double size = PipSize(rank) * scale;
  const bool heartCard = suit == deck::Suit::Swords && rank == 3;
  if (heartCard) PiercedHeart(cr);
  for (const Pip& p : PipLayout(rank)) {
    const double x = kCx + p.x * kColumn, y = kCy + p.y * kRow;
    if (!heartCard) PipWell(cr, suit, x, y, size);
    DrawSuit(cr, suit, x, y, size);
  }
}

}  // namespace art
