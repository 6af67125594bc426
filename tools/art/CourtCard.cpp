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

void DrawCourtContent(cairo_t* cr, int index) {
  Rng rng(0xc0c0c000ull + static_cast<unsigned>(index));
  frame::ArchWindow(cr, rng);
  const deck::Suit suit = deck::SuitOf(index);
  const deck::Court court = deck::CourtOf(index);
  const CourtStyle& style = kStyles[static_cast<int>(court)];
  const int rankNo = static_cast<int>(court) + 1;

  // Rank diamonds in the cartouche
  frame::Cartouche(cr, 14 + rankNo * 11);
  for (int i = 0; i < rankNo; ++i) {
    Diamond(cr, 180 + (i - (rankNo - 1) / 2.0) * 20, frame::kCartoucheY, 6, 9);
    FillGold(cr);
  }

  // Medallion with its halo of rays
  Glow(cr, kCx, kMedallionY, 170, pal::Plum, 0.7);
  for (int i = 0; i < 36; ++i) {
    const double a = i * 2 * kPi / 36;
    const double r1 = kMedallionR + ((i % 2 == 0) ? 34 : 20);
    Segment(cr, kCx + (kMedallionR + 6) * std::cos(a), kMedallionY + (kMedallionR + 6) * std::sin(a),
            kCx + r1 * std::cos(a), kMedallionY + r1 * std::sin(a));
  }
  StrokeGold(cr, 1.0, 0.5);
  Circle(cr, kCx, kMedallionY, kMedallionR);
  FillNight(cr, 0.55);
  StrokeGold(cr, 2.0);
  Circle(cr, kCx, kMedallionY, kMedallionR - 6);
  StrokeGold(cr, 0.8, 0.55);

  // Long symbols are trimmed so their tips stay clear of the headgear.
  const bool tall = suit == deck::Suit::Wands || suit == deck::Suit::Swords;
  const double size = style.symbolSize * (tall ? 0.94 : 1.0);
  DrawSuit(cr, suit, kCx, kMedallionY + 4, size);

  // Headgear resting on the medallion's rim
  const double markY = kMedallionY - kMedallionR - style.markBottom * style.markWidth + 5;
  Glow(cr, kCx, markY, style.markWidth * 0.75, pal::GoldPale, 0.22);
  DrawCourtMark(cr, court, kCx, markY, style.markWidth);

  // Side stars, more of them for higher ranks
  for (int i = 0; i < rankNo; ++i)
    for (double side : {-1.0, 1.0}) Sparkle(cr, kCx + side * 118, 150 + i * 34, 6 + i, pal::StarWhite, 0.85);
}

}  // namespace art
