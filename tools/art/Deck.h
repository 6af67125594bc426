// Card index layout: 0-21 Major Arcana, then Wands, Cups, Swords, Coins,
// 14 cards each (Ace, Two..Ten, Page, Knight, Queen, King).
#pragma once

namespace deck {

inline constexpr int kMajorCount = 22;
inline constexpr int kRanksPerSuit = 14;
inline constexpr int kSuitCount = 4;
inline constexpr int kCardCount = kMajorCount + kSuitCount * kRanksPerSuit;  // 78

inline constexpr int kCardWidth = 360;
inline constexpr int kCardHeight = 620;
inline constexpr double kCornerRadius = 22.0;

enum class Suit { Wands, Cups, Swords, Coins };
enum class Court { Page, Knight, Queen, King };

constexpr bool IsMajor(int index) { return index >= 0 && index < kMajorCount; }
constexpr Suit SuitOf(int index) { return static_cast<Suit>((index - kMajorCount) / kRanksPerSuit); }
// 1 = Ace ... 10, 11 = Page, 12 = Knight, 13 = Queen, 14 = King.
constexpr int RankOf(int index) { return (index - kMajorCount) % kRanksPerSuit + 1; }
constexpr bool IsCourt(int index) { return !IsMajor(index) && RankOf(index) > 10; }
constexpr Court CourtOf(int index) { return static_cast<Court>(RankOf(index) - 11); }
constexpr int MinorIndex(Suit suit, int rank) {
  return kMajorCount + kRanksPerSuit * static_cast<int>(suit) + rank - 1;
}

}  // namespace deck
