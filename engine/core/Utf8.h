#pragma once
// UTF-8 as text files written by hand (translators, editors) can get it wrong.
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {
// The offset of the first byte that does not start a well-formed UTF-8 sequence (overlong forms,
// surrogates and values past U+10FFFF included), or nullopt when the whole text is well formed.
std::optional<std::size_t> FirstInvalidUtf8(std::string_view text);

// A byte-order mark some editors put at the start of a UTF-8 file; it is no part of the text.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
inline std::string_view WithoutBom(std::string_view text) {
  return text.substr(0, kUtf8Bom.size()) == kUtf8Bom ? text.substr(kUtf8Bom.size()) : text;
}
}  // namespace engine
