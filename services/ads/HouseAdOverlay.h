#pragma once
// A house advert on screen, built from its scene data (HouseAdvert.json): a dark veil over the app,
// the creative in the middle, a small "Advert" label in the interface's language
// (LabelLanguage.h) and a close control at the top right. It takes every tap: the close control or
// the back key closes it, any other tap counts as a tap on the advert (house adverts have no landing
// page, so nothing opens).
#include "services/ads/Ads.h"

#include "engine/ui/SceneOverlay.h"

#include <string>

namespace ads {

class HouseAdOverlay final : public engine::SceneOverlay {
 public:
  // Paths of its parts, for tests and scripts ("tap HouseAdvert/Veil/Close").
  static constexpr const char* kCreativePath = "HouseAdvert/Veil/Creative";
  static constexpr const char* kLabelPath = "HouseAdvert/Veil/Label";
  static constexpr const char* kClosePath = "HouseAdvert/Veil/Close";

  // Throws SceneError if the built-in scene data is faulty (a unit test builds it).
  HouseAdOverlay(std::string picture, const std::string& language, AdEvents events);

  // Queues the pictures an overlay showing `picture` draws, at their rects, for preparation ahead
  // of its first frame (Preparation.h).
  static void PrepareFor(const std::string& picture);

  // Taken down by the app (the advert was released): no event.
  void Dismiss();
  bool IsOpen() const { return open_; }
  const std::string& Picture() const { return picture_; }
  const std::string& Label() const;

  // "Advert" in Spanish, English or French; English for any other language.
  static std::string LabelFor(const std::string& language);

 private:
  friend class HouseAdControls;
  void Tapped();
  void Close();

  std::string picture_;
  AdEvents events_;
  bool open_ = true;
};

}  // namespace ads
