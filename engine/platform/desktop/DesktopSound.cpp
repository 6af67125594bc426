/*
 * Picks the audio device: SDL's for a window when the mixer library loads, otherwise a
 * RecordingAudio, so the caller gets a device either way.
 */
#include "engine/core/Log.h"
#include "engine/platform/headless/RecordingAudio.h"
#include "engine/platform/sdl/MixerLibrary.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/platform/sdl/SdlSystem.h"

namespace engine {
std::unique_ptr<AudioDevice> SdlSystem::OpenAudio(bool window, const std::filesystem::path& assets) {
  if (window) {
    if (LoadMixer().ok) return std::make_unique<SdlAudio>(assets);
    // LoadMixer keeps its first result, so asking again loads nothing.
    Log::Warning("no sound: " + LoadMixer().problem);
  }
  return std::make_unique<RecordingAudio>();
}
}  // namespace engine
