// The reference for start-up time: the least an SDL2 + SDL_ttf program does to show one line of text
// headless. Software renderer on an offscreen 1080 x 1920 surface, one font from the assets, one
// line rendered and drawn; with OUT.png it also saves the frame, as the app's `shot` does.
//
//   bare_sdl_line FONT.ttf [OUT.png]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>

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
  if (argc > 2 && IMG_SavePNG(surface, argv[2]) != 0) {
    std::fprintf(stderr, "%s: %s\n", argv[0], IMG_GetError());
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
