// The app by keyboard alone: the order the focus ring takes on every screen, and a whole reading
// and the way back with Tab, Return and Escape only.
#include "AppTest.h"

#include "Scripts/DatosGenerales.h"
#include "Scripts/Diario/DiarioLecturas.h"
#include "Scripts/EfectoCarta.h"
#include "Scripts/LogicaEscenas/LogicaEscenaAcercaDe.h"
#include "Scripts/LogicaEscenas/LogicaEscenaTiradaCartas.h"
#include "Scripts/Textos/TextoAplicacion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {
class TecladoTest : public AppTest {
 protected:
  void Key(Focus::Key k) {
    Focus::QueueKey(k);
    Frames(1);
  }
  std::vector<std::string> OrderPaths() {
    std::vector<std::string> paths;
    for (auto* b : Focus::Order()) paths.push_back(b->Object().Path());
    return paths;
  }
  // `expected` appears in the ring's order in this order (other buttons may stand between).
  void ExpectInOrder(const std::vector<std::string>& expected) {
    const std::vector<std::string> order = OrderPaths();
    auto at = order.begin();
    for (const std::string& path : expected) {
      at = std::find(at, order.end(), path);
      ASSERT_NE(at, order.end()) << path << " missing or out of order on " << SceneName();
    }
  }
  // Tabs until the ring is on `path` (at most once round), then presses it with Return.
  void PressByKeyboard(const std::string& path) {
    const std::size_t n = Focus::Order().size();
    for (std::size_t i = 0; i <= n && !(Focus::Current() && Focus::Current()->Object().Path() == path); ++i)
      Key(Focus::Key::Next);
    ASSERT_TRUE(Focus::Current() && Focus::Current()->Object().Path() == path) << path << " is not in the ring's order";
    Key(Focus::Key::Activate);
  }
};
}  // namespace

TEST_F(TecladoTest, EveryScreenIsInReadingOrderWithTheBackArrowFirst) {
  LaunchToMenu();
  ExpectInOrder({"Canvas/BotonBaraja22", "Canvas/BotonBaraja78", "Canvas/BotonArcanos", "Canvas/BotonOpciones"});
  PressByKeyboard("Canvas/BotonBaraja22");
  Wait(0.5);
  Frames(1);
  ASSERT_EQ(SceneName(), "MenuTiradas");
  ExpectInOrder({"Canvas/BarraSuperior/BotonAtras", "Canvas/Cuerpo/BotonTirada2", "Canvas/Cuerpo/BotonTirada3",
                 "Canvas/Cuerpo/BotonTirada7", "Canvas/Cuerpo/BotonTiradaRelacion3",
                 "Canvas/Cuerpo/BotonTiradaRelacion7"});
  EXPECT_EQ(OrderPaths().front(), "Canvas/BarraSuperior/BotonAtras");
  PressByKeyboard("Canvas/Cuerpo/BotonTirada3");
  Wait(0.5);
  Frames(1);
  ASSERT_EQ(SceneName(), "EscenaTiradaCartas");
  std::vector<std::string> spread{"Canvas/BarraSuperior/BotonAtras"};
  for (int i = 0; i < 10; ++i) spread.push_back("Canvas/Cuerpo/PanelBaraja/Carta" + std::to_string(i));
  ExpectInOrder(spread);
  EXPECT_EQ(Focus::Current(), nullptr) << "a new screen starts without focus";
  Back();
  Wait(3);
  ASSERT_EQ(SceneName(), "MenuInicio");
  PressByKeyboard("Canvas/BotonOpciones");
  Wait(0.5);
  Frames(1);
  ASSERT_EQ(SceneName(), "EscenaOpciones");
  ExpectInOrder({"Canvas/BarraSuperior/BotonAtras", "Canvas/Cuerpo/BotonEs", "Canvas/Cuerpo/BotonEn",
                 "Canvas/Cuerpo/BotonFr", "Canvas/Cuerpo/BotonReducirMovimiento", "Canvas/Cuerpo/BotonTextoGrande"});
  PressByKeyboard("Canvas/Cuerpo/BotonEn");
  EXPECT_EQ(DatosGenerales::GetIdiomaSeleccionadoGuardado(), 1) << "Return pressed the English button";
  PressByKeyboard("Canvas/BarraSuperior/BotonAtras");
  Wait(0.5);
  Frames(1);
  PressByKeyboard("Canvas/BotonArcanos");
  Wait(0.5);
  Frames(1);
  ASSERT_EQ(SceneName(), "EscenaExplicacionArcanos");
  EXPECT_EQ(OrderPaths().front(), "Canvas/BarraSuperior/BotonAtras");
}

