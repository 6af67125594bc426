#pragma once
// Keeps one interstitial advert loaded across all screens and shows it on the pause screen.
// The first manager of the run survives scene loads; a later copy removes itself. Every step is
// logged: progress at information level, failures at error level.
#include "engine/core/Component.h"

#include "services/ads/Ads.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Scene;
enum class LoadMode;
}  // namespace engine

class AdManager : public engine::Component {
 public:
  engine::SceneObject* AdLoadedStatus = nullptr;

  void LoadAd();
  void ShowAd();
  void DestroyAd();
  void LogResponseInfo();
  static void Registrar();

  // For tests: the held advert.
  const std::shared_ptr<ads::Interstitial>& HeldAd() const { return _interstitialAd; }
  static constexpr const char* kAdUnitId = "tarot-house-interstitial";

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override { LoadAd(); }

 private:
  void RegisterEventHandlers(const std::shared_ptr<ads::Interstitial>& ad);
  void OnLevelFinishedLoading(engine::Scene& escena, engine::LoadMode mode);
  void OnAdLoaded(std::shared_ptr<ads::Interstitial> ad, std::optional<ads::Failure> error);

  const std::string _adUnitId = kAdUnitId;
  std::shared_ptr<ads::Interstitial> _interstitialAd;
  bool _subscribed = false;
};
