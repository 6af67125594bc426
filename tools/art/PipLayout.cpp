/*
 * Holds fixed tables of pip positions and sizes, looked up by pip count; the caller scales the
 * unit box to the card.
 */
#include "PipLayout.h"

namespace art {
namespace {

constexpr double kT = 1.0 / 3.0;

constexpr Pip k2[] = {{0, -0.62}, {0, 0.62}};
constexpr Pip k3[] = {{0, -0.78}, {0, 0}, {0, 0.78}};
constexpr Pip k4[] = {{-1, -0.62}, {1, -0.62}, {-1, 0.62}, {1, 0.62}};
constexpr Pip k5[] = {{-1, -0.72}, {1, -0.72}, {0, 0}, {-1, 0.72}, {1, 0.72}};
constexpr Pip k6[] = {{-1, -0.78}, {1, -0.78}, {-1, 0}, {1, 0}, {-1, 0.78}, {1, 0.78}};
constexpr Pip k7[] = {{-1, -0.78}, {1, -0.78}, {0, -0.39}, {-1, 0}, {1, 0}, {-1, 0.78}, {1, 0.78}};
constexpr Pip k8[] = {{-1, -0.78}, {1, -0.78}, {0, -0.39}, {-1, 0}, {1, 0}, {0, 0.39}, {-1, 0.78}, {1, 0.78}};
constexpr Pip k9[] = {{-1, -1}, {1, -1}, {-1, -kT}, {1, -kT}, {0, 0}, {-1, kT}, {1, kT}, {-1, 1}, {1, 1}};
// Centre pips at two thirds sit midway between the rows at 1 and one third.
constexpr Pip k10[] = {{-1, -1}, {1, -1}, {0, -2 * kT}, {-1, -kT}, {1, -kT},
                       {-1, kT}, {1, kT}, {0, 2 * kT},  {-1, 1},   {1, 1}};

}  // namespace

// The spans view constant static arrays, so they stay valid after the call.
std::span<const Pip> PipLayout(int count) {
  switch (count) {
    case 2:
      return k2;
    case 3:
      return k3;
    case 4:
      return k4;
    case 5:
      return k5;
    case 6:
      return k6;
    case 7:
      return k7;
    case 8:
      return k8;
    case 9:
      return k9;
    case 10:
      return k10;
    default:
      return {};
  }
}

// Size falls as rows close up: with PipCard's row scale of 166, nine-pip rows are about 111 apart,
// and 90 * 1.16 = 104.4 still fits.
double PipSize(int count) {
  if (count <= 3) return 118;
  if (count <= 5) return 116;
  if (count <= 8) return 104;
  return 90;
}

}  // namespace art
