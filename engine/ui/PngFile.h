#pragma once
// What a PNG file says about itself, read before anything is decoded: pictures come from an assets
// folder that a damaged install or a hand edit may have broken, and a header declaring 16384 x 16384
// pixels in a few hundred bytes would otherwise make the decoder allocate a gigabyte first.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Far above the largest picture the app ships (1080 x 1500), far below a decompression bomb.
inline constexpr std::uint32_t kMaxPictureSide = 4096;
inline constexpr std::uintmax_t kMaxPictureFileBytes = 8 * 1024 * 1024;

struct PngInfo {
  std::uint32_t width = 0, height = 0;
};

// The signature and the header chunk: sizes within kMaxPictureSide, a known colour type and depth.
std::optional<PngInfo> ReadPngHeader(std::string_view bytes, std::string* why);

// The header, then every chunk up to the end marker with its checksum: a truncated, cut or
// overwritten file fails here without being decoded.
std::optional<PngInfo> CheckPngFile(std::string_view bytes, std::string* why);

// The whole file, refused unread when it is not a regular file or is above kMaxPictureFileBytes.
std::optional<std::string> ReadPictureFile(const std::filesystem::path& file, std::string* why);

}  // namespace engine
