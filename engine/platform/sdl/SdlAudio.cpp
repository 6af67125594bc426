#include "engine/platform/sdl/SdlAudio.h"

#include "engine/core/Diagnostics.h"

#include <cmath>

namespace engine {
SdlAudio::SdlAudio(std::filesystem::path assetsDir) : assets_(std::move(assetsDir)) {
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Diagnostics::Report(std::string("no sound: ") + Mix_GetError());
    return;
  }
  Mix_AllocateChannels(16);
  ok_ = true;
}
SdlAudio::~SdlAudio() {
  if (!ok_) return;
  Mix_HaltChannel(-1);
  for (auto& [k, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
}
void SdlAudio::PlayOneShot(const ClipAsset& clip, float volume) {
  if (!ok_) return;
  auto it = chunks_.find(clip.path);
  if (it == chunks_.end()) {
    Mix_Chunk* c = Mix_LoadWAV((assets_ / clip.path).c_str());
    if (!c) Diagnostics::Report("cannot load sound " + clip.path + ": " + Mix_GetError());
    it = chunks_.emplace(clip.path, c).first;
  }
  if (!it->second) return;
  int channel = Mix_PlayChannel(-1, it->second, 0);
  if (channel >= 0) Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}
}  // namespace engine
