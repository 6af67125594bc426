// The reference for start-up time: the least an SDL2 + SDL_ttf program does to show one line of text
// headless. Software renderer on an offscreen 1080 x 1920 surface, one font from the assets, one
// line rendered and drawn; with OUT.png it also saves the frame the way the app's `shot` does
// (libpng, zlib level 1, no row filter), so both pay the same for writing a PNG.
//
//   bare_sdl_line FONT.ttf [OUT.png]
//   bare_sdl_line FONT.ttf --frames N     then draws N more frames the same way and prints the median
//                                         microseconds of one (the reference for frame times)
//   bare_sdl_line FONT.ttf --window       a 450 x 800 window that clears and presents on each press
//                                         and prints the milliseconds from the press to the shown
//                                         frame (the reference for tap feedback); ends on quit
#include <SDL.h>
#include <SDL_ttf.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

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
    for (int y = 0; y < s->h; ++y)
      png_write_row(png, static_cast<png_bytep>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
    png_write_end(png, info);
    ok = true;
  }
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  return std::fclose(f) == 0 && ok;
}
}  // namespace

// The least a window does to answer a press: clear, one line, present.
int RunWindow(const char* fontFile) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800, 0);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  TTF_Font* font = renderer ? TTF_OpenFont(fontFile, 20) : nullptr;
  if (!font) return 1;
  SDL_Surface* line = TTF_RenderUTF8_Blended(font, "Tarot: the first line", SDL_Color{240, 232, 214, 255});
  SDL_Texture* text = line ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;
  int presses = 0;
  for (bool running = true; running;) {
    SDL_Event e;
    if (!SDL_WaitEvent(&e)) break;
    if (e.type == SDL_QUIT) running = false;
    if (e.type != SDL_MOUSEBUTTONDOWN && e.type != SDL_WINDOWEVENT) continue;
    SDL_SetRenderDrawColor(renderer, ++presses % 2 ? 60 : 13, 10, 42, 255);
    SDL_RenderClear(renderer);
    if (text) {
      SDL_Rect at{20, 80, line->w, line->h};
      SDL_RenderCopy(renderer, text, nullptr, &at);
    }
    SDL_RenderPresent(renderer);
    if (e.type == SDL_MOUSEBUTTONDOWN) std::printf("press_to_shown_ms %u\n", SDL_GetTicks() - e.button.timestamp);
    std::fflush(stdout);
  }
  SDL_Quit();
  return 0;
}

int main(int argc, char** argv) {
  if (argc > 2 && std::strcmp(argv[2], "--window") == 0) return RunWindow(argv[1]);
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
  if (argc > 3 && std::strcmp(argv[2], "--frames") == 0) {
    std::vector<long long> us;
    for (int i = 0, n = std::max(1, std::atoi(argv[3])); i < n; ++i) {
      const auto start = std::chrono::steady_clock::now();
      SDL_SetRenderDrawColor(renderer, 13, 10, 42, 255);
      SDL_RenderClear(renderer);
      if (text) {
        SDL_Rect at{60, 200 + i % 100, line->w, line->h};
        SDL_RenderCopy(renderer, text, nullptr, &at);
      }
      SDL_RenderPresent(renderer);
      us.push_back(
          std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(us.begin(), us.end());
    std::printf("frame_us %lld\n", us[us.size() / 2]);
  } else if (argc > 2 && !SavePng(surface, argv[2])) {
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
