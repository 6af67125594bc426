// The furniture every card face shares: night ground, double gold border,
// the top cartouche, the foot band and the picture window.
#pragma once

#include "Random.h"

#include <cairo.h>

namespace art::frame {

// Picture window geometry, in card pixels.
inline constexpr double kWinX = 32, kWinY = 78, kWinW = 296, kWinH = 468;
inline constexpr double kCartoucheY = 46;
inline constexpr double kFootY = 576;

// Rounded card outline as the current path.
void CardOutline(cairo_t* cr);

// Fills the clipped card with the night gradient and scattered stars.
void Ground(cairo_t* cr, Rng& rng);

// Double gold border with corner stars.
void Border(cairo_t* cr);

// Empty top cartouche, its contents drawn by the caller at (180, kCartoucheY).
void Cartouche(cairo_t* cr, double halfWidth = 64);

// Foot band with a small crescent between two rules.
void FootBand(cairo_t* cr);

// Arched window for Major Arcana and court cards.
void ArchWindow(cairo_t* cr, Rng& rng);

// Notched window for the numbered cards.
void PipWindow(cairo_t* cr, Rng& rng);

}  // namespace art::frame
