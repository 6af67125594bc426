// The additions for comfort: the spread screen's hint, reduced motion, larger text and the way back
// to the consent form from the options screen.
#include "AppTest.h"

#include "Scripts/Comodidad/PistaTirada.h"
#include "Scripts/Comodidad/PreferenciasComodidad.h"
#include "Scripts/DatosGenerales.h"
#include "Scripts/EfectoCarta.h"
#include "Scripts/LogicaEscenas/LogicaEscenaTiradaCartas.h"
#include "engine/core/Options.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Motion.h"
#include "services/consent/ScriptedSource.h"

#include <string>

using namespace engine;

namespace {
// OpenSpread picks from this list by index and the countdown test's counts array follows the same
// order, so a new button needs its number of cards at the same place there. Index 2, a seven-card
// spread, is also the one the saved-switches test opens.
const char* kSpreadButtons[] = {"Canvas/Cuerpo/BotonTirada2", "Canvas/Cuerpo/BotonTirada3",
                                "Canvas/Cuerpo/BotonTirada7", "Canvas/Cuerpo/BotonTiradaRelacion3",
                                "Canvas/Cuerpo/BotonTiradaRelacion7"};

class ComodidadTest : public AppTest {
 protected:
  // The consent source and the region option are set through static calls, not held by the
  // fixture, so they are put back here; otherwise the next test could start with this one's region
  // and scripted answers.
  void TearDown() override {
    consent::UseSource(nullptr);
    Options::Set("consent-region", "");
    AppTest::TearDown();
  }
  // Must start on the main menu. The ASSERT ends only this helper: if the wrong screen comes up,
  // the failure is recorded but the calling test runs on.
  void OpenSpread(int spread) {
    Tap("Canvas/BotonBaraja78");
    Wait(0.5);
    Frames(1);
    Tap(kSpreadButtons[spread]);
    Wait(0.5);
    Frames(1);
    ASSERT_EQ(SceneName(), "EscenaTiradaCartas");
  }
  void OpenOptions() {
    Tap("Canvas/BotonOpciones");
    Wait(0.5);
    Frames(1);
    ASSERT_EQ(SceneName(), "EscenaOpciones");
  }
};
}  // namespace

TEST_F(ComodidadTest, TheHintCountsDownTheCardsLeftOnEverySpreadAndVanishesWhenComplete) {
  const int counts[] = {2, 3, 7, 3, 7};
  for (int spread = 0; spread < 5; ++spread) {
    SCOPED_TRACE(spread);
    LaunchToMenu();
    OpenSpread(spread);
    const int n = counts[spread];
    EXPECT_EQ(TextAt("Canvas/Cuerpo/Pista"), "Elige " + std::to_string(n) + " cartas");
    for (int i = 0; i < n; ++i) {
      Tap("Canvas/Cuerpo/PanelBaraja/Carta" + std::to_string(i));
      // Counted after the tap: with n = 3 the hint goes from "Elige 3 cartas" to "Quedan 2", then
      // "Queda 1", then nothing.
      const int left = n - i - 1;
      EXPECT_EQ(TextAt("Canvas/Cuerpo/Pista"), left == 0   ? ""
                                               : left == 1 ? "Queda 1"
                                                           : "Quedan " + std::to_string(left));
    }
    // The largest spread here uses Carta0 to Carta6, so Carta9 is still unchosen and the tap is
    // refused because the spread is full, not because the card is taken.
    Tap("Canvas/Cuerpo/PanelBaraja/Carta9");  // a tap after the last card draws nothing and says nothing
    EXPECT_EQ(TextAt("Canvas/Cuerpo/Pista"), "");
  }
}

