/*
 * Builds a whole WAV file in memory, a 44-byte header followed by the samples, and writes it in
 * one go. The Put helpers append to a shared byte vector, so the order of the calls is the file
 * layout.
 */
#include "Wav.h"

#include <fstream>
#include <stdexcept>

namespace snd {
namespace {

// WAVE is little-endian whatever the host is, so bytes are written one by one.
void Put16(std::vector<unsigned char>& out, std::uint16_t v) {
  out.push_back(static_cast<unsigned char>(v & 0xff));
  out.push_back(static_cast<unsigned char>(v >> 8));
}

void Put32(std::vector<unsigned char>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xff));
}

// The array type admits four-character literals; the fifth element is the terminating zero, which
// is left out.
void PutTag(std::vector<unsigned char>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

void WriteWavMono16(const std::string& path, const std::vector<std::int16_t>& samples, std::uint32_t sampleRate) {
  constexpr std::uint16_t kChannels = 1, kBits = 16;
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
  std::vector<unsigned char> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size excludes its own tag and size field, hence 36 rather than 44. With 5733 samples,
  // dataBytes is 11466 and this is 11502.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, kChannels);
  Put32(out, sampleRate);
  Put32(out, sampleRate * kChannels * kBits / 8);
  Put16(out, kChannels * kBits / 8);
  Put16(out, kBits);
  PutTag(out, "data");
  Put32(out, dataBytes);
  // The cast keeps the two's complement bits: -2 becomes 0xfffe and is stored as fe ff.
  for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));

  std::ofstream f(path, std::ios::binary);
  if (!f) throw std::runtime_error(path + ": cannot open for writing");
  f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  if (!f) throw std::runtime_error(path + ": write failed");
}

}  // namespace snd
