// Roman numerals built from filled strokes rather than a font, so the
// cards look identical on every build machine whatever fonts it has.
#pragma once

#include <cairo.h>

#include <string>

namespace art {

// "0" for zero, otherwise the usual subtractive form (I..XXXIX).
std::string RomanNumeral(int n);

// Width of the numeral drawn at cap height h.
double RomanWidth(int n, double h);

// Adds the numeral's outline to the current path, centred on (cx, cy).
void RomanPath(cairo_t* cr, int n, double cx, double cy, double h);

}  // namespace art
