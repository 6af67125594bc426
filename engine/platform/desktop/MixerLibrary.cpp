// SDL_mixer opened from its shared library when the first audio device is made, not linked: its
// codec libraries (about seventy, several megabytes resident) stay out of headless runs and of the
// start-up path.
#include "engine/platform/sdl/MixerLibrary.h"

#include <SDL_error.h>
#include <SDL_loadso.h>

namespace engine {
namespace {
template <class F>
bool Find(void* lib, F& f, const char* name) {
  f = reinterpret_cast<F>(SDL_LoadFunction(lib, name));
  return f != nullptr;
}
}  // namespace

const MixerFunctions& LoadMixer() {
  static const MixerFunctions loaded = [] {
    MixerFunctions m;
    void* lib = nullptr;
    for (const char* name : {mixer::kLibrary, "libSDL2_mixer-2.0.0.dylib", "SDL2_mixer.dll", "libSDL2_mixer.so"}) {
      if ((lib = SDL_LoadObject(name))) break;
    }
    if (!lib) {
      m.problem = std::string("SDL_mixer is not installed: ") + SDL_GetError();
      return m;
    }
    // Kept loaded for the life of the process, as a linked library would be.
    m.ok = Find(lib, m.OpenAudio, "Mix_OpenAudio") && Find(lib, m.AllocateChannels, "Mix_AllocateChannels") &&
           Find(lib, m.HaltChannel, "Mix_HaltChannel") && Find(lib, m.FreeChunk, "Mix_FreeChunk") &&
           Find(lib, m.CloseAudio, "Mix_CloseAudio") && Find(lib, m.LoadWAV_RW, "Mix_LoadWAV_RW") &&
           Find(lib, m.PlayChannelTimed, "Mix_PlayChannelTimed") && Find(lib, m.Volume, "Mix_Volume") &&
           Find(lib, m.Playing, "Mix_Playing");
    if (!m.ok) m.problem = std::string("SDL_mixer is unusable: ") + SDL_GetError();
    return m;
  }();
  return loaded;
}
}  // namespace engine
