// Sound: one-shots that overlap, the volume chain, clip lengths from WAVE files, and clips in scenes.
#include "engine/audio/SoundSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Scenes.h"
#include "support/EngineTest.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

using namespace engine;

namespace {
void Put16(std::string& s, std::uint16_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}
void Put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
std::string Chunk(const std::string& id, const std::string& body, std::optional<std::uint32_t> declared = {}) {
  std::string s = id;
  Put32(s, declared.value_or(static_cast<std::uint32_t>(body.size())));
  s += body;
  if (body.size() % 2) s += '\0';  // chunks are padded to an even size
  return s;
}
// A format chunk with every field given, consistent or not.
std::string FmtRaw(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint32_t byteRate,
                   std::uint16_t align, std::uint16_t bits) {
  std::string f;
  Put16(f, format);
  Put16(f, channels);
  Put32(f, rate);
  Put32(f, byteRate);
  Put16(f, align);
  Put16(f, bits);
  return Chunk("fmt ", f);
}
std::string Fmt(std::uint16_t format, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
  return FmtRaw(format, channels, rate, rate * channels * (bits / 8u),
                static_cast<std::uint16_t>(channels * (bits / 8u)), bits);
}
std::string Riff(const std::string& chunks) {
  std::string s = "RIFF";
  Put32(s, static_cast<std::uint32_t>(4 + chunks.size()));
  return s + "WAVE" + chunks;
}
// A PCM WAVE of `frames` sample frames of silence.
std::string Wav(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, std::uint32_t frames) {
  return Riff(Fmt(1, channels, rate, bits) + Chunk("data", std::string(frames * channels * (bits / 8u), '\0')));
}

// --- WavLength -------------------------------------------------------------------------------------

struct WavCase {
  const char* name;
  std::string bytes;
  std::optional<float> seconds;
  // Failure messages name the case instead of dumping its bytes.
  friend void PrintTo(const WavCase& c, std::ostream* os) { *os << c.name; }
};

class WavLengthTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavLengthTest, ReadsTheLengthOfPcmAndRejectsTheRest) {
  const WavCase& c = GetParam();
  auto got = WavLength(c.bytes);
  ASSERT_EQ(got.has_value(), c.seconds.has_value()) << (got ? std::to_string(*got) : "nullopt");
  if (c.seconds) {
    EXPECT_NEAR(*got, *c.seconds, 1e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Audio, WavLengthTest,
    ::testing::Values(
        WavCase{"Mono16", Wav(1, 44100, 16, 22050), 0.5f}, WavCase{"Stereo8", Wav(2, 8000, 8, 12000), 1.5f},
        WavCase{"Stereo16At48k", Wav(2, 48000, 16, 96000), 2.0f}, WavCase{"Empty", Wav(1, 22050, 16, 0), 0.0f},
        // Other chunks before the data, one of odd size and so padded, are stepped over.
        WavCase{"ChunksBeforeData",
                Riff(Chunk("LIST", "INFOabc") + Fmt(1, 1, 8000, 8) + Chunk("fact", "xyz") +
                     Chunk("data", std::string(4000, '\0'))),
                0.5f},
        // A data chunk that claims more than the file holds counts what is there.
        WavCase{"TruncatedData", Riff(Fmt(1, 1, 8000, 16) + Chunk("data", std::string(8000, '\0'), 1000000)), 0.5f},
        WavCase{"DataBeforeFmt", Riff(Chunk("data", std::string(100, '\0')) + Fmt(1, 1, 8000, 8)), std::nullopt},
        WavCase{"FloatIsNotPcm", Riff(Fmt(3, 1, 44100, 32) + Chunk("data", std::string(400, '\0'))), std::nullopt},
        WavCase{"ShortFmtChunk", Riff(Chunk("fmt ", std::string(10, '\1')) + Chunk("data", "abcd")), std::nullopt},
        WavCase{"ZeroByteRate", Riff(Fmt(1, 1, 0, 16) + Chunk("data", "abcd")), std::nullopt},
        WavCase{"NoData", Riff(Fmt(1, 1, 8000, 8)), std::nullopt},
        // Chunk sizes near 4 GiB must not wrap round when stepping to the next chunk: the data
        // chunk lies inside the huge one, and a step of 0 would never end.
        WavCase{"HugeChunkSizeBeforeData",
                Riff(Fmt(1, 1, 8000, 8) + Chunk("junk", "", 0xFFFFFFFFu) + Chunk("data", "abcd")), std::nullopt},
        WavCase{"ChunkSizeThatWouldStepByNothing",
                Riff(Fmt(1, 1, 8000, 8) + Chunk("junk", "", 0xFFFFFFF8u) + Chunk("data", "abcd")), std::nullopt},
        WavCase{"NotRiff", std::string("RIFX") + Wav(1, 8000, 8, 10).substr(4), std::nullopt},
        WavCase{"NotWave", Wav(1, 8000, 8, 10).replace(8, 4, "AVI "), std::nullopt},
        WavCase{"OnlyTheHeader", std::string("RIFF\x04\0\0\0WAVE", 12), std::nullopt},
        WavCase{"Nothing", "", std::nullopt},
        WavCase{"Garbage", "this is not a sound file at all, only text", std::nullopt},
        WavCase{"CutInsideAChunkHeader", Wav(1, 8000, 8, 10).substr(0, 40), std::nullopt},
        // Headers whose fields disagree are damage, not a very long sound: a byte rate of 1 made a
        // 0.6 s click last 26,460 s, and every button waited for it.
        WavCase{"ByteRateOne", Riff(FmtRaw(1, 1, 44100, 1, 2, 16) + Chunk("data", std::string(26460, '\0'))),
                std::nullopt},
        WavCase{"ByteRateHalfOfWhatTheRestSays",
                Riff(FmtRaw(1, 2, 44100, 88200, 4, 16) + Chunk("data", std::string(400, '\0'))), std::nullopt},
        WavCase{"BlockAlignWrong", Riff(FmtRaw(1, 2, 8000, 8000, 1, 16) + Chunk("data", std::string(400, '\0'))),
                std::nullopt},
        WavCase{"NoChannels", Riff(FmtRaw(1, 0, 8000, 0, 0, 16) + Chunk("data", "abcd")), std::nullopt},
        WavCase{"TwelveBits", Riff(FmtRaw(1, 1, 8000, 16000, 2, 12) + Chunk("data", "abcd")), std::nullopt},
        WavCase{"RateOfTenHertz", Riff(Fmt(1, 1, 10, 8) + Chunk("data", "abcd")), std::nullopt},
        // A real but long sound is clamped: its length is a wait in the app.
        WavCase{"LongerThanTheMaximumIsClamped", Wav(1, 1000, 8, 25000), kMaxClipSeconds}),
    [](const auto& p) { return std::string(p.param.name); });

// --- sources and the listener -------------------------------------------------------------------

class AudioTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    char pattern[] = "/tmp/tarot-audio-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    assets_ = pattern;
    std::filesystem::create_directories(assets_ / "sfx");
    Write("sfx/tap.wav", Wav(1, 8000, 16, 2000));  // a quarter of a second
    Write("sfx/noise.wav", "not a wave file");
  }
  void TearDown() override {
    std::filesystem::remove_all(assets_);
    EngineTest::TearDown();
  }
  void Write(const std::string& rel, const std::string& bytes) {
    std::ofstream(assets_ / rel, std::ios::binary) << bytes;
  }
  // A scene with one sound source; its JSON fields are given.
  SoundSource& LoadSource(const std::string& fields) {
    std::string json = R"({"objects": [{"name": "Sfx", "components": [{"type": "SoundSource", )" + fields + "}]}]}";
    auto dir = assets_;
    AddScene("S", [json, dir](Scene& s) { SceneLoader::Build(s, json, "S.json", dir); });
    Load("S");
    return *Scenes::Find("Sfx")->Get<SoundSource>();
  }
  std::string BuildError(const std::string& fields) {
    Scene scene("x");
    scene.SetLoading(true);
    try {
      SceneLoader::Build(scene,
                         R"({"objects": [{"name": "Sfx", "components": [{"type": "SoundSource", )" + fields + "}]}]}",
                         "S.json", assets_);
    } catch (const SceneError& e) {
      return e.what();
    }
    return "";
  }
  std::filesystem::path assets_;
};

