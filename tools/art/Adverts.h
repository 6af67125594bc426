// House adverts (900x1500): picture-only creatives for the app's own
// features, shown when no paid advert is available.
#pragma once

#include <cairo.h>

namespace art::ads {

inline constexpr int kWidth = 900, kHeight = 1500;
inline constexpr int kCount = 3;

// 0: a fan of three cards (the three-card reading)
// 1: a crescent moon over a spread of backs, one turned (the full spread)
// 2: a single card under a starry sky (the card of the day)
void DrawHouseAdvert(cairo_t* cr, int which);

}  // namespace art::ads
