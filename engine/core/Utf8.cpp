/*
 * Walks the text one sequence at a time: the lead byte sets the length and the range allowed for
 * the second byte, and a failing sequence is reported at its lead byte.
 */
#include "engine/core/Utf8.h"

namespace engine {
std::optional<std::size_t> FirstInvalidUtf8(std::string_view text) {
  // Plain char may be signed, which would make bytes from 0x80 up negative and break the range
  // tests.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  for (std::size_t i = 0; i < text.size();) {
    const unsigned b = byte(i);
    if (b < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    unsigned lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF)
      length = 2;
    else if (b == 0xE0)
      length = 3, lo = 0xA0;
    else if (b == 0xED)
      length = 3, hi = 0x9F;  // no surrogates
    else if (b >= 0xE1 && b <= 0xEF)
      length = 3;
    else if (b == 0xF0)
      length = 4, lo = 0x90;
    else if (b == 0xF4)
      length = 4, hi = 0x8F;  // nothing past U+10FFFF
    else if (b >= 0xF1 && b <= 0xF3)
      length = 4;
    else
      return i;
    // The length test must come first, so that a sequence cut short by the end of the text is
    // never read past it.
    if (i + length > text.size() || byte(i + 1) < lo || byte(i + 1) > hi) return i;
    for (std::size_t k = 2; k < length; ++k)
      if ((byte(i + k) & 0xC0) != 0x80) return i;
    i += length;
  }
  return std::nullopt;
}
}  // namespace engine