TEST_F(TecladoTest, AWholeReadingAndTheWayBackByKeyboardAlone) {
  LaunchToMenu();
  PressByKeyboard("Canvas/BotonBaraja78");
  Wait(0.5);
  Frames(1);
  PressByKeyboard("Canvas/Cuerpo/BotonTirada7");
  Wait(0.5);
  Frames(1);
  ASSERT_EQ(SceneName(), "EscenaTiradaCartas");
  // Tab to the first card, then Return and Tab by turns: a drawn card leaves the ring, and the
  // ring moves on to the next one.
  PressByKeyboard("Canvas/Cuerpo/PanelBaraja/Carta0");
  for (int i = 1; i < 7; ++i) {
    Key(Focus::Key::Next);
    ASSERT_EQ(Focus::Current()->Object().Path(), "Canvas/Cuerpo/PanelBaraja/Carta" + std::to_string(i));
    Key(Focus::Key::Activate);
  }
  for (int i = 0; i < 7; ++i) EXPECT_GE(DatosGenerales::array_indices_tirada[static_cast<std::size_t>(i)], 0) << i;
  Wait(2.5);
  EXPECT_TRUE(Object("Canvas/Cuerpo/PanelInterpretacion")->ActiveInHierarchy()) << "the interpretation shows";
  Back();  // Escape: the pause screen, then the main menu
  Wait(0.5);
  EXPECT_EQ(SceneName(), "EscenaIntermediaIntersticial");
  Wait(2.5);
  EXPECT_EQ(SceneName(), "MenuInicio");
}

// A second press of a card already drawn, by every way a card can be pressed, draws nothing: the
// 2-card spread ends with two cards on the table, each drawn once, the ones the reading records.
TEST_F(TecladoTest, ACardInFlightOrLandedIsNeverDrawnAgainWhateverPressesIt) {
  const struct {
    const char* name;
    std::function<void(Button&)> again;
  } cases[] = {
      {"Return again at once", [&](Button&) { Key(Focus::Key::Activate); }},
      {"Space again at once", [&](Button&) { Key(Focus::Key::Space); }},
      {"the read-aloud page's button pressed again", [&](Button& card) { card.Press(); }},
      {"pressed again once landed",
       [&](Button& card) {
         Wait(3);
         card.Press();
       }},
  };
  LaunchToMenu();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PressByKeyboard("Canvas/BotonBaraja22");
    Wait(0.5);
    Frames(1);
    PressByKeyboard("Canvas/Cuerpo/BotonTirada2");
    Wait(0.5);
    Frames(1);
    ASSERT_EQ(SceneName(), "EscenaTiradaCartas");
    auto* logic = Scenes::Find("Logica")->Get<LogicaEscenaTiradaCartas>();
    Button* first = Object("Canvas/Cuerpo/PanelBaraja/Carta0")->Get<Button>();
    PressByKeyboard("Canvas/Cuerpo/PanelBaraja/Carta0");
    c.again(*first);
    Frames(1);
    EXPECT_EQ(logic->CartasSeleccionadas().size(), 1u);
    EXPECT_EQ(DatosGenerales::array_indices_tirada[1], -1) << "no second position recorded";
    EXPECT_FALSE(logic->TiradaCompletada());
    Key(Focus::Key::Next);
    ASSERT_EQ(Focus::Current()->Object().Path(), "Canvas/Cuerpo/PanelBaraja/Carta1")
        << "the ring moves on to a face-down card";
    Key(Focus::Key::Activate);
    ASSERT_TRUE(logic->TiradaCompletada());
    // Two cards fly, one to each slot, with the indices the reading holds.
    std::vector<int> flying;
    Scenes::ForEachObject([&](SceneObject& o) {
      if (auto* e = o.Get<EfectoCarta>(); e && e->Enabled()) flying.push_back(e->IndiceCarta());
    });
    std::vector<int> recorded{DatosGenerales::array_indices_tirada[0], DatosGenerales::array_indices_tirada[1]};
    std::sort(flying.begin(), flying.end());
    std::sort(recorded.begin(), recorded.end());
    EXPECT_EQ(flying, recorded);
    EXPECT_NE(DatosGenerales::array_indices_tirada[0], DatosGenerales::array_indices_tirada[1]);
    Back();
    Wait(3);
    ASSERT_EQ(SceneName(), "MenuInicio");
  }
}

