/*
 * Opens the sound device once, then loads clips on first use and plays them. If opening fails,
 * `ok_` stays false, and playing and closing down do nothing.
 */
#include "engine/platform/sdl/SdlAudio.h"

#include "engine/core/Log.h"
#include "engine/platform/posix/LibraryQuiet.h"
#include "engine/platform/sdl/MixerLibrary.h"

#include <SDL_error.h>

#include <cmath>

namespace engine {
SdlAudio::SdlAudio(std::filesystem::path assetsDir) : assets_(std::move(assetsDir)) {
  // Opening the device makes ALSA, JACK and the like print every driver they try; our one line
  // below says whether there is sound.
  LibraryQuiet quiet;
  const MixerFunctions& mix = LoadMixer();
  const bool opened = mix.ok && mix.OpenAudio(44100, mixer::kFormat, 2, 1024) == 0;
  // stderr is given back before the warnings below are logged.
  quiet.End();
  if (!mix.ok) {
    Log::Warning("no sound: " + mix.problem);
    return;
  }
  if (!opened) {
    Log::Warning(std::string("no sound: ") + SDL_GetError());
    return;
  }
  mix.AllocateChannels(16);
  ok_ = true;
}
SdlAudio::~SdlAudio() {
  if (!ok_) return;
  const MixerFunctions& mix = LoadMixer();
  mix.HaltChannel(-1);
  // Channels are halted first, so no clip is still playing when it is freed, and the device closes
  // last.
  for (auto& [k, c] : chunks_)
    if (c) mix.FreeChunk(c);
  mix.CloseAudio();
}
void SdlAudio::PlayOneShot(const ClipAsset& clip, float volume) {
  if (!ok_) return;
  const MixerFunctions& mix = LoadMixer();
  auto it = chunks_.find(clip.path);
  if (it == chunks_.end()) {
    mixer::Chunk* c = mix.LoadWAV_RW(SDL_RWFromFile((assets_ / clip.path).c_str(), "rb"), 1);
    if (!c) Log::Error("cannot load sound " + clip.path + ": " + SDL_GetError() + "; it stays silent");
    // A failed load is stored as null, so it is tried and reported once per path.
    it = chunks_.emplace(clip.path, c).first;
  }
  if (!it->second) return;
  int channel = mix.PlayChannelTimed(-1, it->second, 0, -1);
  // A negative channel means none was free, and the sound is dropped. Volume 0.5 becomes 64 of
  // 128.
  if (channel >= 0) mix.Volume(channel, static_cast<int>(std::lround(volume * mixer::kMaxVolume)));
}
}  // namespace engine
