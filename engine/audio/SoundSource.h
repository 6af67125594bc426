#pragma once
// Sound: clips (decoded by the backend, their length known from the file), sound sources that play
// their clip as one-shots (a new one never cuts one already playing), and the listener's master
// volume that scales everything.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

#include <memory>
#include <string>

namespace engine {
struct ClipAsset {
  std::string path;     // relative to the assets folder
  float length = 0;     // seconds
  bool silent = false;  // the file could not be read: the clip plays nothing
};
using Clip = std::shared_ptr<const ClipAsset>;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Starts the clip on a free channel at `volume` (0..1, already scaled by the listener).
  virtual void PlayOneShot(const ClipAsset& clip, float volume) = 0;
  // The window loop calls it on each pass (at least twice a second, even on a still screen): a
  // device that opened for a sound closes again once it has been silent a while.
  virtual void Tend() {}
};

class Audio {
 public:
  static AudioDevice* Device();
  static void SetDevice(AudioDevice* d);
  static void Tend();  // the device's, if there is one
};

class Listener {
 public:
  static float Volume();
  static void SetVolume(float v);  // clamped to 0..1
};

// Clip lengths drive waits (a scene load waits for the button's sound): a header claiming hours
// must not stall the app.
inline constexpr float kMaxClipSeconds = 10;
// Sound files above this are refused before they are read.
inline constexpr std::uintmax_t kMaxSoundFileBytes = 16 * 1024 * 1024;

// Seconds of audio in a RIFF/WAVE PCM file, at most kMaxClipSeconds, or nullopt when it is not one
// (with the reason in *why): the format chunk must be consistent (1 to 8 channels, 8 to 32 bits,
// byte rate = rate x channels x bytes per sample) and come before the data.
std::optional<float> WavLength(const std::string& bytes, std::string* why = nullptr);

class SoundSource : public Component {
 public:
  const Clip& GetClip() const { return clip_; }
  void SetClip(Clip c) { clip_ = std::move(c); }
  float Volume() const { return volume_; }
  void PlayOneShot(float scale = 1.0f);
  static void Register();

 private:
  Clip clip_;
  float volume_ = 1.0f;
};
}  // namespace engine
