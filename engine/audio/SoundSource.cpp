/*
 * Plays a component's clip through the audio device that has been set, and builds that clip when
 * the component is loaded from scene data. Loading checks the path, reads the file once and
 * measures it with WavLength; only the path and the length are kept, not the samples. A file that
 * can't be used becomes a silent clip, unless assets are required. The device pointer and the
 * listener volume are shared by the whole process, and with no device set, playing does nothing.
 */
#include "engine/audio/SoundSource.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {
namespace {
AudioDevice* gDevice = nullptr;
float gListenerVolume = 1.0f;

// Little-endian, four bytes from `at`, which the caller must have checked to exist. Going through
// unsigned char keeps a byte of 0x80 or more from being sign-extended over the higher bits.
std::uint32_t U32(const std::string& b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t U16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
}  // namespace

AudioDevice* Audio::Device() { return gDevice; }
// Only the pointer is kept: the caller owns the device and must replace it or set null before
// deleting it.
void Audio::SetDevice(AudioDevice* d) { gDevice = d; }
void Audio::Tend() {
  if (gDevice) gDevice->Tend();
}
float Listener::Volume() { return gListenerVolume; }
void Listener::SetVolume(float v) { gListenerVolume = std::clamp(v, 0.0f, 1.0f); }

std::optional<float> WavLength(const std::string& b, std::string* why) {
  auto fail = [why](const char* reason) -> std::optional<float> {
    if (why) *why = reason;
    return std::nullopt;
  };
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
    return fail("not a RIFF/WAVE file");
  std::uint32_t byteRate = 0;
  // The chunks follow the 12-byte file header, each with a 4-byte id, a 4-byte size and its body.
  // Unknown ones are stepped over, and so is a format chunk shorter than 16 bytes.
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    std::uint32_t size = U32(b, at + 4);
    std::string id = b.substr(at, 4);
    if (id == "fmt " && size >= 16 && at + 8 + 16 <= b.size()) {
      if (U16(b, at + 8) != 1) return fail("not PCM");
      const std::uint32_t channels = U16(b, at + 10), rate = U32(b, at + 12), align = U16(b, at + 20),
                          bits = U16(b, at + 22);
      // These limits also bound the byte rate checked below: at least 1000, so the division
      // further down is never by zero, and at most 768000 x 32 = 24576000, which fits 32 bits.
      if (channels < 1 || channels > 8 || rate < 1000 || rate > 768000 ||
          (bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return fail("unsupported channels, sample rate or sample size");
      byteRate = U32(b, at + 16);
      // A byte rate that does not follow from the rest (1 made a click last seven hours) is damage.
      if (align != channels * (bits / 8) || byteRate != rate * align) return fail("inconsistent format header");
    } else if (id == "data") {
      if (byteRate == 0) return fail("no format header before the data");
      // The header may promise more than the file holds, so the bytes present are the limit.
      // 16-bit stereo at 44100 Hz has a byte rate of 176400, so 88200 bytes last 0.5 seconds.
      std::size_t available = std::min<std::size_t>(size, b.size() - (at + 8));
      return std::min(kMaxClipSeconds, static_cast<float>(available) / static_cast<float>(byteRate));
    }
    // In size_t: in 32 bits a size near 4 GiB wraps, stepping backwards or not at all.
    at += 8 + static_cast<std::size_t>(size) + (size & 1u);
  }
  return fail("no data");
}

void SoundSource::PlayOneShot(float scale) {
  if (!clip_ || clip_->silent || !gDevice) return;
  // The clamp is on the product: a scale above 1 can make up for a low volume, but the device
  // never gets more than 1.
  gDevice->PlayOneShot(*clip_, std::clamp(volume_ * scale * gListenerVolume, 0.0f, 1.0f));
}

void SoundSource::Register() {
  Registry::Define<SoundSource>("SoundSource")
      .Field("volume", &SoundSource::volume_)
      .Custom("clip", [](SoundSource& s, const Json& v, LoadContext& ctx) {
        if (!v.is_string()) ctx.Fail("expected a sound path");
        std::string path = v.get<std::string>();
        if (path.empty() || std::filesystem::path(path).is_absolute() || path.find("..") != std::string::npos)
          ctx.Fail("sound \"" + path + "\" must be a relative path inside the assets folder");
        // One clip per path: its length is read once.
        static std::map<std::string, Clip> clips;
        // Clips stay in the map until the program ends, silent ones included, so a file that
        // appears later isn't looked for again.
        auto key = (ctx.AssetsDir() / path).string();
        if (auto it = clips.find(key); it != clips.end()) {
          s.clip_ = it->second;
          return;
        }
        std::string why;
        std::optional<float> length;
        const auto file = ctx.AssetsDir() / path;
        std::error_code ec;
        const auto size = std::filesystem::file_size(file, ec);
        if (ec || !std::filesystem::is_regular_file(file, ec)) {
          why = "is missing from the assets";
        } else if (size > kMaxSoundFileBytes) {
          why = "is larger than " + std::to_string(kMaxSoundFileBytes) + " bytes";
        } else if (std::ifstream in(file, std::ios::binary); in) {
          std::ostringstream ss;
          ss << in.rdbuf();
          length = WavLength(ss.str(), &why);
          if (!length) why = "is not a PCM WAVE file (" + why + ")";
        } else {
          why = "cannot be read";
        }
        if (!length) {
          const std::string problem = "sound \"" + path + "\" " + why;
          if (LoadContext::AssetsRequired()) ctx.Fail(problem);
          // Told once: the clip is made once per path, then shared.
          Log::Error(problem + "; it stays silent");
          auto silent = std::make_shared<ClipAsset>(ClipAsset{path, 0, true});
          clips[key] = silent;
          s.clip_ = silent;
          return;
        }
        auto clip = std::make_shared<ClipAsset>(ClipAsset{path, *length});
        clips[key] = clip;
        s.clip_ = clip;
      });
}
}  // namespace engine
