#pragma once
// Headless sound: records what would have played, for tests and scripts.
#include "engine/audio/SoundSource.h"

#include <vector>

namespace engine {
class RecordingAudio final : public AudioDevice {
 public:
  struct Played {
    std::string path;
    float volume;
    double gameTime;
  };
  void PlayOneShot(const ClipAsset& clip, float volume) override;
  const std::vector<Played>& Log() const { return played_; }
  void Clear() { played_.clear(); }

 private:
  std::vector<Played> played_;
};
}  // namespace engine
