#include "engine/ui/RichText.h"

namespace engine {
namespace {

constexpr std::string_view kOpenPrefix = "<color=";
constexpr std::string_view kCloseTag = "</color>";
// Longest value an open tag can carry ("#RRGGBBAA") plus its '>'.
constexpr std::size_t kMaxValueAndBracket = 10;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Rgba> ParseHexColor(std::string_view hex) {
  if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#') return std::nullopt;
  std::uint8_t channels[4] = {255, 255, 255, 255};
  const std::size_t count = (hex.size() - 1) / 2;
  for (std::size_t i = 0; i < count; ++i) {
    const int hi = HexDigit(hex[1 + 2 * i]);
    const int lo = HexDigit(hex[2 + 2 * i]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return Rgba{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<StyledRun> ParseColorTags(std::string_view text, Rgba base) {
  std::vector<StyledRun> runs;
  std::vector<Rgba> enclosing;
  Rgba current = base;

  auto emit = [&](std::string_view piece) {
    if (piece.empty()) return;
    if (!runs.empty() && runs.back().color == current) {
      runs.back().text.append(piece);
    } else {
      runs.push_back({std::string(piece), current});
    }
  };

  // Literal text is copied in slices between tags rather than byte by byte.
  std::size_t literalStart = 0;
  std::size_t searchFrom = 0;
  while (true) {
    const std::size_t lt = text.find('<', searchFrom);
    if (lt == std::string_view::npos) break;
    const std::string_view rest = text.substr(lt);

    std::size_t tagLength = 0;
    if (rest.starts_with(kCloseTag)) {
      if (!enclosing.empty()) {
        emit(text.substr(literalStart, lt - literalStart));
        current = enclosing.back();
        enclosing.pop_back();
        tagLength = kCloseTag.size();
      }
    } else if (rest.starts_with(kOpenPrefix)) {
      // Looking only as far as the longest valid value keeps text full of unterminated "<color=" linear.
      const std::string_view value = rest.substr(kOpenPrefix.size(), kMaxValueAndBracket);
      const std::size_t gt = value.find('>');
      if (gt != std::string_view::npos) {
        if (const std::optional<Rgba> color = ParseHexColor(value.substr(0, gt))) {
          emit(text.substr(literalStart, lt - literalStart));
          enclosing.push_back(current);
          current = *color;
          tagLength = kOpenPrefix.size() + gt + 1;
        }
      }
    }

    if (tagLength == 0) {
      // Not a tag: the '<' stays literal, and a real tag may still start right after it.
      searchFrom = lt + 1;
    } else {
      literalStart = searchFrom = lt + tagLength;
    }
  }
  emit(text.substr(literalStart));
  return runs;
}

}  // namespace engine
