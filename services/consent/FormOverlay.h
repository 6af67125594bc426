#pragma once
// The consent form: a night-sky panel (deep indigo, gold lines, light text) over a dark veil, a few
// sentences in the device's language and two equal buttons, accept and decline. It takes every
// tap. The back key does nothing: the form leaves only with an answer, and declining is one tap
// away and keeps the whole app open.
#include "services/consent/Consent.h"

#include "engine/ui/Overlay.h"
#include "engine/ui/TextLayout.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace consent {

struct FormTexts {
  std::string title;
  std::string body;
  std::string accept;
  std::string decline;
  // Spanish, English or French; English for any other language.
  static FormTexts For(const std::string& language);
};

class FormOverlay final : public engine::Overlay {
public:
  static constexpr float kButtonHeight = 150;
  static constexpr float kPanelX = 60, kPanelWidth = 960, kPadding = 70;

  FormOverlay(FormTexts texts, bool showEmblem, std::function<void(Choice)> answered);

  void Draw(engine::Graphics& g) override;
  void Tap(engine::Vec2 canvasPoint) override;
  void Back() override {}

  // Where things are, measured with the current graphics backend (tests tap these).
  engine::RectF PanelRect();
  engine::RectF AcceptRect();
  engine::RectF DeclineRect();
  const FormTexts& Texts() const { return texts_; }
  bool Answered() const { return answered_; }

private:
  struct Line {
    std::string text;
    float width = 0;
  };
  struct Layout {
    engine::RectF panel, emblem, accept, decline, divider;
    float titleTop = 0, bodyTop = 0;
    float titleLineHeight = 0, bodyLineHeight = 0;
    engine::FontKey bodyFont;
    std::vector<Line> title, body;
  };
  const Layout& CurrentLayout(engine::Graphics* g);
  void Answer(Choice choice);

  FormTexts texts_;
  bool showEmblem_;
  std::function<void(Choice)> onAnswer_;
  bool answered_ = false;

  Layout layout_;
  bool layoutValid_ = false;
  const engine::Graphics* layoutFor_ = nullptr;
  int layoutGeneration_ = -1;
  // Rendered text, per line: title, body, then the two button labels.
  std::vector<std::shared_ptr<engine::TextImage>> rendered_;
};

}  // namespace consent
