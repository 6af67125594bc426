#pragma once
// Small PNG files made by tests, whole or damaged on purpose, with correct checksums unless told
// otherwise: a fixture shows exactly the fault it is made for.
#include <cstdint>
#include <string>

namespace testing_support {
std::string PngChunk(const std::string& type, const std::string& data);
// The header chunk's body: width, height, bit depth, colour type (6 = RGBA), no interlace.
std::string PngHeaderBody(std::uint32_t width, std::uint32_t height, std::uint8_t depth = 8,
                          std::uint8_t colorType = 6);
// A whole picture of transparent pixels, decodable by any PNG reader.
std::string MakePng(std::uint32_t width = 2, std::uint32_t height = 2);
// A file whose header declares the size but whose data is a few bytes: what a decompression bomb's
// first bytes look like.
std::string MakePngClaiming(std::uint32_t width, std::uint32_t height);
}  // namespace testing_support
