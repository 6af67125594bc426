/*
 * Checks the interstitial advert's life from request to withdrawal, the consent step at start, and
 * the language in which both speak. Most tests install scripted sources before launching, answer
 * advert requests by their number, and compare the log exactly, so the wording and order of
 * messages count. Request 1 is made at start and request 2 on first reaching the main menu. The
 * last two tests start the app's own services instead and inspect the overlay on top of the
 * screen.
 */
#include "AppTest.h"

#include "Scripts/DatosGenerales.h"
#include "Scripts/Herramientas.h"
#include "Scripts/Publicidad/AdManager.h"
#include "ServiciosApp.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Device.h"
#include "engine/core/InterfaceLanguage.h"
#include "engine/core/Log.h"
#include "engine/core/Options.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Overlay.h"
#include "services/ads/HouseAdOverlay.h"
#include "services/ads/ScriptedSource.h"
#include "services/consent/FormOverlay.h"
#include "services/consent/ScriptedSource.h"

#include <optional>

using namespace engine;

namespace {
// Builds a whole entry, so a comparison fails on a wrong level as well as on a wrong text.
LogEntry I(std::string m) { return {LogLevel::Info, std::move(m)}; }
LogEntry E(std::string m) { return {LogLevel::Error, std::move(m)}; }
}  // namespace

