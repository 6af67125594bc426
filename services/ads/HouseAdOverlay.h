#pragma once
// A house advert on screen: a dark veil over the app, the creative in the middle, a small
// "Advertisement" label in the interface's language (LabelLanguage.h) and a close control at the top right. It takes
// every tap: the close control or the back key closes it, any other tap counts as a tap on the
// advert (house adverts have no landing page, so nothing opens).
#include "services/ads/Ads.h"

#include "engine/ui/Overlay.h"

#include <memory>
#include <string>

namespace ads {

class HouseAdOverlay final : public engine::Overlay {
public:
  // The creative keeps the 900 x 1500 proportions of the house pictures, centred on the canvas.
  static constexpr engine::RectF kCreative{90, 210, 900, 1500};
  static constexpr engine::Vec2 kCloseCentre{970, 110};
  static constexpr float kCloseRadius = 48;
  // Larger than the drawn circle: a finger must find it at the first try.
  static constexpr engine::RectF kCloseTarget{890, 30, 160, 160};

  HouseAdOverlay(std::string picture, const std::string& language, AdEvents events);

  void Draw(engine::Graphics& g) override;
  void Tap(engine::Vec2 canvasPoint) override;
  void Back() override;

  // Taken down by the app (the advert was released): no event.
  void Dismiss();
  bool IsOpen() const { return open_; }
  const std::string& Picture() const { return picture_; }
  const std::string& Label() const { return label_; }

  // "Advertisement" in Spanish, English or French; English for any other language.
  static std::string LabelFor(const std::string& language);

private:
  void Close();

  std::string picture_;
  std::string label_;
  AdEvents events_;
  bool open_ = true;
  std::shared_ptr<engine::TextImage> labelImage_;
  const engine::Graphics* labelFor_ = nullptr;
  int labelGeneration_ = -1;
};

}  // namespace ads
