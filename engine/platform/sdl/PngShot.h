#pragma once
// A shot straight from the frame's rows with libpng: SDL_image's IMG_SavePNG first converts the
// whole frame (8 MB at 1080 x 1920) and tries every row filter at zlib's default level, several
// times slower than the frame itself. The pixels written are the same.
#include <SDL.h>

#include <cstdio>
#include <string>

namespace engine {
// Writes the surface (any format) to `path`; a failed write leaves no file.
bool WritePng(const char* path, SDL_Surface* surface, std::string& problem);
// The same into a file already open (and closed here, written or not).
bool WritePng(std::FILE* file, SDL_Surface* surface, std::string& problem);
}  // namespace engine
