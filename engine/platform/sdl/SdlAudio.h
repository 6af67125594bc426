#pragma once
// Sound through SDL_mixer: each one-shot takes a free channel, so sounds overlap instead of cutting
// each other off. Clips are decoded when first played and kept while the device is open (they are
// tiny). Where SDL_mixer comes from depends on the platform (MixerLibrary.h).
//
// Lifetime: the device and SDL's audio subsystem start when a sound is to play, not at start-up, and
// close once nothing has played for kQuietMs (the window loop's passes look, Tend): a still screen
// then wakes nothing for sound (no mixing thread, no ALSA hot-plug thread). Opening can take tens of
// milliseconds (a sound server's handshake), so it runs on a helper thread, never inside a frame;
// sounds asked for meanwhile play once it is open, and one asked for while it closes waits for it
// to open again. A device that cannot start says why once and stays silent.
#include "engine/audio/SoundSource.h"

#include "engine/platform/sdl/MixerEntryPoints.h"

#include <SDL_stdinc.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace engine {
class SdlAudio final : public AudioDevice {
 public:
  static constexpr Uint64 kQuietMs = 1000;

  explicit SdlAudio(std::filesystem::path assetsDir, Uint64 quietMs = kQuietMs);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  void PlayOneShot(const ClipAsset& clip, float volume) override;
  void Tend() override;

  enum class State { Stopped, Starting, Playing, Stopping, Failed };
  State Current() const { return state_; }

 private:
  struct Asked {
    std::string path;
    float volume;
  };
  void Play(const std::string& path, float volume);
  void Begin(State next);  // Starting or Stopping, on the helper thread or at once
  void Finished();         // the start or stop has ended
  void FreeClips();

  std::filesystem::path assets_;
  Uint64 quietMs_;
  State state_ = State::Stopped;
  std::map<std::string, mixer::Chunk*> chunks_;
  std::set<std::string> unreadable_;  // said once, silent from then on
  std::vector<Asked> waiting_;
  Uint64 quietSince_ = 0;  // SDL ticks when the device was last seen silent; 0 while sounding
  std::thread helper_;
  std::atomic<bool> helperDone_{false};
  bool started_ = false;  // the helper's answer
  std::string problem_;
  std::shared_ptr<char> life_ = std::make_shared<char>();  // timers and posts lapse with the device
};
}  // namespace engine
