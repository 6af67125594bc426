/*
 * Turns the form's scene data into a live overlay, fills in its texts and reports one choice
 * through a callback. A button tap reaches FormControls, which passes the choice to
 * FormOverlay::Answer, and that closes the overlay before it hands the choice on. The component
 * has to be registered before the scene is built, and its pointer back to the form is set only
 * once the scene exists.
 */
#include "services/consent/FormOverlay.h"

#include "ConsentFormScene.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneLoader.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRect.h"

#include <array>

namespace consent {

// The form's controller: its two buttons call these.
class FormControls final : public engine::Component {
 public:
  // Null until the FormOverlay constructor sets it, and a tap does nothing while it is null.
  FormOverlay* form = nullptr;
  void Accept() {
    if (form) form->Answer(Choice::Accepted);
  }
  void Decline() {
    if (form) form->Answer(Choice::Declined);
  }
  static void Register() {
    // The static local runs the lambda on the first call only, so opening the form again does not
    // define the component twice.
    static const bool done = [] {
      engine::Registry::Define<FormControls>("ConsentFormControls")
          .Op("Accept", &FormControls::Accept)
          .Op("Decline", &FormControls::Decline);
      return true;
    }();
    (void)done;
  }
};

namespace {
engine::SceneBuilder Built() {
  FormControls::Register();
  return [](engine::Scene& s) { engine::SceneLoader::Build(s, kConsentFormScene, "ConsentForm.json", {}); };
}
// Largest first, because FitBody tries them in this order and stops at the first that fits.
constexpr std::array<float, 4> kBodySizes{42, 38, 34, 30};
}  // namespace

FormTexts FormTexts::For(const std::string& language) {
  if (language == "es") {
    return {"Antes de tu lectura",
            "De vez en cuando, entre una lectura y otra, la aplicación muestra a pantalla completa un anuncio "
            "propio. Estos anuncios no rastrean nada ni usan datos personales: nada sobre ti sale de tu "
            "dispositivo. ¿Te parece bien? Elijas lo que elijas, podrás usar toda la aplicación.",
            "Aceptar", "Rechazar"};
  }
  if (language == "fr") {
    // French sets a no-break space before ":" and "?", so the mark never starts a line.
    return {"Avant votre tirage",
            "De temps en temps, entre deux tirages, l’application affiche en plein écran une publicité pour "
            "elle-même. Ces publicités maison n’effectuent aucun suivi et n’utilisent aucune donnée personnelle\u00a0: "
            "rien de ce qui vous concerne ne quitte votre appareil. Cela vous convient-il\u00a0? Quel que soit votre "
            "choix, toute l’application reste à votre disposition.",
            "Accepter", "Refuser"};
  }
  return {"Before your reading",
          "Now and then, between readings, this app shows a full-screen advert for itself. These house adverts "
          "track nothing and use no personal data: nothing about you leaves your device. Is that all right with "
          "you? Whatever you choose, the whole app stays open to you.",
          "Accept", "Decline"};
}

FormOverlay::FormOverlay(FormTexts texts, bool showEmblem, std::function<void(Choice)> answered)
    : engine::SceneOverlay("ConsentForm", Built()), texts_(std::move(texts)), onAnswer_(std::move(answered)) {
  // The base class has already built the scene here, so the paths below can be looked up.
  Get<FormControls>("ConsentForm")->form = this;
  Find("ConsentForm/Veil/Panel/Emblem")->SetActive(showEmblem);
  Get<engine::Label>("ConsentForm/Veil/Panel/Title")->SetText(texts_.title);
  Get<engine::Label>(kBodyPath)->SetText(texts_.body);
  Get<engine::Label>("ConsentForm/Veil/Panel/Accept/Text")->SetText(texts_.accept);
  Get<engine::Label>("ConsentForm/Veil/Panel/Decline/Text")->SetText(texts_.decline);
}

// Only ever shrinks the text, since sizes above the current one are skipped. From 38, it passes
// over 42, measures 38 as it stands, then tries 34 and 30. If 30 is still too tall, the text stays
// at 30.
void FormOverlay::FitBody() {
  auto* body = Get<engine::Label>(kBodyPath);
  const float room = RectOf(kBodyPath).h;
  for (float size : kBodySizes) {
    if (size > body->Font().size) continue;
    if (body->Font().size != size) body->SetFont(engine::FontKey{body->Font().face, size});
    if (body->PreferredHeight() <= room) return;
  }
}

void FormOverlay::Draw(engine::Graphics& g) {
  FitBody();
  SceneOverlay::Draw(g);
}

void FormOverlay::Answer(Choice choice) {
  // The first answer wins: the flag is set before the close and the callback, so a second tap ends
  // here.
  if (answered_) return;
  answered_ = true;
  // Closing drops the stack's reference, which may be the last: nothing of `this` after it.
  auto answer = std::move(onAnswer_);
  engine::Overlays::Close(this);
  if (answer) answer(choice);
}

}  // namespace consent