// The About screen: from the options screen by keys, or by F1 from any screen but the start-up one;
// back where it came from; its text whole in every language, its long text scrolled by keys.
TEST_F(TecladoTest, AboutOpensFromTheOptionsOrByF1AndReturnsWhereItCameFrom) {
  Input::SetHelpHandler(&LogicaEscenaAcercaDe::PedirAyuda);
  LogicaEscenaAcercaDe::carpeta_ajustes = "/config/of/this/test";
  Launch();
  Input::QueueHelp();
  Frames(1);
  Wait(2.5);
  EXPECT_EQ(SceneName(), "MenuInicio") << "F1 on the start-up screen leaves its timed move alone";

  Input::QueueHelp();
  Frames(1);
  Wait(0.5);
  ASSERT_EQ(SceneName(), "EscenaAcercaDe");
  const std::string text = TextAt("Canvas/Cuerpo/Panel/Vista/Contenido/Texto");
  EXPECT_NE(text.find("/config/of/this/test"), std::string::npos) << text;
  EXPECT_NE(text.find(DiarioLecturas::Carpeta().string()), std::string::npos) << "the journal's folder";
  for (std::int32_t idioma = 0; idioma < 3; ++idioma) {
    TextoAplicacion::EstablecerIdioma(idioma);
    const std::string composed = LogicaEscenaAcercaDe::Componer();
    EXPECT_EQ(composed.find('{'), std::string::npos) << "a placeholder left in language " << idioma;
  }
  TextoAplicacion::EstablecerIdioma(0);
  auto* vista = Object("Canvas/Cuerpo/Panel/Vista")->Get<ScrollView>();
  ASSERT_GT(vista->MaxOffset(), 0) << "long enough to scroll";
  Key(Focus::Key::End);
  EXPECT_EQ(vista->Offset(), vista->MaxOffset());
  Key(Focus::Key::Home);
  EXPECT_EQ(vista->Offset(), 0);
  Back();
  Wait(0.5);
  EXPECT_EQ(SceneName(), "MenuInicio") << "back to where F1 was pressed";

  PressByKeyboard("Canvas/BotonOpciones");
  Wait(0.5);
  Frames(1);
  ASSERT_EQ(SceneName(), "EscenaOpciones");
  PressByKeyboard("Canvas/BarraSuperior/BotonAcercaDe");
  Wait(0.5);
  Frames(1);
  ASSERT_EQ(SceneName(), "EscenaAcercaDe");
  PressByKeyboard("Canvas/BarraSuperior/BotonAtras");
  Wait(0.5);
  Frames(1);
  EXPECT_EQ(SceneName(), "EscenaOpciones");
  ASSERT_TRUE(Focus::Current());
  EXPECT_EQ(Focus::Current()->Object().Path(), "Canvas/BarraSuperior/BotonAcercaDe")
      << "a screen opened again gets back its focus";
  Input::SetHelpHandler(nullptr);
}
