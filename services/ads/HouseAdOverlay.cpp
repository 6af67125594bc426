/*
 * Shows one house advert as an overlay and turns its button presses into advert events. The
 * scene's HouseAdControls component passes taps and closing on to the overlay that owns it. While
 * open_ is true, presses are reported through events_; Close and Dismiss both clear it and leave
 * the overlay stack, but only Close sends an event.
 */
#include "services/ads/HouseAdOverlay.h"

#include "HouseAdvertScene.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Preparation.h"

namespace ads {

// The overlay's controller: its buttons call these.
class HouseAdControls final : public engine::Component {
 public:
  // Null until the overlay's constructor sets it; a press before that does nothing.
  HouseAdOverlay* overlay = nullptr;
  void Tapped() {
    if (overlay) overlay->Tapped();
  }
  void Close() {
    if (overlay) overlay->Close();
  }
  static void Register() {
    // A static local is initialised once, so Define runs once however many overlays are built.
    static const bool done = [] {
      engine::Registry::Define<HouseAdControls>("HouseAdControls")
          .Op("Tapped", &HouseAdControls::Tapped)
          .Op("Close", &HouseAdControls::Close);
      return true;
    }();
    (void)done;
  }
};

namespace {
engine::SceneBuilder Built() {
  // Must come before the scene is built: the constructor looks this component up in the finished
  // tree.
  HouseAdControls::Register();
  return [](engine::Scene& s) { engine::SceneLoader::Build(s, kHouseAdvertScene, "HouseAdvert.json", {}); };
}
}  // namespace

HouseAdOverlay::HouseAdOverlay(std::string picture, const std::string& language, AdEvents events)
    : engine::SceneOverlay("HouseAdvert", Built()), picture_(std::move(picture)), events_(std::move(events)) {
  Get<HouseAdControls>("HouseAdvert")->overlay = this;
  Get<engine::Image>(kCreativePath)->SetPicture(engine::PictureNamed(picture_));
  Get<engine::Label>(kLabelPath)->SetText(LabelFor(language));
}

void HouseAdOverlay::PrepareFor(const std::string& picture) {
  // The same tree as the one shown, so the sizes are the ones drawn; built, never opened.
  HouseAdOverlay look(picture, "en", AdEvents{});
  for (const auto& o : look.Tree()->Objects()) {
    auto* image = o->Get<engine::Image>();
    auto* rect = o->Get<engine::LayoutRect>();
    if (image && rect && image->GetPicture())
      engine::Preparation::PreparePicture(image->GetPicture(), rect->WorldRect());
  }
}

const std::string& HouseAdOverlay::Label() const { return Get<engine::Label>(kLabelPath)->Text(); }

std::string HouseAdOverlay::LabelFor(const std::string& language) {
  // Exact match only: "es-MX" falls through to "Advert".
  if (language == "es") return "Anuncio";
  if (language == "fr") return "Publicité";
  return "Advert";
}

void HouseAdOverlay::Tapped() {
  if (open_) events_.Tapped();
}

void HouseAdOverlay::Close() {
  // A second press, or one after Dismiss, stops here, so Closed is sent at most once.
  if (!open_) return;
  open_ = false;
  // Closing drops the stack's reference, which may be the last: nothing of `this` after it.
  AdEvents events = events_;
  engine::Overlays::Close(this);
  events.Closed();
}

void HouseAdOverlay::Dismiss() {
  if (!open_) return;
  // Clearing this also makes a posted opening that has not run yet skip the overlay.
  open_ = false;
  engine::Overlays::Close(this);
}

}  // namespace ads
