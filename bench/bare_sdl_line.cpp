// The reference for start-up time: the least an SDL2 + SDL_ttf program does to show one line of text
// headless. Software renderer on an offscreen 1080 x 1920 surface, one font from the assets, one
// line rendered and drawn; with OUT.png it also saves the frame the way the app's `shot` does
// (libpng, zlib level 1, no row filter), so both pay the same for writing a PNG.
//
//   bare_sdl_line FONT.ttf [OUT.png]
#include <SDL.h>
#include <SDL_ttf.h>
#include <png.h>

#include <cstdio>

namespace {
bool SavePng(SDL_Surface* s, const char* path) {
  std::FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  volatile bool ok = false;
  if (info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(s->w), static_cast<png_uint_32>(s->h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    png_set_bgr(png);
    for (int y = 0; y < s->h; ++y) png_write_row(png, static_cast<png_bytep>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
    png_write_end(png, info);
    ok = true;
  }
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  return std::fclose(f) == 0 && ok;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s FONT.ttf [OUT.png]\n", argv[0]);
    return 2;
  }
  if (SDL_Init(0) != 0 || TTF_Init() != 0) return 1;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  TTF_Font* font = renderer ? TTF_OpenFont(argv[1], 48) : nullptr;
  if (!font) {
    std::fprintf(stderr, "%s: %s\n", argv[0], SDL_GetError());
    return 1;
  }
  SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Tarot: the first line", SDL_Color{240, 232, 214, 255});
  SDL_Texture* text = line ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;
  SDL_SetRenderDrawColor(renderer, 13, 10, 42, 255);
  SDL_RenderClear(renderer);
  if (text) {
    SDL_Rect at{60, 200, line->w, line->h};
    SDL_RenderCopy(renderer, text, nullptr, &at);
  }
  SDL_RenderPresent(renderer);
  int rc = 0;
  if (argc > 2 && !SavePng(surface, argv[2])) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
    rc = 1;
  }
  if (text) SDL_DestroyTexture(text);
  if (line) SDL_FreeSurface(line);
  TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  TTF_Quit();
  SDL_Quit();
  return rc;
}
