/*
 * Writes a surface as an 8-bit RGBA PNG and syncs it to the disk. The overload taking a path opens
 * the file and hands it to the other, which closes it on each way out, so the first only has to
 * remove the file after a failure. Surfaces in other pixel formats are converted to ARGB8888 and
 * go through the second overload once more.
 */
#include "engine/platform/sdl/PngShot.h"

#include <png.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>

namespace engine {
bool WritePng(const char* path, SDL_Surface* s, std::string& problem) {
  std::FILE* f = std::fopen(path, "wb");
  if (!f) {
    problem = std::string("cannot open ") + path;
    return false;
  }
  if (!WritePng(f, s, problem)) {
    problem = std::string("cannot write ") + path;
    std::remove(path);
    return false;
  }
  return true;
}

bool WritePng(std::FILE* f, SDL_Surface* s, std::string& problem) {
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) {
      problem = SDL_GetError();
      std::fclose(f);
      return false;
    }
    bool ok = WritePng(f, argb, problem);
    SDL_FreeSurface(argb);
    return ok;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  volatile bool ok = false;  // read after a longjmp from libpng
  // libpng reports an error by jumping back here, which skips the rest of the block and leaves ok
  // false.
  if (info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(s->w), static_cast<png_uint_32>(s->h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
    png_set_swap_alpha(png);  // ARGB8888 lies in memory as A, R, G, B
#else
    png_set_bgr(png);  // ARGB8888 lies in memory as B, G, R, A
#endif
    // Rows lie pitch bytes apart, which may be more than the 4 * w bytes of their pixels.
    for (int y = 0; y < s->h; ++y)
      png_write_row(png, static_cast<png_bytep>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
    png_write_end(png, info);
    ok = true;
  }
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  // fflush hands stdio's buffer to the system first; fsync alone would miss it.
  if (std::fflush(f) != 0 || ::fsync(::fileno(f)) != 0) ok = false;
  if (std::fclose(f) != 0) ok = false;
  if (!ok) problem = "cannot write the picture";
  return ok;
}
}  // namespace engine