TEST_F(ComodidadTest, TheHintSpeaksEachLanguage) {
  const struct {
    int idioma, total, elegidas;
    const char* texto;
  } rows[] = {
      {0, 3, 0, "Elige 3 cartas"},
      {1, 3, 0, "Choose 3 cards"},
      {2, 3, 0, "Choisissez 3 cartes"},
      {0, 7, 2, "Quedan 5"},
      {1, 7, 2, "5 left"},
      {2, 7, 2, "Plus que 5 cartes"},
      {0, 2, 1, "Queda 1"},
      {1, 2, 1, "1 left"},
      {2, 2, 1, "Plus qu’une carte"},
      {1, 2, 2, ""},
      {1, 2, 5, ""},
  };
  // The rows give the language first, but Texto takes it last. Five chosen out of two gives the
  // same empty hint as two out of two, never a negative count.
  for (const auto& r : rows) EXPECT_EQ(PistaTirada::Texto(r.total, r.elegidas, r.idioma), r.texto) << r.idioma;
}

TEST_F(ComodidadTest, BothSwitchesAreSavedShownAndAppliedOnTheNextStart) {
  const std::string interpretacion = "Canvas/Cuerpo/PanelInterpretacion/Vista/Contenido/TextoInterpretacion";
  const std::string arcanos = "Canvas/Cuerpo/Panel/Vista/Contenido/Texto";
  Scenes::LoadImmediately("EscenaTiradaCartas");
  // Both sizes are measured before the larger-text switch is touched. Later checks compare against
  // them, so the test holds whatever sizes the scenes use.
  const float base_interpretacion = LabelAt(interpretacion)->Font().size;
  Scenes::LoadImmediately("EscenaExplicacionArcanos");
  const float base_arcanos = LabelAt(arcanos)->Font().size;
  LaunchToMenu();
  OpenOptions();
  EXPECT_FALSE(Object("Canvas/Cuerpo/BotonReducirMovimiento/Interruptor/Marca")->ActiveSelf());
  int clicks = Clicks();
  Tap("Canvas/Cuerpo/BotonReducirMovimiento");
  Tap("Canvas/Cuerpo/BotonTextoGrande");
  EXPECT_EQ(Clicks(), clicks + 2) << "each switch clicks like every button";
  EXPECT_EQ(SceneName(), "EscenaOpciones") << "the screen stays";
  EXPECT_TRUE(Object("Canvas/Cuerpo/BotonReducirMovimiento/Interruptor/Marca")->ActiveSelf());
  EXPECT_TRUE(Object("Canvas/Cuerpo/BotonTextoGrande/Interruptor/Marca")->ActiveSelf());
  EXPECT_EQ(Settings::GetInt(PreferenciasComodidad::kClaveReducirMovimiento), 1);
  EXPECT_EQ(Settings::GetInt(PreferenciasComodidad::kClaveTextoGrande), 1);

  // The next start: nothing but the saved values carries over.
  Motion::SetReduced(false);
  // The live flag was just cleared, so Motion::Reduced() can be true again only if Aplicar reads
  // the saved choice.
  PreferenciasComodidad::Aplicar();
  EXPECT_TRUE(Motion::Reduced());
  Load("MenuInicio");
  Frames(1);
  OpenSpread(2);
  Tap("Canvas/Cuerpo/PanelBaraja/Carta3");
  auto* logica = Object("Logica")->Get<LogicaEscenaTiradaCartas>();
  // Carta3 is the first card tapped, so it goes to position 0 whatever its place in the fan. No
  // Wait comes between the tap and this reading, since a card still travelling would be short of
  // its slot.
  Vec3 slot = logica->array_objetivos[0]->LocalPosition();
  Vec3 card = Object("Canvas/Cuerpo/PanelTirada/Carta3")->Get<LayoutRect>()->LocalPosition();
  EXPECT_EQ(card.x, slot.x) << "with reduced motion the card lands in the frame it is sent";
  EXPECT_EQ(card.y, slot.y);
  // Carta3 is already dealt; the other six complete the seven cards, which brings up the
  // interpretation whose font is measured below.
  for (int i = 0; i < 7; ++i)
    if (i != 3) Tap("Canvas/Cuerpo/PanelBaraja/Carta" + std::to_string(i));
  Wait(2.1);
  EXPECT_FLOAT_EQ(LabelAt(interpretacion)->Font().size,
                  base_interpretacion * PreferenciasComodidad::kEscalaTextoGrande);

  Tap("Canvas/BarraSuperior/BotonAtras");  // off again: the next screens show the scene's size
  Wait(3);
  ASSERT_EQ(SceneName(), "MenuInicio");
  OpenOptions();
  // The switch was saved as on, so this tap turns it off, and the arcana text must return to
  // exactly the size measured at the start.
  Tap("Canvas/Cuerpo/BotonTextoGrande");
  Tap("Canvas/BarraSuperior/BotonAtras");
  Wait(0.5);
  Frames(1);
  Tap("Canvas/BotonArcanos");
  Wait(0.5);
  Frames(1);
  ASSERT_EQ(SceneName(), "EscenaExplicacionArcanos");
  EXPECT_FLOAT_EQ(LabelAt(arcanos)->Font().size, base_arcanos);
}

