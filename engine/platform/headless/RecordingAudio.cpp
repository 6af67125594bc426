/*
 * Logs each one-shot's clip path, volume and game time instead of sounding it.
 */
#include "engine/platform/headless/RecordingAudio.h"

#include "engine/core/Time.h"

namespace engine {
void RecordingAudio::PlayOneShot(const ClipAsset& clip, float volume) {
  played_.push_back({clip.path, volume, Time::GameTime()});
}
}  // namespace engine
