// Suit symbols and court headgear, drawn centred on (cx, cy).
#pragma once

#include "Deck.h"

#include <cairo.h>

namespace art {

// `size` is the symbol's height; widths follow the symbol's own proportions.
void drawWand(cairo_t* cr, double cx, double cy, double size);
void drawCup(cairo_t* cr, double cx, double cy, double size);
void drawSword(cairo_t* cr, double cx, double cy, double size);
void drawCoin(cairo_t* cr, double cx, double cy, double size);
void drawSuit(cairo_t* cr, deck::Suit suit, double cx, double cy, double size);

// Headgear marking a court rank; `width` is the piece's width.
void drawPageCap(cairo_t* cr, double cx, double cy, double width);
void drawKnightHelm(cairo_t* cr, double cx, double cy, double width);
void drawQueenCrown(cairo_t* cr, double cx, double cy, double width);
void drawKingCrown(cairo_t* cr, double cx, double cy, double width);
void drawCourtMark(cairo_t* cr, deck::Court court, double cx, double cy, double width);

}  // namespace art
