/*
 * Plays clips on a device that is opened on demand and closed again after a quiet spell. Opening
 * and closing run on a helper thread; Tend and Finished pick up the result and move the state on.
 * Sounds asked for while the device is starting or stopping wait in waiting_ and are played once
 * it is open. After a failed start the state stays Failed and requests are dropped.
 */
#include "engine/platform/sdl/SdlAudio.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/platform/posix/LibraryQuiet.h"
#include "engine/platform/sdl/MixerLibrary.h"

#include <SDL.h>

#include <cmath>

namespace engine {
namespace {
// Opens the device and SDL's audio subsystem; false with the reason when it cannot.
bool StartDevice(std::string& problem) {
  const MixerFunctions& mix = LoadMixer();
  if (!mix.ok) {
    problem = mix.problem;
    return false;
  }
  // Opening makes ALSA, JACK and the like print every driver they try.
  LibraryQuiet quiet;
  bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (ok && mix.OpenAudio(44100, mixer::kFormat, 2, 1024) != 0) {
    ok = false;
    problem = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  } else if (!ok) {
    problem = SDL_GetError();
  }
  quiet.End();
  if (ok) mix.AllocateChannels(16);
  return ok;
}
// With it go the mixing thread and ALSA's hot-plug thread.
void StopDevice() {
  LoadMixer().CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
}  // namespace

SdlAudio::SdlAudio(std::filesystem::path assetsDir, Uint64 quietMs)
    : assets_(std::move(assetsDir)), quietMs_(quietMs) {}

SdlAudio::~SdlAudio() {
  // Expires the weak pointer the helper posts with, before waiting for the helper itself.
  life_.reset();
  if (helper_.joinable()) helper_.join();
  // The helper may have opened the device without Finished having run; counting it as playing gets
  // it closed below.
  if (state_ == State::Starting && started_) state_ = State::Playing;
  if (state_ == State::Playing) {
    LoadMixer().HaltChannel(-1);
    FreeClips();
    StopDevice();
  }
}

void SdlAudio::FreeClips() {
  const MixerFunctions& mix = LoadMixer();
  for (auto& [path, chunk] : chunks_) mix.FreeChunk(chunk);
  chunks_.clear();
}

void SdlAudio::Begin(State next) {
  state_ = next;
  const bool start = next == State::Starting;
  // Assigning to a std::thread that is still joinable would end the program.
  if (helper_.joinable()) helper_.join();
  helperDone_ = false;
  helper_ = std::thread([this, start, life = std::weak_ptr<void>(life_)] {
    if (start)
      started_ = StartDevice(problem_);
    else
      StopDevice();
    SDL_TLSCleanup();  // SDL's error text for this thread, which SDL does not free for threads not its own
    helperDone_ = true;
    // Leaves the loop's idle wait; the device looks at the answer on the main thread.
    MainThread::Post(life, [this] { Tend(); });
  });
}

void SdlAudio::Finished() {
  // The join comes before started_ and problem_ are read, so the helper is done writing them.
  if (helper_.joinable()) helper_.join();
  if (state_ == State::Starting) {
    if (!started_) {
      state_ = State::Failed;
      waiting_.clear();
      Log::Warning("no sound: " + problem_);
      return;
    }
    state_ = State::Playing;
    quietSince_ = 0;
    auto asked = std::move(waiting_);
    waiting_.clear();
    for (const Asked& a : asked) Play(a.path, a.volume);
  } else if (state_ == State::Stopping) {
    state_ = State::Stopped;
    // A sound asked for during the closing starts the device again.
    if (!waiting_.empty()) Begin(State::Starting);
  }
}

void SdlAudio::Tend() {
  if ((state_ == State::Starting || state_ == State::Stopping) && helperDone_) Finished();
  if (state_ != State::Playing) return;
  const Uint64 now = SDL_GetTicks64();
  if (LoadMixer().Playing(-1) > 0) {
    quietSince_ = 0;
    return;
  }
  if (quietSince_ == 0) {
    quietSince_ = now;
    return;
  }
  // With quietMs_ at 5000 and silence first seen at 12000, calls up to 16999 return here and one
  // at 17000 closes the device.
  if (now - quietSince_ < quietMs_) return;
  // The clips belong to the open mixer, so they are freed before the helper closes it.
  FreeClips();
  Begin(State::Stopping);
}

void SdlAudio::PlayOneShot(const ClipAsset& clip, float volume) {
  switch (state_) {
    case State::Failed:
      return;
    case State::Playing:
      Play(clip.path, volume);
      return;
    case State::Stopped:
      waiting_.push_back({clip.path, volume});
      Begin(State::Starting);
      return;
    case State::Starting:
    case State::Stopping:
      waiting_.push_back({clip.path, volume});
      return;
  }
}

void SdlAudio::Play(const std::string& path, float volume) {
  const MixerFunctions& mix = LoadMixer();
  if (unreadable_.count(path)) return;
  auto it = chunks_.find(path);
  if (it == chunks_.end()) {
    mixer::Chunk* c = mix.LoadWAV_RW(SDL_RWFromFile((assets_ / path).c_str(), "rb"), 1);
    if (!c) {
      Log::Error("cannot load sound " + path + ": " + SDL_GetError() + "; it stays silent");
      unreadable_.insert(path);
      return;
    }
    it = chunks_.emplace(path, c).first;
  }
  quietSince_ = 0;
  // Channel -1 takes a free one of the 16; when all are busy the sound is dropped. At volume 0.5
  // the level is lround(0.5 * 128) = 64.
  int channel = mix.PlayChannelTimed(-1, it->second, 0, -1);
  if (channel >= 0) mix.Volume(channel, static_cast<int>(std::lround(volume * mixer::kMaxVolume)));
}
}  // namespace engine
