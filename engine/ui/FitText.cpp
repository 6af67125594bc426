/*
 * Finds the font size at which text fits a width unwrapped, by measuring the layout at a
 * proportional guess and then correcting it in steps of one.
 */
#include "engine/ui/FitText.h"

#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

float WidestLine(const std::vector<StyledRun>& runs, const FontKey& font, const MeasureAtFn& measure) {
  auto lay = LayoutText(runs, 1e9f, 1.0f, [&](std::string_view s) { return measure(font, s); });
  float widest = 0;
  for (const auto& line : lay.lines) widest = std::max(widest, line.width);
  return widest;
}

float FitFontSize(const std::vector<StyledRun>& runs, float maxWidth, const FontKey& font, float minSize,
                  const MeasureAtFn& measure) {
  // The negated tests also send a NaN limit or minimum to the label's own size.
  if (!(minSize < font.size) || !(maxWidth > 0)) return font.size;
  auto fits = [&](float size) {
    FontKey k = font;
    k.size = size;
    return WidestLine(runs, k, measure) <= maxWidth;
  };
  float widest = WidestLine(runs, font, measure);
  if (widest <= maxWidth) return font.size;
  float top = std::ceil(font.size) - 1;  // the largest whole size below the label's own
  // Size 40 with a widest line of 400 and a limit of 300 starts at 30; top is 39, since 40 is
  // already known not to fit.
  float size = std::clamp(std::floor(font.size * maxWidth / widest), minSize, top);
  while (size > minSize && !fits(size)) size = std::max(minSize, size - 1);
  while (size + 1 <= top && fits(size + 1)) size += 1;
  return size;
}

}  // namespace engine
