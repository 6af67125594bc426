#pragma once
// The few SDL_mixer 2 functions the sound device calls, as the types of the pointers it looks up in
// libSDL2_mixer-2.0.so.0 at run time. Declared here rather than taken from SDL_mixer's header, so
// that building needs nothing of SDL_mixer: the library is only ever opened by name.
// tests/engine/platform/MixerEntryPointsTest.cpp checks them against the header when it is there.
#include <SDL_audio.h>
#include <SDL_rwops.h>

namespace engine::mixer {
// A decoded clip; only ever handed back to the library.
struct Chunk;

inline constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";
inline constexpr Uint16 kFormat = AUDIO_S16SYS;  // the library's default: 16-bit, native order
inline constexpr int kMaxVolume = SDL_MIX_MAXVOLUME;

using OpenAudio = int (*)(int frequency, Uint16 format, int channels, int chunkSize);
using AllocateChannels = int (*)(int channels);
using HaltChannel = int (*)(int channel);
using FreeChunk = void (*)(Chunk* chunk);
using CloseAudio = void (*)();
using LoadWavRw = Chunk* (*)(SDL_RWops* source, int freeSource);
using PlayChannelTimed = int (*)(int channel, Chunk* chunk, int loops, int ticks);
using Volume = int (*)(int channel, int volume);
using Playing = int (*)(int channel);
}  // namespace engine::mixer
