// PNG writers for cairo image surfaces. cairo's own writer drops the alpha
// channel from fully opaque images, and the engine expects every picture to
// decode with alpha whatever its content, so both writers here always give
// one: RGBA directly, palette images through a tRNS chunk.
#pragma once

#include <cairo.h>

#include <string>

namespace art {

// Lossless 8-bit RGBA from an ARGB32 image surface; throws
// std::runtime_error on failure.
void WriteRgbaPng(cairo_surface_t* surface, const std::string& path);

// 8-bit palette image with a tRNS chunk, about a third the size of RGBA for
// the art; see quantize() for what is kept exactly. Throws on failure.
void WritePalettePng(cairo_surface_t* surface, const std::string& path);

}  // namespace art