TEST_F(ComodidadTest, ReducedMotionFollowsThePlatformUntilThePersonChooses) {
  EXPECT_FALSE(PreferenciasComodidad::ReducirMovimiento());
  Motion::SetPlatformPrefersReduced(true);
  EXPECT_TRUE(PreferenciasComodidad::ReducirMovimiento());
  // The saved value is the opposite of the platform's, so the checks below show which of the two
  // wins. The live flag must change with it, without a call to Aplicar.
  PreferenciasComodidad::SetReducirMovimiento(false);
  EXPECT_FALSE(PreferenciasComodidad::ReducirMovimiento()) << "a saved choice wins over the platform";
  EXPECT_FALSE(Motion::Reduced());
}

TEST_F(ComodidadTest, APlatformChangeWhileRunningAppliesUntilThePersonChooses) {
  PreferenciasComodidad::SeguirPlataforma();
  // SeguirPlataforma has to come first: it ties later platform changes to the live flag that these
  // checks read.
  Motion::PlatformPreferenceChanged(true);
  EXPECT_TRUE(Motion::Reduced()) << "no choice saved: the phone's new preference applies at once";
  Motion::PlatformPreferenceChanged(false);
  EXPECT_FALSE(Motion::Reduced());
  PreferenciasComodidad::SetReducirMovimiento(true);
  Motion::PlatformPreferenceChanged(false);
  EXPECT_TRUE(Motion::Reduced()) << "a saved choice wins over a later change of the platform";
  // The listener and the platform's preference are static too, so both are cleared for the tests
  // that follow.
  Motion::SetOnPlatformChange(nullptr);
  Motion::SetPlatformPrefersReduced(false);
}

TEST_F(ComodidadTest, AdvertPrivacyIsOfferedWhereConsentAppliesAndAsksAgain) {
  for (const char* region : {"other", "eea"}) {
    SCOPED_TRACE(region);
    Options::Set("consent-region", region);
    // The test keeps its own shared pointer so that it can still ask the source how many forms it
    // has shown after handing it over.
    auto source = std::make_shared<consent::ScriptedSource>(consent::Script::FormAnswered, consent::Choice::Declined);
    consent::UseSource(source);
    LaunchToMenu();
    OpenOptions();
    const bool applies = std::string(region) == "eea";
    EXPECT_EQ(Object("Canvas/Cuerpo/BotonPrivacidadAnuncios")->ActiveSelf(), applies);
    if (!applies) continue;
    // Counted once the options screen is open, so a form shown during launch is left out and the
    // button must account for exactly one more.
    const int forms = source->FormsShown();
    Tap("Canvas/Cuerpo/BotonPrivacidadAnuncios");
    Frames(1);
    EXPECT_EQ(source->FormsShown(), forms + 1);
    EXPECT_EQ(consent::Status::Current(), consent::Choice::Declined);
    EXPECT_EQ(SceneName(), "EscenaOpciones");
  }
}