// Runs the app with an advert source that answers only when a test tells it to, and a consent
// source that needs no form. Both are installed before any launch, since the first advert request
// is made at start.
class AdvertTest : public AppTest {
 protected:
  // The test keeps this handle after handing the source over, because it answers requests through
  // it later.
  std::shared_ptr<ads::ScriptedSource> source = std::make_shared<ads::ScriptedSource>();
  void SetUp() override {
    AppTest::SetUp();
    ads::UseSource(source);
    consent::UseSource(std::make_shared<consent::ScriptedSource>(consent::Script::FormNotRequired));
  }
  void TearDown() override {
    ads::UseSource(nullptr);
    consent::UseSource(nullptr);
    AppTest::TearDown();
  }
  // The log since the last call.
  std::vector<LogEntry> NewLog() {
    // Works by position: with 1 entry seen and 3 in the log, it returns the last two and moves the
    // mark to 3. This needs a log that only grows during a test. Calling it and ignoring the
    // result discards what has been logged so far.
    auto all = LogEntries();
    std::vector<LogEntry> out(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
    seen_ = all.size();
    return out;
  }
  // Needs a launched app: with no manager present, at(0) throws.
  AdManager* Manager() { return Scenes::FindAll<AdManager>().at(0); }
  // Launch, answer the start-up request with an advert, reach the main menu (request 2).
  void ToMenuWithRequestInFlight() {
    // Nothing in this helper answers request 1, so both requests are still open when it returns.
    // LoadOutcomesAndShowFailures makes use of that by answering request 1 late.
    Launch();
    Frames(1);
    ASSERT_EQ(source->Requests(), 1u);
    Wait(2.05);
    ASSERT_EQ(SceneName(), "MenuInicio");
    ASSERT_EQ(source->Requests(), 2u);
    NewLog();
  }
  std::size_t seen_ = 0;
};

TEST_F(AdvertTest, FirstLoadAtStartAndEachMainMenuReplacesTheHeldAdvert) {
  Launch();
  Frames(1);
  EXPECT_EQ(NewLog(), (std::vector<LogEntry>{I("Loading interstitial ad.")}));
  source->AnswerWithAd(1);
  Frames(1);
  EXPECT_EQ(NewLog(),
            (std::vector<LogEntry>{I(
                "Interstitial ad loaded with response : scripted unit=tarot-house-interstitial creative=request-1")}));
  Wait(2.05);
  ASSERT_EQ(SceneName(), "MenuInicio");
  // An unshown advert is held: destroyed, then a new request.
  EXPECT_EQ(NewLog(), (std::vector<LogEntry>{I("Destroying interstitial ad."), I("Loading interstitial ad.")}));
  // With none held only the request is logged.
  Tap("Canvas/BotonArcanos");
  Wait(0.5);
  Tap("Canvas/BarraSuperior/BotonAtras");
  Wait(0.5);
  ASSERT_EQ(SceneName(), "MenuInicio");
  EXPECT_EQ(NewLog(), (std::vector<LogEntry>{I("Loading interstitial ad.")}));
  // Start, first arrival and return make three. Request 2 was never answered, which is why nothing
  // was held, or destroyed, on the way back.
  EXPECT_EQ(source->Requests(), 3u);
}

TEST_F(AdvertTest, ShownAdvertClosedThenReplacedAndEventsLoggedCharacterForCharacter) {
  ToMenuWithRequestInFlight();
  auto ad = source->AnswerWithAd(2);
  Frames(1);
  // Discards the load message, so the next comparison starts at the showing of the advert.
  NewLog();
  ReadSpread(0, 0);
  Tap("Canvas/BarraSuperior/BotonAtras");
  Wait(0.5);
  ASSERT_EQ(SceneName(), "EscenaIntermediaIntersticial");
  Frames(1);  // opened and impression are posted by the scripted advert
  EXPECT_EQ(NewLog(),
            (std::vector<LogEntry>{I("Showing interstitial ad."), I("Interstitial ad full screen content opened."),
                                   I("Interstitial ad recorded an impression.")}));
  // The three events are fired within one frame and must be logged in the order fired. Closing is
  // what brings the destroy and the new request after them.
  ad->FireEarning({1500, "EUR"});
  ad->FireTap();
  ad->FireClosed();
  Frames(1);
  EXPECT_EQ(NewLog(), (std::vector<LogEntry>{I("Interstitial ad paid 1500 EUR."), I("Interstitial ad was clicked."),
                                             I("Interstitial ad full screen content closed."),
                                             I("Destroying interstitial ad."), I("Loading interstitial ad.")}));
  EXPECT_TRUE(ad->Withdrawn());
  // Requests are numbered from 1, so the count is also the number of the latest one, here the
  // reload made after closing.
  source->AnswerWithAd(source->Requests());
  Frames(1);
  ASSERT_EQ(NewLog().size(), 1u) << "then, later, the load result";
}

TEST_F(AdvertTest, LoadOutcomesAndShowFailures) {
  ToMenuWithRequestInFlight();
  // Advert and error together: a failure, nothing stored.
  source->AnswerWithAdAndFailure(2, {3, "no fill"});
  Frames(1);
  EXPECT_EQ(NewLog(),
            (std::vector<LogEntry>{E("Interstitial ad failed to load an ad with error : failure 3: no fill")}));
  EXPECT_FALSE(Manager()->HeldAd());
  // Request 1 is still open from the launch; answering it with neither advert nor error gives the
  // "Unexpected error" message.
  source->AnswerEmpty(1);
  Frames(1);
  EXPECT_EQ(NewLog(),
            (std::vector<LogEntry>{E("Unexpected error: Interstitial load event fired with null ad and null error.")}));
  // A failed open without an error: the literal alone, then destroy and reload.
  Manager()->LoadAd();
  // Request 3 comes from the direct LoadAd call above. Its advert reports that it can be shown,
  // then fails on opening, which makes the manager send request 4, answered below.
  source->AnswerWithAd(3, {true, ads::ShowScript::FailWithoutFailure, {}});
  Frames(1);
  NewLog();
  Manager()->ShowAd();
  Frames(1);
  EXPECT_EQ(NewLog(), (std::vector<LogEntry>{I("Showing interstitial ad."),
                                             E("Interstitial ad failed to open full screen content with error : "),
                                             I("Destroying interstitial ad."), I("Loading interstitial ad.")}));
  // An advert that cannot be shown stays held and is not retried.
  source->AnswerWithAd(4, {false, ads::ShowScript::Open, {}});
  Frames(1);
  NewLog();
  Manager()->ShowAd();
  Frames(1);
  EXPECT_EQ(NewLog(), (std::vector<LogEntry>{E("Interstitial ad is not ready yet.")}));
  EXPECT_TRUE(Manager()->HeldAd());
}

TEST_F(AdvertTest, PauseScreenWithTheRequestInFlightShowsNothingAndTheRequestGoesOn) {
  ToMenuWithRequestInFlight();
  ReadSpread(1, 1);
  Tap("Canvas/BarraSuperior/BotonAtras");
  Wait(0.5);
  ASSERT_EQ(SceneName(), "EscenaIntermediaIntersticial");
  auto log = NewLog();
  // Stops here on an empty log, since back() on an empty vector is undefined.
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), E("Interstitial ad is not ready yet."));
  EXPECT_FALSE(source->Answered(2));
  // With no advert to show, the pause screen still runs its two seconds and returns to the main
  // menu, which makes request 3 while request 2 is open.
  Wait(2.0);
  EXPECT_EQ(SceneName(), "MenuInicio");
  source->AnswerWithAd(2);
  Frames(1);
  // Overlapping loads: the late answer of request 2 is stored too, after request 3 was made.
  EXPECT_EQ(source->Requests(), 3u);
  EXPECT_TRUE(Manager()->HeldAd());
}

