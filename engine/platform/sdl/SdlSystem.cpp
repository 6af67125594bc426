#include "engine/platform/sdl/SdlSystem.h"

#include "engine/platform/posix/LibraryQuiet.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {
std::unique_ptr<SdlSystem> SdlSystem::Start(bool window, std::string* noDisplay, std::string& problem) {
  bool started = false;
  if (window) {
    LibraryQuiet quiet;  // video drivers that cannot connect, and the sound stack, print as they probe
    // No audio here: the sound device starts its subsystem when a sound plays (SdlAudio.h).
    started = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    quiet.End();
    std::string why = started ? "" : SDL_GetError();
    // Without X11, Wayland or a browser's canvas SDL may still start on an offscreen, dummy or
    // console driver, where no one would see the window: that is no display either.
    const char* driver = started ? SDL_GetCurrentVideoDriver() : nullptr;
    const std::string name = driver ? driver : "";
    if (started && name != "x11" && name != "wayland" && name != "emscripten") {
      why = std::string("only the \"") + (driver ? driver : "?") + "\" video driver is available";
      SDL_Quit();
      started = false;
    }
    if (!started) {
      if (noDisplay) *noDisplay = why;
      return nullptr;
    }
  } else if (SDL_Init(0) != 0) {
    problem = std::string("cannot start SDL: ") + SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  if (TTF_Init() != 0) {
    problem = std::string("cannot start the font engine: ") + TTF_GetError();
    SDL_Quit();
    return nullptr;
  }
  std::unique_ptr<SdlSystem> s(new SdlSystem);
  s->ttf_ = true;
  return s;
}

SdlSystem::~SdlSystem() {
  if (ttf_) TTF_Quit();
  SDL_Quit();
}
}  // namespace engine
