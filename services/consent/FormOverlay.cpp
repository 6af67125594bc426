#include "services/consent/FormOverlay.h"

#include "engine/ui/Canvas.h"

#include <algorithm>
#include <array>

namespace consent {
namespace {
using engine::FontKey;
using engine::Graphics;
using engine::RectF;
using engine::Rgba;
using engine::Vec2;

constexpr Rgba kVeil{6, 4, 24, 235};
constexpr Rgba kIndigo{27, 20, 74, 255};
constexpr Rgba kButtonFill{42, 32, 104, 255};
constexpr Rgba kGold{212, 175, 55, 255};
constexpr Rgba kText{242, 236, 222, 255};

const FontKey kTitleFont{"serif", 64};
const FontKey kButtonFont{"serif", 56};
constexpr std::array<float, 4> kBodySizes{42, 38, 34, 30};  // smaller only if the text would not fit
constexpr float kEmblemSize = 170;
constexpr float kMargin = 40;  // the panel never touches the canvas edge

void Frame(Graphics& g, const RectF& r, float t, Rgba c) {
  g.FillRect({r.x, r.y, r.w, t}, c);
  g.FillRect({r.x, r.y + r.h - t, r.w, t}, c);
  g.FillRect({r.x, r.y + t, t, r.h - 2 * t}, c);
  g.FillRect({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, c);
}

// Without a backend (a tap before the first frame is drawn) text is estimated, so that buttons
// still have a place.
float Measure(Graphics* g, const FontKey& f, std::string_view s) {
  if (g) return g->Measure(f, s);
  float n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) n += 1;
  return n * f.size * 0.5f;
}
float LineHeight(Graphics* g, const FontKey& f) { return g ? g->LineHeight(f) : f.size * 1.25f; }
}  // namespace

FormTexts FormTexts::For(const std::string& language) {
  if (language == "es") {
    return {"Antes de tu lectura",
            "De vez en cuando, entre una lectura y otra, la aplicación muestra a pantalla completa un anuncio de "
            "sí misma. Estos anuncios propios no rastrean nada ni usan datos personales: nada sobre ti sale de tu "
            "teléfono. ¿Te parece bien? Elijas lo que elijas, podrás usar toda la aplicación.",
            "Aceptar", "Rechazar"};
  }
  if (language == "fr") {
    // French sets a no-break space before ":" and "?", so the mark never starts a line.
    return {"Avant votre tirage",
            "De temps en temps, entre deux tirages, l’application affiche en plein écran une publicité pour "
            "elle-même. Ces publicités maison ne suivent rien et n’utilisent aucune donnée personnelle\u00a0: rien "
            "de ce qui vous concerne ne quitte votre téléphone. Cela vous convient-il\u00a0? Quel que soit votre "
            "choix, toute l’application reste à votre disposition.",
            "Accepter", "Refuser"};
  }
  return {"Before your reading",
          "Now and then, between readings, this app shows a full-screen advert for itself. These house adverts "
          "track nothing and use no personal data: nothing about you leaves your phone. Is that all right with "
          "you? Whatever you choose, the whole app stays open to you.",
          "Accept", "Decline"};
}

FormOverlay::FormOverlay(FormTexts texts, bool showEmblem, std::function<void(Choice)> answered)
    : texts_(std::move(texts)), showEmblem_(showEmblem), onAnswer_(std::move(answered)) {}

const FormOverlay::Layout& FormOverlay::CurrentLayout(Graphics* g) {
  int generation = g ? g->TextGeneration() : -2;
  if (layoutValid_ && layoutFor_ == g && layoutGeneration_ == generation) return layout_;
  layoutFor_ = g;
  layoutGeneration_ = generation;
  layoutValid_ = true;
  rendered_.clear();

  const float inner = kPanelWidth - 2 * kPadding;
  auto wrap = [g, inner](const std::string& text, const FontKey& font, float lineHeight) {
    std::vector<Line> lines;
    auto laid = engine::LayoutText({engine::StyledRun{text, kText}}, inner, lineHeight,
                                   [g, &font](std::string_view s) { return Measure(g, font, s); });
    for (const auto& l : laid.lines) {
      Line line;
      for (const auto& seg : l.segments) line.text += seg.text;
      line.width = l.width;
      lines.push_back(std::move(line));
    }
    return lines;
  };

  Layout L;
  L.titleLineHeight = LineHeight(g, kTitleFont);
  L.title = wrap(texts_.title, kTitleFont, L.titleLineHeight);
  float fixed = kPadding + (showEmblem_ ? kEmblemSize + 28 : 0) + L.titleLineHeight * static_cast<float>(L.title.size()) +
                24 + 3 + 40 + 56 + 2 * kButtonHeight + 32 + kPadding;
  for (float size : kBodySizes) {
    L.bodyFont = FontKey{"serif", size};
    L.bodyLineHeight = LineHeight(g, L.bodyFont) * 1.15f;
    L.body = wrap(texts_.body, L.bodyFont, L.bodyLineHeight);
    if (fixed + L.bodyLineHeight * static_cast<float>(L.body.size()) <= engine::CanvasFit::kHeight - 2 * kMargin) break;
  }
  float height = fixed + L.bodyLineHeight * static_cast<float>(L.body.size());
  float top = std::max(kMargin, (engine::CanvasFit::kHeight - height) / 2);
  L.panel = RectF{kPanelX, top, kPanelWidth, height};

  float x = kPanelX + kPadding, y = top + kPadding;
  if (showEmblem_) {
    L.emblem = RectF{kPanelX + (kPanelWidth - kEmblemSize) / 2, y, kEmblemSize, kEmblemSize};
    y += kEmblemSize + 28;
  }
  L.titleTop = y;
  y += L.titleLineHeight * static_cast<float>(L.title.size()) + 24;
  L.divider = RectF{kPanelX + (kPanelWidth - 240) / 2, y, 240, 3};
  y += 3 + 40;
  L.bodyTop = y;
  y += L.bodyLineHeight * static_cast<float>(L.body.size()) + 56;
  L.accept = RectF{x, y, inner, kButtonHeight};
  y += kButtonHeight + 32;
  L.decline = RectF{x, y, inner, kButtonHeight};
  layout_ = std::move(L);
  return layout_;
}

engine::RectF FormOverlay::PanelRect() { return CurrentLayout(Graphics::Current()).panel; }
engine::RectF FormOverlay::AcceptRect() { return CurrentLayout(Graphics::Current()).accept; }
engine::RectF FormOverlay::DeclineRect() { return CurrentLayout(Graphics::Current()).decline; }

void FormOverlay::Draw(Graphics& g) {
  const Layout& L = CurrentLayout(&g);
  const std::size_t titleCount = L.title.size(), bodyCount = L.body.size();
  if (rendered_.empty()) {
    for (const auto& l : L.title) rendered_.push_back(g.RenderText(kTitleFont, l.text, kText));
    for (const auto& l : L.body) rendered_.push_back(g.RenderText(L.bodyFont, l.text, kText));
    rendered_.push_back(g.RenderText(kButtonFont, texts_.accept, kText));
    rendered_.push_back(g.RenderText(kButtonFont, texts_.decline, kText));
  }

  g.FillRect({0, 0, engine::CanvasFit::kWidth, engine::CanvasFit::kHeight}, kVeil);
  g.FillRect(L.panel, kIndigo);
  Frame(g, L.panel, 4, kGold);
  Frame(g, RectF{L.panel.x + 16, L.panel.y + 16, L.panel.w - 32, L.panel.h - 32}, 1.5f, kGold);
  if (showEmblem_) g.DrawPicture(*engine::PictureNamed("ui/emblem.png"), L.emblem, Rgba{255, 255, 255, 255});

  auto drawLine = [&](std::size_t index, float left, float lineTop, float lineHeight, bool centred, float width) {
    const auto& img = rendered_[index];
    if (!img) return;
    float lx = centred ? kPanelX + (kPanelWidth - width) / 2 : left;
    g.DrawText(*img, Vec2{lx, lineTop + (lineHeight - img->height) / 2}, 1.0f);
  };
  for (std::size_t i = 0; i < titleCount; ++i)
    drawLine(i, 0, L.titleTop + L.titleLineHeight * static_cast<float>(i), L.titleLineHeight, true, L.title[i].width);
  g.FillRect(L.divider, kGold);
  for (std::size_t i = 0; i < bodyCount; ++i)
    drawLine(titleCount + i, kPanelX + kPadding, L.bodyTop + L.bodyLineHeight * static_cast<float>(i),
             L.bodyLineHeight, false, L.body[i].width);

  // Two buttons of equal weight: neither answer is nudged.
  const std::array<RectF, 2> buttons{L.accept, L.decline};
  for (std::size_t b = 0; b < buttons.size(); ++b) {
    g.FillRect(buttons[b], kButtonFill);
    Frame(g, buttons[b], 3, kGold);
    const auto& img = rendered_[titleCount + bodyCount + b];
    if (img)
      g.DrawText(*img, Vec2{buttons[b].x + (buttons[b].w - img->width) / 2, buttons[b].y + (buttons[b].h - img->height) / 2},
                 1.0f);
  }
}

void FormOverlay::Tap(Vec2 p) {
  if (answered_) return;
  const Layout& L = CurrentLayout(Graphics::Current());
  if (L.accept.Contains(p)) Answer(Choice::Accepted);
  else if (L.decline.Contains(p)) Answer(Choice::Declined);
}

void FormOverlay::Answer(Choice choice) {
  answered_ = true;
  // Closing drops the stack's reference, which may be the last: nothing of `this` after it.
  auto answer = std::move(onAnswer_);
  engine::Overlays::Close(this);
  if (answer) answer(choice);
}

}  // namespace consent
