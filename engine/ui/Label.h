#pragma once
// A text label: UTF-8 text with colour tags, word-wrapped to the rectangle's width. With a fit
// minimum (scene field "fitMinSize"), the font first steps down towards that size so each line
// fits the width, and wraps only below it: titles and buttons keep "7 cartas" together.
// The layout (lines and segments) is cached until the text, width, font or colour changes, and the
// rendered pieces are cached per line; drawing renders only lines inside the visible clip.
#include "engine/core/Component.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/TextLayout.h"

#include <memory>
#include <vector>

namespace engine {
class Label : public Component {
 public:
  enum class Align { Left, Center, Right };
  enum class VAlign { Top, Middle, Bottom };

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  Rgba Color() const { return color_; }
  void SetColor(Rgba c);
  VAlign VerticalAlign() const { return valign_; }
  const FontKey& Font() const { return font_; }
  void SetFont(FontKey f);
  // 0 (the default) turns fitting off.
  void SetFitMinSize(float size);
  // The font the text is laid out and drawn with: Font(), or a smaller size when fitted.
  const FontKey& ShownFont();

  // The height that shows the whole current text at the current width.
  float PreferredHeight();
  // The laid-out lines at the current width (for tests and drawing).
  const TextLayoutResult& Layout();

  void Draw(Graphics& g, const RectF& worldRect);
  static void Register();

 private:
  void Invalidate();
  std::string text_;
  FontKey font_;
  Rgba color_{240, 232, 214, 255};
  Align align_ = Align::Left;
  VAlign valign_ = VAlign::Top;
  bool wrap_ = true;
  float lineSpacing_ = 1.0f;
  float fitMinSize_ = 0;
  FontKey shown_;

  // Cache of the layout and of the rendered pieces.
  TextLayoutResult layout_;
  bool layoutValid_ = false;
  float layoutWidth_ = -1;
  int layoutGeneration_ = -1;
  Graphics* layoutGraphics_ = nullptr;
  std::vector<std::vector<std::shared_ptr<TextImage>>> rendered_;  // per line, per segment
};
}  // namespace engine
