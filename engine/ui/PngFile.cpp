/*
 * Vets picture files without decoding a pixel. ReadPictureFile loads the bytes under a size cap
 * and does not look at their content; CheckPngFile takes such bytes, has ReadPngHeader check the
 * fixed start, then walks the chunks to the end marker. Failures leave through Fail, which gives
 * the reason and an empty result.
 */
#include "engine/ui/PngFile.h"

#include <array>
#include <fstream>
#include <iterator>

namespace engine {
namespace {
constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);

// The caller makes sure that four bytes follow `at`. The casts through unsigned char matter where
// char is signed: a byte of 0x80 or more would otherwise spread ones over the higher bytes. 00 00
// 04 38 reads as 1080.
std::uint32_t Be32(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

std::uint32_t Crc32(std::string_view bytes) {
  // Built once, at the first call: entry n is the effect of shifting the byte n through eight
  // steps, so the loop below takes a byte at a time.
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (char ch : bytes) c = table[(c ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Returning nullopt_t lets one helper serve every optional type here; `why` may be null.
std::nullopt_t Fail(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return std::nullopt;
}

bool DepthFits(unsigned colorType, unsigned depth) {
  switch (colorType) {
    case 0:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;  // grey
    case 3:
      return depth == 1 || depth == 2 || depth == 4 || depth == 8;  // palette
    case 2:
    case 4:
    case 6:
      return depth == 8 || depth == 16;  // RGB, grey+alpha, RGBA
    default:
      return false;
  }
}
}  // namespace

std::optional<PngInfo> ReadPngHeader(std::string_view b, std::string* why) {
  if (b.size() < 8 || b.substr(0, 8) != kSignature) return Fail(why, "not a PNG file");
  // 33 is signature 8, length 4, type 4, data 13 and checksum 4, so the fixed offsets read below
  // all lie inside.
  if (b.size() < 33 || Be32(b, 8) != 13 || b.substr(12, 4) != "IHDR") return Fail(why, "PNG header missing or cut");
  // The checksum covers type and data (4 + 13 = 17 bytes), not the length.
  if (Crc32(b.substr(12, 17)) != Be32(b, 29)) return Fail(why, "PNG header damaged (checksum)");
  PngInfo info{Be32(b, 16), Be32(b, 20)};
  const auto depth = static_cast<unsigned char>(b[24]), colorType = static_cast<unsigned char>(b[25]);
  if (info.width == 0 || info.height == 0) return Fail(why, "PNG of zero size");
  // Both sides at the limit make 16,777,216 pixels, 64 MiB at four bytes each.
  if (info.width > kMaxPictureSide || info.height > kMaxPictureSide)
    return Fail(why, "picture of " + std::to_string(info.width) + " x " + std::to_string(info.height) +
                         " pixels is refused (at most " + std::to_string(kMaxPictureSide) + " a side)");
  if (!DepthFits(colorType, depth) || b[26] != 0 || b[27] != 0 || static_cast<unsigned char>(b[28]) > 1)
    return Fail(why, "PNG header with an unknown format");
  return info;
}

std::optional<PngInfo> CheckPngFile(std::string_view b, std::string* why) {
  auto info = ReadPngHeader(b, why);
  if (!info) return std::nullopt;
  bool data = false;
  // 12 is a chunk without data: length, type and checksum. The walk starts at the header chunk
  // again.
  for (std::size_t at = 8; at + 12 <= b.size();) {
    const std::uint32_t length = Be32(b, at);
    // Subtracting cannot wrap, as the loop condition holds at + 12 within the file, whereas adding
    // a huge length to `at` could where size_t has 32 bits.
    if (length > b.size() - at - 12) return Fail(why, "PNG cut short (a chunk runs past the end of the file)");
    const std::string_view type = b.substr(at + 4, 4);
    if (Crc32(b.substr(at + 4, 4 + length)) != Be32(b, at + 8 + length))
      return Fail(why, "PNG damaged (checksum of a " + std::string(type) + " chunk)");
    if (type == "IDAT") data = true;
    // Bytes after the end marker are not looked at.
    if (type == "IEND") {
      if (!data) return Fail(why, "PNG without picture data");
      return info;
    }
    at += 12 + length;
  }
  return Fail(why, "PNG cut short (no end marker)");
}

std::optional<std::string> ReadPictureFile(const std::filesystem::path& file, std::string* why) {
  std::error_code ec;
  const auto type = std::filesystem::status(file, ec).type();
  if (type == std::filesystem::file_type::not_found) return Fail(why, "no such file");
  if (type != std::filesystem::file_type::regular) return Fail(why, ec ? "cannot read the file" : "not a regular file");
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) return Fail(why, "cannot read the file");
  if (size > kMaxPictureFileBytes)
    return Fail(why, "file of " + std::to_string(size) + " bytes is refused (at most " +
                         std::to_string(kMaxPictureFileBytes) + ")");
  std::ifstream in(file, std::ios::binary);
  if (!in) return Fail(why, "cannot read the file");
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(size));
  char buffer[64 * 1024];
  // The last, short read fails but still delivers bytes, hence gcount: 100,000 bytes come as
  // 65,536 and then 34,464.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    // Checked again because the file may have grown since its size was taken.
    if (bytes.size() > kMaxPictureFileBytes) return Fail(why, "file grew past the size limit while read");
  }
  // Reaching the end sets the eof and fail bits too, so only bad() tells a read error. An empty
  // file gives an empty string, not a failure.
  if (in.bad()) return Fail(why, "cannot read the file");
  return bytes;
}

}  // namespace engine