TEST_F(AdvertTest, TheMainMenuDestroysAnAdvertStillOnScreen) {
  ToMenuWithRequestInFlight();
  auto ad = source->AnswerWithAd(2);
  Frames(1);
  // Shown directly from the main menu and never closed, so the advert is still up when the menu
  // loads again.
  Manager()->ShowAd();
  Frames(1);
  NewLog();
  Scenes::Load("MenuInicio");
  Frames(1);
  EXPECT_EQ(NewLog(), (std::vector<LogEntry>{I("Destroying interstitial ad."), I("Loading interstitial ad.")}));
  EXPECT_TRUE(ad->Withdrawn());
}

TEST_F(AdvertTest, ASecondManagerRemovesItselfAndTheFirstKeepsItsAdvertAndSubscription) {
  ToMenuWithRequestInFlight();
  source->AnswerWithAd(2);
  Frames(1);
  AdManager* first = Manager();
  // Kept to prove below that the very same advert survives, not merely that some advert is held.
  auto held = first->HeldAd();
  ASSERT_TRUE(held);
  Scenes::LoadImmediately("Presentacion");  // its manager object comes again
  EXPECT_EQ(Scenes::FindAll<AdManager>().size(), 1u);
  EXPECT_EQ(Manager(), first);
  EXPECT_EQ(first->HeldAd(), held);
  Frames(1);
  NewLog();
  EXPECT_EQ(source->Requests(), 2u) << "the duplicate loads nothing";
  Scenes::Load("EscenaOpciones");
  Frames(1);
  Scenes::Load("MenuTiradas");
  Frames(1);
  EXPECT_TRUE(NewLog().empty()) << "other screens never make it load or show";
  // A duplicate still subscribed would react to this load too and add a second "Loading
  // interstitial ad." line.
  Scenes::Load("MenuInicio");
  Frames(1);
  EXPECT_EQ(NewLog(), (std::vector<LogEntry>{I("Destroying interstitial ad."), I("Loading interstitial ad.")}))
      << "one subscription: the duplicate's lapsed";
}

TEST_F(AdvertTest, PauseScreenSetsScaleAndVolumeAndReturnsAfterTwoSecondsWhateverTheGuard) {
  ToMenuWithRequestInFlight();
  // Scale, volume and guard are all set against the screen beforehand, so the values checked below
  // must come from the pause screen itself.
  Time::SetScale(0);
  Listener::SetVolume(0);
  Herramientas::cargando_escena = true;
  Scenes::Load("EscenaIntermediaIntersticial");
  Frames(2);
  EXPECT_EQ(Time::Scale(), 1.0f);
  EXPECT_EQ(Listener::Volume(), 1.0f);
  // The two waits bracket the two-second mark: still on the pause screen after 1.9, gone after
  // 2.05.
  Wait(1.9);
  EXPECT_EQ(SceneName(), "EscenaIntermediaIntersticial");
  Wait(0.15);
  EXPECT_EQ(SceneName(), "MenuInicio");
  EXPECT_TRUE(Herramientas::cargando_escena) << "the pause screen neither reads nor sets the guard";
}

// Each test calls Run once with a consent script. Run returns the errors logged and leaves the
// number of forms shown in forms.
class ConsentTest : public AppTest {
 protected:
  void TearDown() override {
    consent::UseSource(nullptr);
    ads::UseSource(nullptr);
    AppTest::TearDown();
  }
  std::vector<LogEntry> Run(consent::Script script) {
    auto src = std::make_shared<consent::ScriptedSource>(script);
    // Both sources must be in place before Launch, because consent and the first advert request
    // belong to the start-up.
    consent::UseSource(src);
    ads::UseSource(std::make_shared<ads::ScriptedSource>());
    Launch();
    Frames(5);
    std::vector<LogEntry> errors;
    // Reads the whole log, not only what is new, so a second Run in one test could count earlier
    // errors again.
    for (auto& e : LogEntries())
      if (e.level == LogLevel::Error) errors.push_back(e);
    forms = src->FormsShown();
    return errors;
  }
  int forms = 0;
};

