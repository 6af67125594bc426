// Suit symbols and court headgear, drawn centred on (cx, cy).
#pragma once

#include "Deck.h"

#include <cairo.h>

namespace art {

// `size` is the symbol's height; widths follow the symbol's own proportions.
void DrawWand(cairo_t* cr, double cx, double cy, double size);
void DrawCup(cairo_t* cr, double cx, double cy, double size);
void DrawSword(cairo_t* cr, double cx, double cy, double size);
void DrawCoin(cairo_t* cr, double cx, double cy, double size);
void DrawSuit(cairo_t* cr, deck::Suit suit, double cx, double cy, double size);

// Headgear marking a court rank; `width` is the piece's width.
void DrawPageCap(cairo_t* cr, double cx, double cy, double width);
void DrawKnightHelm(cairo_t* cr, double cx, double cy, double width);
void DrawQueenCrown(cairo_t* cr, double cx, double cy, double width);
void DrawKingCrown(cairo_t* cr, double cx, double cy, double width);
void DrawCourtMark(cairo_t* cr, deck::Court court, double cx, double cy, double width);

}  // namespace art
