// Square launcher icon: the emblem on an indigo rounded square.
#pragma once

#include <cairo.h>

namespace art {

void drawAppIcon(cairo_t* cr, double size);

}  // namespace art
