#pragma once
// Sound through SDL_mixer: each one-shot takes a free channel, so sounds overlap instead of cutting
// each other off. Clips are decoded once and kept (they are tiny).
// SDL_mixer is opened when the first audio device is made, not linked: its codec libraries (about
// seventy, several megabytes resident) then stay out of headless runs and of the start-up path.
#include "engine/audio/SoundSource.h"

#include "engine/platform/sdl/MixerEntryPoints.h"

#include <filesystem>
#include <map>

namespace engine {
class SdlAudio final : public AudioDevice {
public:
  explicit SdlAudio(std::filesystem::path assetsDir);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  bool Ok() const { return ok_; }
  void PlayOneShot(const ClipAsset& clip, float volume) override;

private:
  std::filesystem::path assets_;
  std::map<std::string, mixer::Chunk*> chunks_;
  bool ok_ = false;
};
}  // namespace engine
