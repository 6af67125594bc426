// Classic arrangements of 2 to 10 pips, as in printed decks: two columns
// with a centre column filling in, in a box of x, y in [-1, 1].
#pragma once

#include <span>

namespace art {

struct Pip {
  double x, y;
};

// Positions for `count` pips (2..10); empty for anything else.
std::span<const Pip> PipLayout(int count);

// Pip height in card pixels for a card showing `count` pips.
double PipSize(int count);

}  // namespace art
