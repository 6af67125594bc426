/*
 * Lays out a label's text and draws the lines in view, with a cache for each of the two steps.
 * Changing the text, colour, font or fit size goes through Invalidate, which drops both caches and
 * marks a change. Layout is the one place that rebuilds the lines and picks the shown font, so
 * ShownFont, PreferredHeight and Draw all call it first. Draw then renders pieces of text as their
 * lines first come into view. The loaders in Register write the fields without invalidating, which
 * fits a label that has not been laid out yet.
 */
#include "engine/ui/Label.h"

#include "engine/core/Changes.h"
#include "engine/core/Registry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FitText.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Invalidate();
}
void Label::SetColor(Rgba c) {
  if (c == color_) return;
  // The colour is built into the laid-out segments by ParseColorTags, so a new one needs a new
  // layout and not just a redraw.
  color_ = c;
  Invalidate();
}
void Label::SetFont(FontKey f) {
  if (f == font_) return;
  font_ = std::move(f);
  Invalidate();
}
void Label::SetFitMinSize(float size) {
  if (size == fitMinSize_) return;
  fitMinSize_ = size;
  Invalidate();
}
const FontKey& Label::ShownFont() {
  // shown_ is set only by Layout and would be stale or unset without this call.
  Layout();
  return shown_;
}
void Label::Invalidate() {
  layoutValid_ = false;
  // Draw compares only the numbers of lines and segments, so pieces left from "7" would still be
  // shown for "8".
  rendered_.clear();
  Changes::Mark();
}

const TextLayoutResult& Label::Layout() {
  Graphics* g = Graphics::Current();
  LayoutRect* rect = GetComponent<LayoutRect>();
  // 1e9 stands for no limit: without a rectangle, or with wrapping off, no line reaches it.
  float width = rect ? rect->Size().x : 1e9f;
  if (!wrap_) width = 1e9f;
  int generation = g ? g->TextGeneration() : 0;
  // The returned reference is to the cached member, so its contents change at the next rebuild.
  if (layoutValid_ && width == layoutWidth_ && generation == layoutGeneration_ && g == layoutGraphics_) return layout_;
  layoutWidth_ = width;
  layoutGeneration_ = generation;
  layoutGraphics_ = g;
  rendered_.clear();
  // Without a Graphics nothing can be measured, so the layout is empty. It is still marked valid:
  // the null pointer is part of the cache key, and the first real Graphics forces a rebuild.
  if (!g) {
    shown_ = font_;
    layout_ = {};
    layoutValid_ = true;
    return layout_;
  }
  auto runs = ParseColorTags(text_, color_);
  // Never below what the screen can show legibly (a small phone's 14 points), however the scene
  // sized it: the text wraps or its frame grows instead. The floor moves only with the screen's
  // scale, which also moves the text generation above, so the cached layout follows it.
  const float floor = Canvas::MinTextSize();
  shown_ = font_;
  // The floor applies to the fit minimum as well: with a floor of 14, a font of 10 is shown at 14,
  // and a fit minimum of 12 counts as 14.
  shown_.size = std::max(font_.size, floor);
  if (fitMinSize_ > 0 && rect)
    shown_.size = FitFontSize(runs, rect->Size().x, shown_, std::max(fitMinSize_, floor),
                              [g](const FontKey& f, std::string_view s) { return g->Measure(f, s); });
  float lineHeight = g->LineHeight(shown_) * lineSpacing_;
  const FontKey& font = shown_;
  layout_ = LayoutText(runs, width, lineHeight, [g, &font](std::string_view s) { return g->Measure(font, s); });
  layoutValid_ = true;
  return layout_;
}

float Label::PreferredHeight() { return Layout().Height(); }

