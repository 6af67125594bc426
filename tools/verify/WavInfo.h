// Reads the header and samples of a 16-bit PCM WAVE file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace verify {

// ReadWav loads the whole file into memory, checks the RIFF header, then walks the chunks in file
// order and returns at the first data chunk. The format fields are filled from the fmt chunk on
// the way, so fmt has to come first. Callers test ok before using the samples: it turns true only
// once they are copied, and otherwise problem holds the reason.
struct WavInfo {
  bool ok = false;
  std::string problem;
  std::uint16_t format = 0, channels = 0, bits = 0;
  std::uint32_t sampleRate = 0;
  std::vector<std::int16_t> samples;
};

inline WavInfo ReadWav(const std::string& path) {
  WavInfo w;
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    w.problem = "cannot open";
    return w;
  }
  const std::vector<unsigned char> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // Low byte first: 0x44 0xac reads as 0xac44, which is 44100. Callers must ensure at + 1 is
  // inside b.
  auto u16 = [&](std::size_t at) { return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8)); };
  auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
  };
  auto tag = [&](std::size_t at, const char* t) {
    const auto from = b.begin() + static_cast<std::ptrdiff_t>(at);
    return std::string(from, from + 4) == t;
  };
  if (b.size() < 12 || !tag(0, "RIFF") || !tag(8, "WAVE")) {
    w.problem = "not a RIFF WAVE file";
    return w;
  }
  // The stored size leaves out the first 8 bytes, so a 1000-byte file stores 992.
  if (u32(4) + 8 != b.size()) {
    w.problem = "RIFF size does not match the file size";
    return w;
  }
  bool haveFmt = false;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::uint32_t len = u32(at + 4);
    if (at + 8 + len > b.size()) {
      w.problem = "chunk runs past the end of the file";
      return w;
    }
    if (tag(at, "fmt ") && len >= 16) {
      w.format = u16(at + 8);
      w.channels = u16(at + 10);
      w.sampleRate = u32(at + 12);
      w.bits = u16(at + 22);
      haveFmt = true;
    } else if (tag(at, "data")) {
      if (!haveFmt || w.bits != 16) {
        w.problem = "data before a 16-bit fmt chunk";
        return w;
      }
      for (std::size_t k = 0; k + 1 < len; k += 2) w.samples.push_back(static_cast<std::int16_t>(u16(at + 8 + k)));
      w.ok = true;
      return w;
    }
    // Chunks are padded to an even length that len doesn't count: len 5 advances 8 + 5 + 1 = 14
    // bytes.
    at += 8 + len + (len & 1);
  }
  w.problem = "no data chunk";
  return w;
}

}  // namespace verify
