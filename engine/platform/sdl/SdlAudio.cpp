#include "engine/platform/sdl/SdlAudio.h"

#include "engine/core/Log.h"
#include "engine/platform/posix/LibraryQuiet.h"

#include <SDL_error.h>
#include <SDL_loadso.h>

#include <cmath>

namespace engine {
namespace {
// The few SDL_mixer entry points the device uses, looked up once in the shared library.
struct Mixer {
  mixer::OpenAudio OpenAudio = nullptr;
  mixer::AllocateChannels AllocateChannels = nullptr;
  mixer::HaltChannel HaltChannel = nullptr;
  mixer::FreeChunk FreeChunk = nullptr;
  mixer::CloseAudio CloseAudio = nullptr;
  mixer::LoadWavRw LoadWAV_RW = nullptr;
  mixer::PlayChannelTimed PlayChannelTimed = nullptr;
  mixer::Volume Volume = nullptr;
  bool ok = false;
  std::string problem;
};

template <class F>
bool Find(void* lib, F& f, const char* name) {
  f = reinterpret_cast<F>(SDL_LoadFunction(lib, name));
  return f != nullptr;
}

const Mixer& LoadMixer() {
  static const Mixer loaded = [] {
    Mixer m;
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
           Find(lib, m.PlayChannelTimed, "Mix_PlayChannelTimed") && Find(lib, m.Volume, "Mix_Volume");
    if (!m.ok) m.problem = std::string("SDL_mixer is unusable: ") + SDL_GetError();
    return m;
  }();
  return loaded;
}
}  // namespace

SdlAudio::SdlAudio(std::filesystem::path assetsDir) : assets_(std::move(assetsDir)) {
  // Opening the device makes ALSA, JACK and the like print every driver they try; our one line
  // below says whether there is sound.
  LibraryQuiet quiet;
  const Mixer& mix = LoadMixer();
  const bool opened = mix.ok && mix.OpenAudio(44100, mixer::kFormat, 2, 1024) == 0;
  quiet.End();
  if (!mix.ok) {
    Log::Warning("no sound: " + mix.problem);
    return;
  }
  if (!opened) {
    Log::Warning(std::string("no sound: ") + SDL_GetError());
    return;
  }
  mix.AllocateChannels(16);
  ok_ = true;
}
SdlAudio::~SdlAudio() {
  if (!ok_) return;
  const Mixer& mix = LoadMixer();
  mix.HaltChannel(-1);
  for (auto& [k, c] : chunks_)
    if (c) mix.FreeChunk(c);
  mix.CloseAudio();
}
void SdlAudio::PlayOneShot(const ClipAsset& clip, float volume) {
  if (!ok_) return;
  const Mixer& mix = LoadMixer();
  auto it = chunks_.find(clip.path);
  if (it == chunks_.end()) {
    mixer::Chunk* c = mix.LoadWAV_RW(SDL_RWFromFile((assets_ / clip.path).c_str(), "rb"), 1);
    if (!c) Log::Error("cannot load sound " + clip.path + ": " + SDL_GetError() + "; it stays silent");
    it = chunks_.emplace(clip.path, c).first;
  }
  if (!it->second) return;
  int channel = mix.PlayChannelTimed(-1, it->second, 0, -1);
  if (channel >= 0) mix.Volume(channel, static_cast<int>(std::lround(volume * mixer::kMaxVolume)));
}
}  // namespace engine
