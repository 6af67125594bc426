// Whole-card drawing, in a 360x620 card space at the current transform.
// Callers may translate/scale/rotate first to place a card in a larger scene.
#pragma once

#include <cairo.h>

namespace art {

// Face for deck index 0..77.
void DrawCardFace(cairo_t* cr, int index);
void DrawCardBack(cairo_t* cr);

// Pieces used by DrawCardFace.
void DrawMajorContent(cairo_t* cr, int index);
void DrawPipContent(cairo_t* cr, int index);
void DrawCourtContent(cairo_t* cr, int index);

}  // namespace art
