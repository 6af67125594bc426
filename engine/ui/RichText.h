#pragma once
// Colour markup for UI text. Content files colour names and titles with <color=#RRGGBB>...</color>;
// this turns such text into runs of one colour for layout. Pure text handling: no fonts, no SDL.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Rgba {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const Rgba&, const Rgba&) = default;
};

// A piece of text drawn in one colour. The text may contain '\n'.
struct StyledRun {
  std::string text;
  Rgba color;
};

// Splits UTF-8 text into runs of one colour. <color=#RRGGBB> or <color=#RRGGBBAA> (either hex case)
// opens a colour and </color> returns to the enclosing one, so tags nest. Tags are never shown.
// Anything that is not a well-formed tag (bad hex, wrong length, no '>', an unknown tag, a </color>
// with nothing open) stays in the text as written, so a typo in content shows up instead of vanishing.
// Unclosed colours run to the end. Adjacent runs of one colour are merged; empty input gives no runs.
std::vector<StyledRun> ParseColorTags(std::string_view text, Rgba base);

// "#RRGGBB" (opaque) or "#RRGGBBAA"; nothing else, not even surrounding spaces.
std::optional<Rgba> ParseHexColor(std::string_view hex);

}  // namespace engine
