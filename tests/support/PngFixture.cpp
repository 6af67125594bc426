/*
 * Builds PNG files byte by byte with no image library. Be32 and Crc frame each chunk, Zlib packs
 * the pixel rows, and the two makers join signature, header, data and end chunk. Both makers build
 * their header the same way and differ just in how much pixel data they supply.
 */
#include "support/PngFixture.h"

#include <algorithm>

namespace testing_support {
namespace {
void Be32(std::string& s, std::uint32_t v) {
  for (int i = 3; i >= 0; --i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
std::uint32_t Crc(const std::string& bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (char byte : bytes) {
    c ^= static_cast<unsigned char>(byte);
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}
// zlib data of stored (uncompressed) deflate blocks.
std::string Zlib(const std::string& raw) {
  std::string z = "\x78\x01";
  std::size_t at = 0;
  do {
    // A stored block's length is 16 bits, so larger input is split, and the do-while still writes
    // one final block for empty input. For 18 bytes the block starts 01 12 00 ED FF.
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
    z += static_cast<char>(at + n == raw.size() ? 1 : 0);
    z += static_cast<char>(n & 0xFF);
    z += static_cast<char>(n >> 8);
    z += static_cast<char>(~n & 0xFF);
    z += static_cast<char>((~n >> 8) & 0xFF);
    z += raw.substr(at, n);
    at += n;
  } while (at < raw.size());
  std::uint32_t a = 1, b = 0;
  for (char byte : raw) {
    a = (a + static_cast<unsigned char>(byte)) % 65521;
    b = (b + a) % 65521;
  }
  Be32(z, (b << 16) | a);
  return z;
}
const std::string kSignature("\x89PNG\r\n\x1a\n", 8);
}  // namespace

std::string PngChunk(const std::string& type, const std::string& data) {
  std::string s;
  Be32(s, static_cast<std::uint32_t>(data.size()));
  s += type + data;
  // The checksum covers type and data but not the length.
  Be32(s, Crc(type + data));
  return s;
}

std::string PngHeaderBody(std::uint32_t width, std::uint32_t height, std::uint8_t depth, std::uint8_t colorType) {
  std::string h;
  Be32(h, width);
  Be32(h, height);
  h += static_cast<char>(depth);
  h += static_cast<char>(colorType);
  h += std::string(3, '\0');
  return h;
}

std::string MakePng(std::uint32_t width, std::uint32_t height) {
  std::string raw;
  // Each row is a filter byte of 0 plus four zero bytes per pixel, so 2x2 gives 18 bytes.
  for (std::uint32_t y = 0; y < height; ++y) raw += std::string(1 + 4 * std::size_t{width}, '\0');
  return kSignature + PngChunk("IHDR", PngHeaderBody(width, height)) + PngChunk("IDAT", Zlib(raw)) +
         PngChunk("IEND", "");
}

std::string MakePngClaiming(std::uint32_t width, std::uint32_t height) {
  return kSignature + PngChunk("IHDR", PngHeaderBody(width, height)) + PngChunk("IDAT", Zlib(std::string(64, '\0'))) +
         PngChunk("IEND", "");
}
}  // namespace testing_support
