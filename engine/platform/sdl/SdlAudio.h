#pragma once
// Sound through SDL_mixer: each one-shot takes a free channel, so sounds overlap instead of cutting
// each other off. Clips are decoded once and kept (they are tiny).
// Where SDL_mixer comes from depends on the platform (MixerLibrary.h).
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