void Label::Draw(Graphics& g, const RectF& r) {
  // Measured with Graphics::Current() but rendered with `g`, so the two must agree for the widths
  // to match.
  const TextLayoutResult& lay = Layout();
  if (lay.lines.empty()) return;
  if (rendered_.size() != lay.lines.size()) rendered_.assign(lay.lines.size(), {});
  float top = r.y;
  float h = lay.Height();
  // In a rectangle at y = 10 and 100 high, text 60 high starts at 30. Text 140 high starts at -10
  // and sticks out equally above and below.
  if (valign_ == VAlign::Middle) top = r.y + (r.h - h) / 2;
  if (valign_ == VAlign::Bottom) top = r.y + r.h - h;
  RectF visible = r;
  // With no clip this range takes in every line; only y and h are used below.
  visible.y = -1e9f;
  visible.h = 2e9f;
  if (auto clip = g.Clip()) visible = *clip;
  // Only the lines inside the visible area are rendered and drawn. Line i covers
  // [top + i*lh, top + (i+1)*lh), so the last one showing is ceil((bottom - top) / lh) - 1.
  long first = 0, last = static_cast<long>(lay.lines.size()) - 1;
  if (lay.lineHeight > 0) {  // the division below needs it; a backend might report 0
    const double lh = static_cast<double>(lay.lineHeight);
    const double from = std::floor(static_cast<double>(visible.y - top) / lh);
    const double to = std::ceil(static_cast<double>(visible.y + visible.h - top) / lh) - 1;
    // Clamped as doubles before the cast, since a value too large for long would be undefined. The
    // limits reach one past either end, so a view wholly above or below the text gives an empty
    // loop.
    first = static_cast<long>(std::clamp(from, 0.0, static_cast<double>(last) + 1));
    last = static_cast<long>(std::clamp(to, -1.0, static_cast<double>(last)));
  }
  float alpha = static_cast<float>(color_.a) / 255.0f;
  for (long i = first; i <= last; ++i) {
    const LaidOutLine& line = lay.lines[static_cast<std::size_t>(i)];
    float x = r.x;
    if (align_ == Align::Center) x = r.x + (r.w - line.width) / 2;
    if (align_ == Align::Right) x = r.x + r.w - line.width;
    auto& cache = rendered_[static_cast<std::size_t>(i)];
    if (cache.size() != line.segments.size()) {
      cache.clear();
      // Rendered opaque, since the alpha is applied when drawing and would otherwise count twice.
      for (const auto& seg : line.segments)
        cache.push_back(g.RenderText(shown_, seg.text, Rgba{seg.color.r, seg.color.g, seg.color.b, 255}));
    }
    // Centres the glyphs in the spaced line: a font line of 20 with spacing 1.5 gives 30, so the
    // text starts 5 lower.
    float y = top + static_cast<float>(i) * lay.lineHeight + (lay.lineHeight - g.LineHeight(shown_)) / 2;
    for (std::size_t s = 0; s < line.segments.size(); ++s) {
      if (!cache[s]) continue;
      // The label's alpha cancels out, leaving the segment's own: with the label at 128, a segment
      // at 128 draws at about 0.5 and one at 255 at 1. The max avoids dividing by zero when the
      // label's alpha is 0, and then every segment is fully transparent.
      float segAlpha =
          alpha * static_cast<float>(line.segments[s].color.a) / std::max(1.0f, static_cast<float>(color_.a));
      g.DrawText(*cache[s], {x + line.segments[s].x, y}, std::min(1.0f, segAlpha));
    }
  }
}

void Label::Register() {
  Registry::Define<Label>("Label")
      .Custom("text",
              [](Label& l, const Json& v, LoadContext& c) {
                if (!v.is_string()) c.Fail("expected a text");
                l.text_ = v.get<std::string>();
              })
      .Custom("color", [](Label& l, const Json& v, LoadContext& c) { l.color_ = ReadColor(v, c); })
      .Custom("font",
              [](Label& l, const Json& v, LoadContext& c) {
                if (!v.is_string()) c.Fail("expected a font face name");
                l.font_.face = v.get<std::string>();
                if (l.font_.face != "serif" && l.font_.face != "sans")
                  c.Fail("unknown font face \"" + l.font_.face + "\" (serif or sans)");
              })
      .Custom("size",
              [](Label& l, const Json& v, LoadContext& c) {
                if (!v.is_number() || v.get<double>() <= 0 || v.get<double>() > 400)
                  c.Fail("expected a size from 1 to 400");
                l.font_.size = v.get<float>();
              })
      .Custom("align",
              [](Label& l, const Json& v, LoadContext& c) {
                // A value that is no string becomes "" and so ends in the same failure as an
                // unknown word.
                std::string a = v.is_string() ? v.get<std::string>() : "";
                if (a == "left")
                  l.align_ = Align::Left;
                else if (a == "center")
                  l.align_ = Align::Center;
                else if (a == "right")
                  l.align_ = Align::Right;
                else
                  c.Fail("expected left, center or right");
              })
      .Custom("valign",
              [](Label& l, const Json& v, LoadContext& c) {
                std::string a = v.is_string() ? v.get<std::string>() : "";
                if (a == "top")
                  l.valign_ = VAlign::Top;
                else if (a == "middle")
                  l.valign_ = VAlign::Middle;
                else if (a == "bottom")
                  l.valign_ = VAlign::Bottom;
                else
                  c.Fail("expected top, middle or bottom");
              })
      .Custom("fitMinSize",
              [](Label& l, const Json& v, LoadContext& c) {
                // 0 is refused although it means no fitting; a scene turns fitting off by leaving
                // the field out.
                if (!v.is_number() || v.get<double>() <= 0 || v.get<double>() > 400)
                  c.Fail("expected a size from 1 to 400");
                l.fitMinSize_ = v.get<float>();
              })
      .Field("wrap", &Label::wrap_)
      // Zero or less would collapse every line onto one and divide by zero when drawing.
      .Custom("lineSpacing", [](Label& l, const Json& v, LoadContext& c) {
        if (!v.is_number() || !(v.get<double>() > 0) || v.get<double>() > 10)
          c.Fail("expected a spacing above 0, at most 10");
        l.lineSpacing_ = v.get<float>();
      });
}
}  // namespace engine
