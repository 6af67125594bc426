/*
 * Runs the life of one interstitial: fetched at start and whenever the main menu loads, shown when
 * the pause scene loads, then released and fetched again once it closes or fails to show. The
 * shared state is _interstitialAd, filled by a successful load and emptied by DestroyAd, so the
 * other methods test it before use. Callbacks that act on the manager are tied to Life(), because
 * the kept object can still be destroyed before they arrive.
 */
#include "Scripts/Publicidad/AdManager.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Preparation.h"

using engine::Log;

void AdManager::OnCreate() {
  engine::Scenes::Keep(Object());
  // The count includes this object, so two means that an earlier manager is already there and this
  // copy has to go.
  if (engine::Scenes::FindAll<AdManager>().size() >= 2) engine::Scenes::Destroy(Object());
}

void AdManager::OnEnable() {
  // One subscription for the component's life: being switched off and on again must not double it.
  // It lapses by itself when the component is destroyed.
  if (_subscribed) return;
  _subscribed = true;
  engine::Scenes::Loaded().Connect(Life(), [this](engine::Scene& s, engine::LoadMode m) {
    Guarded("OnLevelFinishedLoading", [&] { OnLevelFinishedLoading(s, m); });
  });
  // The advert shows over the pause screen's first frame: its picture is prepared with the screen.
  engine::Preparation::Preparing().Connect(Life(), [this](const std::string& escena) {
    // With no advert ready nothing is prepared here, and ShowAd later logs an error instead of
    // showing one.
    if (escena == "EscenaIntermediaIntersticial" && _interstitialAd && _interstitialAd->IsReady())
      _interstitialAd->GetReady();
  });
}

void AdManager::OnLevelFinishedLoading(engine::Scene& escena, engine::LoadMode) {
  if (escena.Name() == "MenuInicio")
    LoadAd();
  else if (escena.Name() == "EscenaIntermediaIntersticial")
    ShowAd();
}

void AdManager::LoadAd() {
  if (!Alive()) return;
  // A held advert is released even if it was never shown. Until the new request is answered there
  // is none to show.
  if (_interstitialAd) DestroyAd();
  Log::Info("Loading interstitial ad.");
  ads::LoadRequest request;
  ads::Interstitial::Fetch(_adUnitId, request, Life(),
                           [this](std::shared_ptr<ads::Interstitial> ad, std::optional<ads::Failure> error) {
                             Guarded("load result", [&] { OnAdLoaded(std::move(ad), std::move(error)); });
                           });
}

void AdManager::OnAdLoaded(std::shared_ptr<ads::Interstitial> ad, std::optional<ads::Failure> error) {
  // A failed load is not retried here, which avoids a loop of failing requests; the next visit to
  // the main menu asks again.
  if (error) {
    Log::Error("Interstitial ad failed to load an ad with error : " + error->ToString());
    return;
  }
  if (!ad) {
    Log::Error("Unexpected error: Interstitial load event fired with null ad and null error.");
    return;
  }
  auto details = ad->Details();
  // The details may be null, in which case the line ends with an empty string.
  Log::Info("Interstitial ad loaded with response : " + (details ? details->ToString() : std::string()));
  _interstitialAd = ad;
  RegisterEventHandlers(ad);
}

void AdManager::ShowAd() {
  if (_interstitialAd && _interstitialAd->IsReady()) {
    Log::Info("Showing interstitial ad.");
    _interstitialAd->Show();
  } else {
    Log::Error("Interstitial ad is not ready yet.");
  }
}

void AdManager::DestroyAd() {
  if (!_interstitialAd) return;
  Log::Info("Destroying interstitial ad.");
  _interstitialAd->Release();
  _interstitialAd.reset();
}

void AdManager::LogResponseInfo() {
  if (!_interstitialAd) return;
  auto details = _interstitialAd->Details();
  Log::Info(details ? details->ToString() : std::string());
}

void AdManager::RegisterEventHandlers(const std::shared_ptr<ads::Interstitial>& ad) {
  // The four that only log need nothing of the manager; the other two act on it while it lives.
  ad->onEarning = [](const ads::Earning& v) {
    Log::Info("Interstitial ad paid " + std::to_string(v.amount) + " " + v.currency + ".");
  };
  ad->onImpression = [] { Log::Info("Interstitial ad recorded an impression."); };
  ad->onTap = [] { Log::Info("Interstitial ad was clicked."); };
  ad->onOpened = [] { Log::Info("Interstitial ad full screen content opened."); };
  // The handlers belong to the advert and may run after the manager has gone. A weak token does
  // not prolong its life, and once it has expired they return after logging, before touching
  // `this`.
  std::weak_ptr<void> life = Life();
  ad->onClosed = [this, life] {
    Log::Info("Interstitial ad full screen content closed.");
    if (life.expired()) return;
    DestroyAd();
    LoadAd();
  };
  ad->onShowFailed = [this, life](std::optional<ads::Failure> error) {
    Log::Error("Interstitial ad failed to open full screen content with error : " +
               (error ? error->ToString() : std::string()));
    if (life.expired()) return;
    // A failed showing ends like a closed one: the advert is given up and another is fetched for
    // the next pause.
    DestroyAd();
    LoadAd();
  };
}

void AdManager::Registrar() {
  engine::Registry::Define<AdManager>("AdManager").Field("AdLoadedStatus", &AdManager::AdLoadedStatus);
}
