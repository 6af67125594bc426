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
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace engine {
namespace {
ButtonNamer gNamer = nullptr;
// Type this large is a title.
constexpr float kHeadingSize = 56;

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

namespace {
// Reads one code point at i (the labels' texts are checked well-formed UTF-8 when loaded).
char32_t Next(std::string_view t, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(t[i]);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  char32_t c = length == 1 ? lead : static_cast<char32_t>(lead & (0x7F >> length));
  for (std::size_t k = 1; k < length && i + k < t.size(); ++k)
    c = (c << 6) | (static_cast<unsigned char>(t[i + k]) & 0x3Fu);
  i += length;
  return c;
}
void Put(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}
// Capitals and small letters of the Latin scripts the app writes in (Latin-1 and Latin Extended-A).
bool Capital(char32_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x100 && c <= 0x17F && c % 2 == 0);
}
bool Small(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 0xDF && c <= 0xFF && c != 0xF7) || (c >= 0x101 && c <= 0x17F && c % 2 == 1);
}
char32_t ToSmall(char32_t c) {
  if (c < 0x100) return c + 0x20;
  return c + 1;
}

// "THE FOOL" is read "The Fool": only a text with no small letter and more than one capital.
std::string Softened(const std::string& text) {
  int capitals = 0;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = Next(text, i);
    if (Small(c)) return text;
    if (Capital(c)) ++capitals;
  }
  if (capitals < 2) return text;
  std::string out;
  bool inWord = false;
  for (std::size_t i = 0; i < text.size();) {
    const char32_t c = Next(text, i);
    const bool letter = Capital(c) || Small(c);
    Put(out, letter && inWord && Capital(c) ? ToSmall(c) : c);
    inWord = letter || (inWord && (c == '\'' || c == 0x2019));
  }
  return out;
}

std::string Collapsed(std::string_view marked) {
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
  // A middle dot between names is a pause, not a sign to name.
  for (std::size_t at; (at = out.find(" \u00b7 ")) != std::string::npos;) out.replace(at, 4, ", ");
  return Softened(out);
}

// Set off whole in colour: every run with words has a colour of its own.
bool Coloured(std::string_view marked) {
  bool any = false;
  for (const StyledRun& run : ParseColorTags(marked, Rgba{})) {
    if (!SaysWords(run.text)) continue;
    if (run.color == Rgba{}) return false;
    any = true;
  }
  return any;
}
}  // namespace

std::string PlainText(std::string_view marked) { return Collapsed(marked); }

std::vector<std::pair<std::string, bool>> SpokenParagraphs(std::string_view marked) {
  std::vector<std::pair<std::string, bool>> out;
  for (std::size_t from = 0; from <= marked.size();) {
    std::size_t to = marked.find("\n\n", from);
    if (to == std::string_view::npos) to = marked.size();
    const std::string_view part = marked.substr(from, to - from);
    std::string text = Collapsed(part);
    if (!text.empty()) out.emplace_back(std::move(text), Coloured(part));
    from = to + 2;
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
  std::vector<bool> headings;
  std::vector<RectF> rects;
  VisitShown([&](SceneObject& o, const RectF* clip) {
    auto* label = o.Get<Label>();
    auto* rect = o.Get<LayoutRect>();
    if (!label || !rect || !label->ActiveAndEnabled()) return;
    const RectF r = rect->WorldRect();
    if (clip && r.Intersect(*clip).w * r.Intersect(*clip).h <= 0) return;
    const bool title = label->Font().size >= kHeadingSize;
    Button* b = ButtonOf(&o);
    auto at = b ? std::find(buttons.begin(), buttons.end(), b) : buttons.end();
    for (auto& [text, coloured] : SpokenParagraphs(label->Text())) {
      // Ornaments (stars, a fleuron) are not read; a button showing only a sign gets the app's name.
      if (!SaysWords(text)) continue;
      // A button's own words name it, one label after another; a button that cannot be pressed now
      // says nothing.
      if (b) {
        if (at == buttons.end()) continue;
        std::string& name = buttonLabels[static_cast<std::size_t>(at - buttons.begin())];
        if (!name.empty()) name += ", ";
        name += text;
        continue;
      }
      texts.push_back(std::move(text));
      headings.push_back(title || coloured);
      rects.push_back(r);
    }
  });
  for (std::size_t i : Focus::ReadingOrder(rects)) {
    out.texts.push_back(std::move(texts[i]));
    out.headings.push_back(headings[i]);
  }
  // The rows of a list: the controls of a scroll view that holds more than one.
  auto viewOf = [](const Button* b) -> const SceneObject* {
    for (const SceneObject* p = b->Object().Parent(); p; p = p->Parent())
      if (p->Get<ScrollView>()) return p;
    return nullptr;
  };
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    Button* b = buttons[i];
    std::string label = std::move(buttonLabels[i]);
    if (label.empty() && gNamer) label = PlainText(gNamer(b->Object()));
    if (label.empty()) label = b->Object().Name();
    ScreenAction action;
    action.label = std::move(label);
    // Pressed later, from the page: only while it is still on screen and pressable. An overlay
    // whose button closes it stays alive until the press is done.
    action.press = [b, life = b->Life()] {
      if (life.expired()) return;
      const std::vector<Button*> now = Offered();
      if (std::find(now.begin(), now.end(), b) == now.end()) return;
      const std::shared_ptr<Overlay> keep = Overlays::TopShared();
      b->Press();
    };
    action.role = b->StateKind() == Button::Kind::Switch   ? ScreenAction::Role::Switch
                  : b->StateKind() == Button::Kind::Toggle ? ScreenAction::Role::Toggle
                                                           : ScreenAction::Role::Button;
    action.checked = b->Checked();
    const SceneObject* view = viewOf(b);
    action.listed = view && std::count_if(buttons.begin(), buttons.end(),
                                          [&](const Button* other) { return viewOf(other) == view; }) > 1;
    out.actions.push_back(std::move(action));
  }
  return out;
}
}  // namespace engine
