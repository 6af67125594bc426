// Whole-card drawing, in a 360x620 card space at the current transform.
// Callers may translate/scale/rotate first to place a card in a larger scene.
#pragma once

#include <cairo.h>

namespace art {

// Face for deck index 0..77.
void drawCardFace(cairo_t* cr, int index);
void drawCardBack(cairo_t* cr);

// Pieces used by drawCardFace.
void drawMajorContent(cairo_t* cr, int index);
void drawPipContent(cairo_t* cr, int index);
void drawCourtContent(cairo_t* cr, int index);

}  // namespace art
