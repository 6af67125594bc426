#include "engine/audio/SoundSource.h"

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
void Audio::SetDevice(AudioDevice* d) { gDevice = d; }
float Listener::Volume() { return gListenerVolume; }
void Listener::SetVolume(float v) { gListenerVolume = std::clamp(v, 0.0f, 1.0f); }

std::optional<float> WavLength(const std::string& b) {
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return std::nullopt;
  std::uint32_t byteRate = 0;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    std::uint32_t size = U32(b, at + 4);
    std::string id = b.substr(at, 4);
    if (id == "fmt " && size >= 16 && at + 8 + 16 <= b.size()) {
      if (U16(b, at + 8) != 1) return std::nullopt;  // PCM only
      byteRate = U32(b, at + 8 + 8);
    } else if (id == "data") {
      if (byteRate == 0) return std::nullopt;
      std::size_t available = std::min<std::size_t>(size, b.size() - (at + 8));
      return static_cast<float>(available) / static_cast<float>(byteRate);
    }
    // In size_t: in 32 bits a size near 4 GiB wraps, stepping backwards or not at all.
    at += 8 + static_cast<std::size_t>(size) + (size & 1u);
  }
  return std::nullopt;
}

void SoundSource::PlayOneShot(float scale) {
  if (!clip_ || !gDevice) return;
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
        auto key = (ctx.AssetsDir() / path).string();
        if (auto it = clips.find(key); it != clips.end()) {
          s.clip_ = it->second;
          return;
        }
        std::ifstream in(ctx.AssetsDir() / path, std::ios::binary);
        if (!in) ctx.Fail("sound \"" + path + "\" is missing from the assets");
        std::ostringstream ss;
        ss << in.rdbuf();
        auto length = WavLength(ss.str());
        if (!length) ctx.Fail("sound \"" + path + "\" is not a PCM WAVE file");
        auto clip = std::make_shared<ClipAsset>(ClipAsset{path, *length});
        clips[key] = clip;
        s.clip_ = clip;
      });
}
}  // namespace engine