// Runs only the case where no form is needed; the failing refresh and the failing form have their
// own tests below.
TEST_F(ConsentTest, TheThreeOutcomes) {
  EXPECT_TRUE(Run(consent::Script::FormNotRequired).empty());
  EXPECT_EQ(forms, 0);
}
TEST_F(ConsentTest, UpdateFailsLogsItsErrorOnlyAndAsksForNoForm) {
  auto errors = Run(consent::Script::RefreshFails);
  ASSERT_EQ(errors.size(), 1u);
  // rfind with position 0 tests for a prefix, so only the start of the message is fixed. The
  // number tells the steps apart: 4 for the refresh, 6 for the form.
  EXPECT_EQ(errors[0].message.rfind("consent failure 4", 0), 0u) << errors[0].message;
  EXPECT_EQ(forms, 0);
}
TEST_F(ConsentTest, FormFailsLogsTheFormsError) {
  auto errors = Run(consent::Script::FormFails);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].message.rfind("consent failure 6", 0), 0u) << errors[0].message;
}
TEST_F(ConsentTest, AdvertsLoadWhetherOrNotConsentHasCompleted) {
  Run(consent::Script::FormAnswered);
  bool loading = false;
  // Searches the whole log, because where the request falls among the consent messages does not
  // matter here.
  for (auto& e : LogEntries()) loading |= e.message == "Loading interstitial ad.";
  EXPECT_TRUE(loading);
}

// The shipped services as the app starts them: the house advert's label speaks the interface
// language the person saved, whatever the device's (Spanish here).
TEST_F(AppTest, TheHouseAdvertsLabelFollowsTheChosenInterfaceLanguage) {
  Options::Set("consent-region", "other");
  app::IniciarServicios(testing_support::AssetsDir(), carpeta_datos_);
  LaunchToMenu();
  for (const auto& [idioma, etiqueta] : {std::pair{2, "Publicité"}, std::pair{1, "Advert"}}) {
    SCOPED_TRACE(etiqueta);
    // The main menu has already made its request by now, so the label has to follow a language
    // chosen after the request.
    DatosGenerales::SetIdiomaSeleccionadoGuardado(idioma);
    Wait(1);  // the house advert's latency, on the frame clock
    ReadSpread(0, 0);
    Tap("Canvas/BarraSuperior/BotonAtras");
    Wait(0.5);
    // The cast gives null both when no overlay is up and when the top one is of another kind, so
    // the assertion covers both.
    auto* shown = dynamic_cast<ads::HouseAdOverlay*>(Overlays::Top());
    ASSERT_NE(shown, nullptr) << "no advert on the pause screen";
    EXPECT_EQ(shown->Label(), etiqueta);
    Back();
    // Longer than the pause screen's two seconds, so the next pass starts from the main menu
    // again.
    Wait(2.5);
    ASSERT_EQ(SceneName(), "MenuInicio");
  }
  app::DetenerServicios();
}

// The consent form, and the browser's page around the canvas (the watcher), speak the language the
// app opens in: the saved choice, else the start-up rule (Spanish on a Spanish device, English on
// any other), never the device's own when they differ.
TEST_F(AppTest, TheConsentFormAndThePageSpeakTheLanguageTheAppOpensIn) {
  Options::Set("consent-region", "eea");
  struct Row {
    const char* device;
    // An empty optional leaves "Idioma" unset, which is different from a stored 0: only then does
    // the device's language decide.
    std::optional<int> saved;
    const char* language;
    const char* title;
  };
  for (const Row& r : {Row{"fr_FR", std::nullopt, "en", "Before your reading"},
                       Row{"es_ES", std::nullopt, "es", "Antes de tu lectura"},
                       Row{"es_ES", 1, "en", "Before your reading"}, Row{"en_GB", 2, "fr", "Avant votre tirage"}}) {
    SCOPED_TRACE(std::string(r.device) + " saved " + (r.saved ? std::to_string(*r.saved) : "nothing"));
    // All passes share one process, so overlays, scenes, settings and the loading guard are reset
    // by hand. A form left from the previous pass could otherwise be taken for the new one.
    Overlays::CloseAll();
    Scenes::Reset();
    Settings::Close();
    files_.files.clear();
    Settings::Open(files_, "/mem/settings.json");
    if (r.saved) Settings::SetInt("Idioma", *r.saved);
    Device::OverrideLanguage(r.device);
    // The previous pass's watcher refers to a vector that no longer exists, so it is removed
    // before Set can call it.
    InterfaceLanguage::Watch(nullptr);
    InterfaceLanguage::Set("");
    std::vector<std::string> heard;
    InterfaceLanguage::Watch([&heard](const std::string& code) { heard.push_back(code); });
    app::IniciarServicios(testing_support::AssetsDir(), carpeta_datos_);
    Herramientas::cargando_escena = false;
    Launch();
    Frames(5);
    auto* form = dynamic_cast<consent::FormOverlay*>(Overlays::Top());
    ASSERT_NE(form, nullptr) << "no consent form";
    EXPECT_EQ(form->Texts().title, r.title);
    // Exactly one code must be heard, so announcing another language first and correcting it
    // afterwards would fail too.
    EXPECT_EQ(heard, std::vector<std::string>{r.language});
    app::DetenerServicios();
  }
}