TEST_F(AudioTest, ClipFromTheSceneKnowsItsLength) {
  SoundSource& s = LoadSource(R"("clip": "sfx/tap.wav")");
  ASSERT_TRUE(s.GetClip());
  EXPECT_EQ(s.GetClip()->path, "sfx/tap.wav");
  EXPECT_FLOAT_EQ(s.GetClip()->length, 0.25f);
}

TEST_F(AudioTest, OneShotsOverlapInsteadOfCuttingEachOther) {
  SoundSource& s = LoadSource(R"("clip": "sfx/tap.wav")");
  s.PlayOneShot();
  s.PlayOneShot();
  Frames(1);
  s.PlayOneShot();
  ASSERT_EQ(audio_.Log().size(), 3u);
  // The first two started together: the second did not replace the first.
  EXPECT_EQ(audio_.Log()[0].gameTime, audio_.Log()[1].gameTime);
  EXPECT_GT(audio_.Log()[2].gameTime, audio_.Log()[1].gameTime);
  for (auto& p : audio_.Log()) EXPECT_EQ(p.path, "sfx/tap.wav");
}

struct VolumeCase {
  const char* name;
  const char* sourceVolume;
  float scale, listener, expected;
  // Failure messages name the case instead of dumping its bytes.
  friend void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.name; }
};

