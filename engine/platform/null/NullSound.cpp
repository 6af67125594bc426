// The null platform's sound: a recorder, as headless; a window says why it is silent.
#include "engine/core/Log.h"
#include "engine/platform/headless/RecordingAudio.h"
#include "engine/platform/sdl/MixerLibrary.h"
#include "engine/platform/sdl/SdlSystem.h"

namespace engine {
std::unique_ptr<AudioDevice> SdlSystem::OpenAudio(bool window, const std::filesystem::path&) {
  if (window) Log::Warning("no sound: " + LoadMixer().problem);
  return std::make_unique<RecordingAudio>();
}
}  // namespace engine
