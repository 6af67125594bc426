// Square launcher icon: the emblem on an indigo rounded square.
#pragma once

#include <cairo.h>

namespace art {

void DrawAppIcon(cairo_t* cr, double size);
// The same sky and emblem filling the whole square, the emblem inside the centred circle of 40 %
// of the size that launchers keep whatever shape they cut (maskable web icons, home-screen icons
// that the system rounds itself).
void DrawFullBleedAppIcon(cairo_t* cr, double size);

}  // namespace art
