// The sound device's lifetime, on SDL's own drivers (no sound card needed): nothing of SDL's audio
// runs before the first sound; a sound starts it and the sounds asked for meanwhile are kept; it
// stops, subsystem and all, once silent for its quiet time, and starts again for the next sound. A
// device that cannot start says so once and stays silent.
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/platform/sdl/MixerLibrary.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "support/EngineTest.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {
class SdlAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!LoadMixer().ok) GTEST_SKIP() << "SDL_mixer is not installed: " << LoadMixer().problem;
    ASSERT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    Log::AddSink(log_);
  }
  void TearDown() override {
    Log::RemoveSink(log_);
    unsetenv("SDL_AUDIODRIVER");
  }
  // The window loop's passes, until the device is in `state` (the helper thread answers by a post).
  static bool TendUntil(SdlAudio& audio, SdlAudio::State state) {
    for (int i = 0; i < 1000 && audio.Current() != state; ++i) {
      SDL_Delay(5);
      MainThread::Drain();
      audio.Tend();
    }
    return audio.Current() == state;
  }
  std::shared_ptr<CaptureSink> log_ = std::make_shared<CaptureSink>();
  const ClipAsset click_{"sounds/click.wav", 0.13f};
};

TEST_F(SdlAudioTest, StartsForASoundStopsWhenSilentAndStartsAgainForTheNext) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  {
    SdlAudio audio(testing_support::AssetsDir(), 100);
    audio.Tend();
    EXPECT_EQ(audio.Current(), SdlAudio::State::Stopped);
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "no audio before the first sound";
    audio.PlayOneShot(click_, 1.0f);
    audio.PlayOneShot(click_, 0.5f);
    ASSERT_TRUE(TendUntil(audio, SdlAudio::State::Playing));
    EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    ASSERT_TRUE(TendUntil(audio, SdlAudio::State::Stopped)) << "silent for its quiet time";
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the subsystem goes with the device";
    audio.PlayOneShot(click_, 1.0f);
    EXPECT_EQ(audio.Current(), SdlAudio::State::Starting);
    ASSERT_TRUE(TendUntil(audio, SdlAudio::State::Playing)) << "the next sound starts it again";
  }
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "closed with the device";
  EXPECT_TRUE(log_->Entries().empty());
}

TEST_F(SdlAudioTest, ADeviceThatCannotStartSaysSoOnceAndStaysSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  SdlAudio audio(testing_support::AssetsDir(), 100);
  audio.PlayOneShot(click_, 1.0f);
  ASSERT_TRUE(TendUntil(audio, SdlAudio::State::Failed));
  audio.PlayOneShot(click_, 1.0f);
  audio.Tend();
  EXPECT_EQ(audio.Current(), SdlAudio::State::Failed) << "not tried again at every sound";
  ASSERT_EQ(log_->Entries().size(), 1u);
  EXPECT_EQ(log_->Entries()[0].message.rfind("no sound: ", 0), 0u) << log_->Entries()[0].message;
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}
}  // namespace
