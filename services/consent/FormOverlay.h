#pragma once
// The consent form, built from its scene data (ConsentForm.json) in the app's own panel and button
// pictures: a panel over a dark veil, a few sentences in the interface's language (the app's
// choice, engine::InterfaceLanguage) and two equal buttons, accept and decline. It takes every
// tap. The back key does nothing: the form leaves only with an answer, and declining is one tap
// away and keeps the whole app open.
#include "services/consent/Consent.h"

#include "engine/ui/SceneOverlay.h"

#include <functional>
#include <string>

namespace consent {

struct FormTexts {
  std::string title;
  std::string body;
  std::string accept;
  std::string decline;
  // Spanish, English or French; English for any other language.
  static FormTexts For(const std::string& language);
};

class FormOverlay final : public engine::SceneOverlay {
 public:
  // Paths of its parts, for tests and scripts ("tap ConsentForm/Veil/Panel/Accept").
  static constexpr const char* kPanelPath = "ConsentForm/Veil/Panel";
  static constexpr const char* kAcceptPath = "ConsentForm/Veil/Panel/Accept";
  static constexpr const char* kDeclinePath = "ConsentForm/Veil/Panel/Decline";
  static constexpr const char* kBodyPath = "ConsentForm/Veil/Panel/Body";

  // Throws SceneError if the built-in scene data is faulty (a unit test builds it).
  FormOverlay(FormTexts texts, bool showEmblem, std::function<void(Choice)> answered);

  void Draw(engine::Graphics& g) override;

  engine::RectF PanelRect() const { return RectOf(kPanelPath); }
  engine::RectF AcceptRect() const { return RectOf(kAcceptPath); }
  engine::RectF DeclineRect() const { return RectOf(kDeclinePath); }
  const FormTexts& Texts() const { return texts_; }
  bool Answered() const { return answered_; }

 private:
  friend class FormControls;
  void Answer(Choice choice);
  // The body's font steps down until the text fits its place (long translations, larger text).
  void FitBody();

  FormTexts texts_;
  std::function<void(Choice)> onAnswer_;
  bool answered_ = false;
};

}  // namespace consent
