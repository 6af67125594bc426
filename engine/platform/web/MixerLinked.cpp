// The browser build has no shared libraries: SDL_mixer is linked (WAVE only). Each entry point is
// a small function of exactly the declared type, so no call goes through a mismatched pointer.
#include "engine/platform/sdl/MixerLibrary.h"

#include <SDL_mixer.h>

namespace engine {
namespace {
Mix_Chunk* Real(mixer::Chunk* c) { return reinterpret_cast<Mix_Chunk*>(c); }

int OpenAudio(int frequency, Uint16 format, int channels, int chunkSize) {
  return Mix_OpenAudio(frequency, format, channels, chunkSize);
}
int AllocateChannels(int channels) { return Mix_AllocateChannels(channels); }
int HaltChannel(int channel) { return Mix_HaltChannel(channel); }
void FreeChunk(mixer::Chunk* chunk) { Mix_FreeChunk(Real(chunk)); }
void CloseAudio() { Mix_CloseAudio(); }
mixer::Chunk* LoadWav(SDL_RWops* source, int freeSource) {
  return reinterpret_cast<mixer::Chunk*>(Mix_LoadWAV_RW(source, freeSource));
}
int PlayChannelTimed(int channel, mixer::Chunk* chunk, int loops, int ticks) {
  return Mix_PlayChannelTimed(channel, Real(chunk), loops, ticks);
}
int Volume(int channel, int volume) { return Mix_Volume(channel, volume); }
}  // namespace

const MixerFunctions& LoadMixer() {
  static const MixerFunctions linked = [] {
    MixerFunctions m;
    m.OpenAudio = &OpenAudio;
    m.AllocateChannels = &AllocateChannels;
    m.HaltChannel = &HaltChannel;
    m.FreeChunk = &FreeChunk;
    m.CloseAudio = &CloseAudio;
    m.LoadWAV_RW = &LoadWav;
    m.PlayChannelTimed = &PlayChannelTimed;
    m.Volume = &Volume;
    m.ok = true;
    return m;
  }();
  return linked;
}
}  // namespace engine
