// The sound device's own declarations of SDL_mixer's functions against the library's header: a
// wrong parameter or return type would otherwise show only as a crash or silence at run time.
#include "engine/platform/sdl/MixerEntryPoints.h"

#include <gtest/gtest.h>

#include <type_traits>

#if __has_include(<SDL_mixer.h>)
#include <SDL_mixer.h>

namespace engine {
namespace {
// Our types with the opaque clip replaced by the header's Mix_Chunk.
template <class T>
struct WithHeaderChunk {
  using type = T;
};
template <>
struct WithHeaderChunk<mixer::Chunk*> {
  using type = Mix_Chunk*;
};
template <class R, class... A>
struct WithHeaderChunk<R (*)(A...)> {
  using type = typename WithHeaderChunk<R>::type (*)(typename WithHeaderChunk<A>::type...);
};
template <class Ours, class Theirs>
constexpr bool kSame = std::is_same_v<typename WithHeaderChunk<Ours>::type, Theirs>;

static_assert(kSame<mixer::OpenAudio, decltype(&Mix_OpenAudio)>);
static_assert(kSame<mixer::AllocateChannels, decltype(&Mix_AllocateChannels)>);
static_assert(kSame<mixer::HaltChannel, decltype(&Mix_HaltChannel)>);
static_assert(kSame<mixer::FreeChunk, decltype(&Mix_FreeChunk)>);
static_assert(kSame<mixer::CloseAudio, decltype(&Mix_CloseAudio)>);
static_assert(kSame<mixer::LoadWavRw, decltype(&Mix_LoadWAV_RW)>);
static_assert(kSame<mixer::PlayChannelTimed, decltype(&Mix_PlayChannelTimed)>);
static_assert(kSame<mixer::Volume, decltype(&Mix_Volume)>);
static_assert(kSame<mixer::Playing, decltype(&Mix_Playing)>);
static_assert(mixer::kFormat == MIX_DEFAULT_FORMAT);
static_assert(mixer::kMaxVolume == MIX_MAX_VOLUME);

TEST(MixerEntryPoints, MatchTheLibrarysHeader) {
  // The checks are the static_asserts above; this records that they were compiled in.
  EXPECT_EQ(SDL_MIXER_MAJOR_VERSION, 2) << "the device opens " << mixer::kLibrary << ", SDL_mixer 2";
}
}  // namespace
}  // namespace engine
#else
TEST(MixerEntryPoints, MatchTheLibrarysHeader) {
  GTEST_SKIP() << "SDL_mixer.h is not installed (apt-get install libsdl2-mixer-dev; scripts/test.sh does)";
}
#endif
