#pragma once
// The SDL_mixer functions the sound device calls, found once: opened from the shared library on
// the desktop (desktop/MixerLibrary.cpp), linked in the browser build (web/MixerLinked.cpp), absent
// on the null platform (null/NoMixer.cpp).
#include "engine/platform/sdl/MixerEntryPoints.h"

#include <string>

namespace engine {
struct MixerFunctions {
  mixer::OpenAudio OpenAudio = nullptr;
  mixer::AllocateChannels AllocateChannels = nullptr;
  mixer::HaltChannel HaltChannel = nullptr;
  mixer::FreeChunk FreeChunk = nullptr;
  mixer::CloseAudio CloseAudio = nullptr;
  mixer::LoadWavRw LoadWAV_RW = nullptr;
  mixer::PlayChannelTimed PlayChannelTimed = nullptr;
  mixer::Volume Volume = nullptr;
  mixer::Playing Playing = nullptr;
  bool ok = false;
  std::string problem;
};

const MixerFunctions& LoadMixer();
}  // namespace engine
