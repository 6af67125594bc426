#pragma once
// Word wrap for styled UI text. Measurement comes from the caller (the font cache in the app, a fake
// in tests), so layout stays pure and can run off the render thread.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/RichText.h"

namespace engine {

// One piece of a line in one colour, placed at x (layout units from the line start).
struct LineSegment {
  std::string text;
  Rgba color;
  float x = 0;
  float width = 0;
};

struct LaidOutLine {
  std::vector<LineSegment> segments;
  float width = 0;
};

struct TextLayoutResult {
  std::vector<LaidOutLine> lines;
  float lineHeight = 0;
  float Height() const { return lineHeight * static_cast<float>(lines.size()); }
};

// Advance width of a piece of UTF-8 text, in layout units.
using MeasureFn = std::function<float(std::string_view utf8)>;

// Greedy word wrap of styled runs to maxWidth.
// - Lines break only at U+0020 spaces and at '\n'; a U+00A0 no-break space belongs to its word.
// - Every '\n' starts a new line: "a\n\nb" is three lines, a trailing '\n' leaves an empty last line,
//   and empty text gives no lines.
// - Spaces where a line wraps are dropped. Other spaces are kept at the measured space width, except
//   that spaces ending a paragraph are cut to what still fits, and leading spaces of a paragraph are
//   dropped when they alone would push its first word onto a new line.
// - A word wider than maxWidth starts on a fresh line and is split between UTF-8 code points. A line
//   always takes at least one code point, so only a single code point wider than maxWidth overflows.
// - Each word (split further where the colour changes) is measured once; the space width is measured
//   once per call. Over-long words are additionally measured code point by code point.
// - Touching segments of one colour on a line are merged (their widths summed).
// Invalid UTF-8 is carried through as opaque bytes.
TextLayoutResult LayoutText(const std::vector<StyledRun>& runs, float maxWidth, float lineHeight,
                            const MeasureFn& measure);

}  // namespace engine
