// The app's mark: a crescent moon and a star inside a gold ring.
#pragma once

#include <cairo.h>

namespace art {

// Draws the emblem of outer radius r centred on (cx, cy). `fine` adds the
// ring's tick marks and star dust, which only muddy very small sizes.
void DrawAppEmblem(cairo_t* cr, double cx, double cy, double r, bool fine = true);

}  // namespace art
