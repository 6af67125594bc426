#pragma once
// Fit to width: the font size at which text stays on its own lines (no word wrap) inside a width,
// stepping down from the label's size to a minimum. Below the minimum the label wraps instead.
#include "engine/ui/Graphics.h"
#include "engine/ui/RichText.h"

#include <functional>
#include <string_view>
#include <vector>

namespace engine {
using MeasureAtFn = std::function<float(const FontKey& font, std::string_view utf8)>;

// The widest line of the text laid out without wrapping ('\n' still breaks lines).
float WidestLine(const std::vector<StyledRun>& runs, const FontKey& font, const MeasureAtFn& measure);

// The largest size from font.size down to minSize at which WidestLine fits maxWidth; minSize when
// none does. Sizes below the starting one are whole numbers. Text widths grow about linearly with
// the size, so the first guess is proportional and only a step or two is measured after it.
float FitFontSize(const std::vector<StyledRun>& runs, float maxWidth, const FontKey& font, float minSize,
                  const MeasureAtFn& measure);
}  // namespace engine
