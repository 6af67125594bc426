// Colour tags and word wrap from arbitrary bytes. The first byte picks the wrap width; the rest is the
// text. The measure is additive with whole-number widths, so sums are exact and every width can be
// checked. Beyond not crashing:
// - runs are never empty, and neighbours differ in colour; text without tag openers passes unchanged;
// - layout keeps every byte other than spaces and line breaks, in order, and at least one line per
//   paragraph;
// - segments are never empty, hold no line break, sit where their predecessors end, are measured
//   right, and neighbours on a line differ in colour;
// - only a line of a single code point is wider than the wrap width.
#include "FuzzSupport.h"

#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {
float Measure(std::string_view s) {
  float w = 0;
  for (char c : s) w += static_cast<float>(1 + (static_cast<unsigned char>(c) & 3));
  return w;
}

std::string WithoutSpacesAndBreaks(std::string_view s) {
  std::string out;
  for (char c : s)
    if (c != ' ' && c != '\n') out += c;
  return out;
}

std::size_t CodePoints(std::string_view s) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < s.size(); ++i)
    if (i == 0 || (static_cast<unsigned char>(s[i]) & 0xC0u) != 0x80u) ++n;
  return n;
}

bool Near(float a, float b) { return std::fabs(a - b) <= 1e-3f * std::fmax(1.0f, std::fabs(b)); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // 0 to 1016 in steps of 4, and one negative width.
  const float maxWidth = data[0] == 255 ? -8.0f : static_cast<float>(data[0]) * 4.0f;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const engine::Rgba base{10, 20, 30, 255};

  const auto runs = engine::ParseColorTags(text, base);
  std::string joined;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    FUZZ_CHECK(!runs[i].text.empty());
    if (i > 0) FUZZ_CHECK(!(runs[i].color == runs[i - 1].color));
    joined += runs[i].text;
  }
  FUZZ_CHECK(joined.size() <= text.size());
  if (text.find("<color=") == std::string_view::npos && text.find("</color>") == std::string_view::npos)
    FUZZ_CHECK(joined == text);
  if (!runs.empty() && text.find("<color=") == std::string_view::npos)
    FUZZ_CHECK(runs.size() == 1 && runs[0].color == base);

  const engine::MeasureFn measure = Measure;
  const auto layout = engine::LayoutText(runs, maxWidth, 50, measure);
  FUZZ_CHECK(layout.lineHeight == 50);
  if (joined.empty()) {
    FUZZ_CHECK(layout.lines.empty());
    return 0;
  }
  std::size_t breaks = 0;
  for (char c : joined) breaks += c == '\n';
  FUZZ_CHECK(layout.lines.size() >= breaks + 1);

  std::string laidOut;
  for (const auto& line : layout.lines) {
    float x = 0;
    std::string lineText;
    for (std::size_t s = 0; s < line.segments.size(); ++s) {
      const auto& seg = line.segments[s];
      FUZZ_CHECK(!seg.text.empty());
      FUZZ_CHECK(seg.text.find('\n') == std::string::npos);
      FUZZ_CHECK(Near(seg.x, x));
      FUZZ_CHECK(Near(seg.width, Measure(seg.text)));
      if (s > 0) FUZZ_CHECK(!(seg.color == line.segments[s - 1].color));
      bool known = false;
      for (const auto& r : runs) known = known || r.color == seg.color;
      FUZZ_CHECK(known);
      x += seg.width;
      lineText += seg.text;
    }
    FUZZ_CHECK(Near(line.width, x));
    if (!lineText.empty() && line.width > maxWidth + 1e-2f) FUZZ_CHECK(CodePoints(lineText) == 1);
    laidOut += lineText;
  }
  FUZZ_CHECK(WithoutSpacesAndBreaks(laidOut) == WithoutSpacesAndBreaks(joined));
  return 0;
}