class AudioVolumeTest : public AudioTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(AudioVolumeTest, IsSourceVolumeTimesScaleTimesListenerClampedToOne) {
  const VolumeCase& c = GetParam();
  SoundSource& s = LoadSource(std::string(R"("clip": "sfx/tap.wav", "volume": )") + c.sourceVolume);
  Listener::SetVolume(c.listener);
  s.PlayOneShot(c.scale);
  ASSERT_EQ(audio_.Log().size(), 1u);
  EXPECT_NEAR(audio_.Log()[0].volume, c.expected, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Audio, AudioVolumeTest,
                         ::testing::Values(VolumeCase{"Full", "1", 1, 1, 1},
                                           VolumeCase{"Product", "0.5", 0.8f, 0.5f, 0.2f},
                                           VolumeCase{"ScaleAboveOneClamped", "1", 2, 1, 1},
                                           VolumeCase{"LoudSourceClamped", "3", 1, 0.5f, 1},
                                           VolumeCase{"ListenerAboveOneCountsAsOne", "0.5", 1, 2, 0.5f},
                                           VolumeCase{"ListenerBelowZeroMutes", "1", 1, -1, 0},
                                           VolumeCase{"NegativeScaleMutes", "1", -1, 1, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(AudioTest, NothingPlaysWithoutAClipOrADevice) {
  SoundSource& s = LoadSource(R"("volume": 1)");
  s.PlayOneShot();
  EXPECT_TRUE(audio_.Log().empty());
  s.SetClip(std::make_shared<ClipAsset>(ClipAsset{"x.wav", 1}));
  Audio::SetDevice(nullptr);
  s.PlayOneShot();  // no device: nothing, and no crash
  Audio::SetDevice(&audio_);
  EXPECT_TRUE(audio_.Log().empty());
}

TEST_F(AudioTest, BadClipInASceneIsASceneErrorNamingTheField) {
  struct Bad {
    const char* fields;
    const char* detail;
  };
  for (const Bad& b :
       {Bad{R"("clip": "sfx/none.wav")", "missing"}, Bad{R"("clip": "sfx/noise.wav")", "not a PCM WAVE"},
        Bad{R"("clip": "../outside.wav")", "inside the assets"}, Bad{R"("clip": "/etc/passwd")", "inside the assets"},
        Bad{R"("clip": 3)", "sound path"}, Bad{R"("volume": "loud")", "number"}}) {
    std::string m = BuildError(b.fields);
    EXPECT_NE(m.find("S.json"), std::string::npos) << b.fields << ": " << m;
    EXPECT_NE(m.find("SoundSource."), std::string::npos) << b.fields << ": " << m;
    EXPECT_NE(m.find(b.detail), std::string::npos) << b.fields << ": " << m;
  }
}
}  // namespace

namespace {
// In a running app a damaged install must not stop a screen from loading: a sound that cannot be
// read stays silent (and waits nothing), told once however many sources and loads use it.
TEST_F(AudioTest, InARunningAppABadClipIsSilentWaitsNothingAndIsToldOnce) {
  Write("sfx/byterate1.wav", Riff(FmtRaw(1, 1, 44100, 1, 2, 16) + Chunk("data", std::string(2000, '\0'))));
  LoadContext::SetAssetsRequired(false);
  const std::string json =
      R"({"objects": [{"name": "A", "components": [{"type": "SoundSource", "clip": "sfx/none.wav"}]},
                      {"name": "B", "components": [{"type": "SoundSource", "clip": "sfx/none.wav"}]},
                      {"name": "C", "components": [{"type": "SoundSource", "clip": "sfx/noise.wav"}]},
                      {"name": "D", "components": [{"type": "SoundSource", "clip": "sfx/byterate1.wav"}]}]})";
  auto dir = assets_;
  AddScene("S", [json, dir](Scene& s) { SceneLoader::Build(s, json, "S.json", dir); });
  Load("S");
  Load("S");
  LoadContext::SetAssetsRequired(true);
  for (const char* name : {"A", "B", "C", "D"}) {
    SCOPED_TRACE(name);
    auto& source = *Scenes::Find(name)->Get<SoundSource>();
    ASSERT_TRUE(source.GetClip());
    EXPECT_EQ(source.GetClip()->length, 0.0f);
    source.PlayOneShot();
  }
  EXPECT_TRUE(audio_.Log().empty());
  const auto errors = LoggedErrors();
  ASSERT_EQ(errors.size(), 3u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("sfx/none.wav\" is missing"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("sfx/noise.wav\" is not a PCM WAVE"), std::string::npos) << errors[1];
  EXPECT_NE(errors[2].find("inconsistent format header"), std::string::npos) << errors[2];
}
}  // namespace
