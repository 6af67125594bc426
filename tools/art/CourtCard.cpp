// Court cards: the suit symbol in a haloed medallion, crowned by the
// rank's headgear; the cartouche repeats the rank as one to four diamonds.
#include "CardArt.h"

#include "CardFrame.h"
#include "Deck.h"
#include "Paint.h"
#include "Shapes.h"
#include "Symbols.h"

#include <cmath>

namespace art {
namespace {

constexpr double kCx = 180, kMedallionY = 380, kMedallionR = 112;

struct CourtStyle {
  double markWidth;   // headgear width
  double markBottom;  // headgear's lower edge, in its own units
  double symbolSize;
};

constexpr CourtStyle kStyles[4] = {
    {150, 0.1, 172},   // Page
    {132, 0.38, 184},  // Knight
    {158, 0.23, 196},  // Queen
    {168, 0.27, 206},  // King
};

}  // namespace

void drawCourtContent(cairo_t* cr, int index) {
  Rng rng(0xc0c0c000ull + static_cast<unsigned>(index));
  frame::archWindow(cr, rng);
  const deck::Suit suit = deck::suitOf(index);
  const deck::Court court = deck::courtOf(index);
  const CourtStyle& style = kStyles[static_cast<int>(court)];
  const int rankNo = static_cast<int>(court) + 1;

  // Rank diamonds in the cartouche
  frame::cartouche(cr, 14 + rankNo * 11);
  for (int i = 0; i < rankNo; ++i) {
    diamond(cr, 180 + (i - (rankNo - 1) / 2.0) * 20, frame::kCartoucheY, 6, 9);
    fillGold(cr);
  }

  // Medallion with its halo of rays
  glow(cr, kCx, kMedallionY, 170, pal::Plum, 0.7);
  for (int i = 0; i < 36; ++i) {
    const double a = i * 2 * kPi / 36;
    const double r1 = kMedallionR + ((i % 2 == 0) ? 34 : 20);
    segment(cr, kCx + (kMedallionR + 6) * std::cos(a), kMedallionY + (kMedallionR + 6) * std::sin(a),
            kCx + r1 * std::cos(a), kMedallionY + r1 * std::sin(a));
  }
  strokeGold(cr, 1.0, 0.5);
  circle(cr, kCx, kMedallionY, kMedallionR);
  fillNight(cr, 0.55);
  strokeGold(cr, 2.0);
  circle(cr, kCx, kMedallionY, kMedallionR - 6);
  strokeGold(cr, 0.8, 0.55);

  // Long symbols are trimmed so their tips stay clear of the headgear.
  const bool tall = suit == deck::Suit::Wands || suit == deck::Suit::Swords;
  const double size = style.symbolSize * (tall ? 0.94 : 1.0);
  drawSuit(cr, suit, kCx, kMedallionY + 4, size);

  // Headgear resting on the medallion's rim
  const double markY = kMedallionY - kMedallionR - style.markBottom * style.markWidth + 5;
  glow(cr, kCx, markY, style.markWidth * 0.75, pal::GoldPale, 0.22);
  drawCourtMark(cr, court, kCx, markY, style.markWidth);

  // Side stars, more of them for higher ranks
  for (int i = 0; i < rankNo; ++i)
    for (double side : {-1.0, 1.0}) sparkle(cr, kCx + side * 118, 150 + i * 34, 6 + i, pal::StarWhite, 0.85);
}

}  // namespace art
