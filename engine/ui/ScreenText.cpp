#include "engine/ui/ScreenText.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace engine {
namespace {
ButtonNamer gNamer = nullptr;

// A button as large as the canvas (a veil that takes any tap) is a backdrop, not a control.
bool Backdrop(SceneObject& o) {
  auto* rect = o.Get<LayoutRect>();
  if (!rect) return false;
  const RectF r = rect->WorldRect();
  return r.w >= Canvas::Size().x && r.h >= Canvas::Size().y;
}

// The control an object belongs to, if any.
Button* ButtonOf(SceneObject* o) {
  for (; o; o = o->Parent())
    if (auto* b = o->Get<Button>(); b && !Backdrop(*o)) return b;
  return nullptr;
}

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

// Signs and pictographs (punctuation, arrows, stars, dingbats, emoji) read aloud as their Unicode
// names, which say nothing about what a control does.
bool IsSign(char32_t c) {
  return (c >= 0xA0 && c <= 0xBF) || c == 0xD7 || c == 0xF7 || (c >= 0x2000 && c <= 0x2BFF) ||
         (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0x1F000 && c <= 0x1FAFF);
}

void Append(std::string& to, const std::string& text) {
  if (!to.empty()) to += ' ';
  to += text;
}
}  // namespace

void SetUnlabelledButtonNamer(ButtonNamer namer) { gNamer = namer; }

bool SaysWords(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      if (std::isalnum(lead)) return true;
      ++i;
      continue;
    }
    // The labels' texts are checked well-formed UTF-8 when loaded; a stray byte counts as a sign.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    char32_t c = length == 1 ? 0 : static_cast<char32_t>(lead & (0x7F >> length));
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    if (length > 1 && !IsSign(c)) return true;
    i += length;
  }
  return false;
}

std::string PlainText(std::string_view marked) {
  std::string out;
  bool space = false;
  for (const StyledRun& run : ParseColorTags(marked, Rgba{}))
    for (char c : run.text) {
      if (IsSpace(c)) {
        space = !out.empty();
        continue;
      }
      if (space) out += ' ';
      space = false;
      out += c;
    }
  return out;
}

namespace {
void VisitShown(const std::function<void(SceneObject&, const RectF*)>& fn) {
  if (Overlay* top = Overlays::Top()) {
    if (Scene* tree = top->Tree()) ForEachVisibleUnder(tree->Roots(), fn);
    return;
  }
  ForEachVisible(fn);
}

// What the page offers: the keyboard ring's controls, which include a layer's veil when it is the
// only way out (a card shown large), or a person who cannot see it would have no way back.
std::vector<Button*> Offered() { return Focus::Order(); }
}  // namespace

ScreenText DescribeScreen() {
  ScreenText out;
  const std::vector<Button*> buttons = Offered();
  std::vector<std::string> buttonLabels(buttons.size());
  std::vector<std::string> texts;
  std::vector<RectF> rects;
  VisitShown([&](SceneObject& o, const RectF* clip) {
    auto* label = o.Get<Label>();
    auto* rect = o.Get<LayoutRect>();
    if (!label || !rect || !label->ActiveAndEnabled()) return;
    std::string text = PlainText(label->Text());
    const RectF r = rect->WorldRect();
    // Ornaments (stars, a fleuron) are not read; a button showing only a sign gets the app's name.
    if (!SaysWords(text) || (clip && r.Intersect(*clip).w * r.Intersect(*clip).h <= 0)) return;
    // A button's own words name it; a button that cannot be pressed now says nothing.
    if (Button* b = ButtonOf(&o)) {
      auto at = std::find(buttons.begin(), buttons.end(), b);
      if (at != buttons.end()) Append(buttonLabels[static_cast<std::size_t>(at - buttons.begin())], text);
      return;
    }
    texts.push_back(std::move(text));
    rects.push_back(r);
  });
  for (std::size_t i : Focus::ReadingOrder(rects)) out.texts.push_back(std::move(texts[i]));
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    Button* b = buttons[i];
    std::string label = std::move(buttonLabels[i]);
    if (label.empty() && gNamer) label = gNamer(b->Object());
    if (label.empty()) label = b->Object().Name();
    // Pressed later, from the page: only while it is still on screen and pressable. An overlay
    // whose button closes it stays alive until the press is done.
    out.actions.push_back({std::move(label), [b, life = b->Life()] {
                             if (life.expired()) return;
                             const std::vector<Button*> now = Offered();
                             if (std::find(now.begin(), now.end(), b) == now.end()) return;
                             const std::shared_ptr<Overlay> keep = Overlays::TopShared();
                             b->Press();
                           }});
  }
  return out;
}
}  // namespace engine
