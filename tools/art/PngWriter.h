// PNG writer that always stores 8-bit RGBA. cairo's own writer drops the
// alpha channel from fully opaque images, and the engine expects every
// skin piece as RGBA whatever its content.
#pragma once

#include <cairo.h>

#include <string>

namespace art {

// Writes an ARGB32 image surface; throws std::runtime_error on failure.
void writeRgbaPng(cairo_surface_t* surface, const std::string& path);

}  // namespace art
