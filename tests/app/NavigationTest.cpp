/*
 * Tests how the app moves between screens, from taps and back keys down to direct calls on the
 * screens' logic components. A move plays the button sound, raises the static guard
 * Herramientas::cargando_escena, waits for the clip and then loads, so the tests let simulated
 * time pass before they look at the scene. The guard, the chosen deck and spread, the drawn cards
 * and the interface texts are static state that outlives a scene, which is why several loops reset
 * some of it by hand. Other tests cover the start-up language, the top bar titles, the start-up
 * option and the pictures prepared ahead of a move.
 */
#include "AppTest.h"

#include "Scripts/DatosGenerales.h"
#include "Scripts/Herramientas.h"
#include "Scripts/PantallaInicial.h"
#include "Scripts/Textos/TextoAplicacion.h"
#include "engine/core/Component.h"
#include "engine/core/Device.h"
#include "engine/core/Options.h"
#include "engine/core/Registry.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/ui/Drawing.h"
#include "engine/ui/Preparation.h"

#include <algorithm>
#include <set>

using namespace engine;

TEST_F(AppTest, EveryEdgeOfTheNavigationGraphWorksFromTapsAndTheBackKey) {
  LaunchToMenu();
  struct Edge {
    const char* tap;  // nullptr: the back key
    const char* to;
  };
  // A single walk: each step starts on the screen where the previous one ended, so the order can't
  // be changed freely.
  const Edge road[] = {
      {"Canvas/BotonArcanos", "EscenaExplicacionArcanos"},
      {"Canvas/BarraSuperior/BotonAtras", "MenuInicio"},
      {"Canvas/BotonOpciones", "EscenaOpciones"},
      {nullptr, "MenuInicio"},
      {"Canvas/BotonBaraja22", "MenuTiradas"},
      {"Canvas/BarraSuperior/BotonAtras", "MenuInicio"},
      {"Canvas/BotonBaraja78", "MenuTiradas"},
      {"Canvas/Cuerpo/BotonTirada3", "EscenaTiradaCartas"},
      {"Canvas/BarraSuperior/BotonAtras", "EscenaIntermediaIntersticial"},
  };
  float clip = 0;
  for (const Edge& e : road) {
    // Read again before each move; the value from the last step is used after the loop to work out
    // how long the pause screen has already run.
    clip = Herramientas::DuracionClip(Herramientas::BuscarSonidoBoton());
    int before = Clicks();
    if (e.tap)
      Tap(e.tap);
    else
      Back();
    // Both checks come before any time passes: the click is immediate while the scene is still the
    // old one.
    EXPECT_EQ(Clicks(), before + 1) << "the button sound plays first";
    EXPECT_NE(SceneName(), e.to) << "the move waits for the clip";
    Wait(0.45);
    ASSERT_EQ(SceneName(), e.to);
    Frames(1);
  }
  // The pause screen returns to the main menu after 2 seconds, without the guard; the loop's wait
  // above ran 0.45 s less the clip's length of them, and one frame.
  ASSERT_GT(clip, 0.0f);
  // With a 0.30 s clip the pause screen has already run 0.15 s, so this waits about 1.73 s and
  // stops 0.1 s short of the 2 seconds. The 0.2 s below then crosses the limit.
  Wait(2.0 - (0.45 - static_cast<double>(clip)) - 1.0 / 60 - 0.1);
  EXPECT_EQ(SceneName(), "EscenaIntermediaIntersticial");
  Wait(0.2);
  EXPECT_EQ(SceneName(), "MenuInicio");
  EXPECT_FALSE(Herramientas::cargando_escena);
}

TEST_F(AppTest, TwoQuickTapsPlayBothSoundsOpenOneScreenAndKeepTheSecondChoice) {
  LaunchToMenu();
  Tap("Canvas/BotonBaraja22");
  Tap("Canvas/BotonBaraja78");
  EXPECT_EQ(Clicks(), 2);
  // The choice is recorded at the tap, before any load, so the second tap wins even though a move
  // is already waiting.
  EXPECT_EQ(DatosGenerales::tipo_baraja, TipoBaraja::baraja_78_cartas);
  int loads = 0;
  auto token = std::make_shared<int>(0);
  // Connected while the first move still waits for its clip, so the count covers the loads of both
  // pairs of taps: 1 after the first, 2 after the second.
  Scenes::Loaded().Connect(token, [&](Scene&, LoadMode) { ++loads; });
  Wait(1.0);
  EXPECT_EQ(SceneName(), "MenuTiradas");
  EXPECT_EQ(loads, 1);
  // 2-card then 7-card within the clip: one spread screen, as a 7-card spread.
  Tap("Canvas/Cuerpo/BotonTirada2");
  Tap("Canvas/Cuerpo/BotonTirada7");
  Wait(1.0);
  EXPECT_EQ(SceneName(), "EscenaTiradaCartas");
  EXPECT_EQ(loads, 2);
  EXPECT_EQ(DatosGenerales::GetNumeroCartasTirada(), 7);
}

namespace {
// Gives the tests a component to own a load sequence. With onStart set it asks from OnStart, the
// earliest moment a new screen can make a request; otherwise the test starts the sequence itself.
struct Requester : Component {
  float delay = 0;
  std::string target;
  bool onStart = false;
  void OnStart() override {
    if (onStart) StartSequence(Herramientas::CargarEscena(target, delay));
  }
};
}  // namespace

TEST_F(AppTest, ZeroDelayLoadsOnTheNextFrameAndANewScreenAcceptsARequestOnItsFirstFrame) {
  Requester* r = nullptr;
  // The pointer is filled in when the scene is built, so Load must come before its first use. It
  // belongs to that scene and isn't used after the move to Dos.
  AddScene("Uno", [&](Scene& s) { r = s.CreateObject("r").Add<Requester>(); });
  AddScene("Dos", [&](Scene& s) {
    auto* q = s.CreateObject("q").Add<Requester>();
    q->onStart = true;
    q->target = "Uno";
  });
  Load("Uno");
  Frames(1);
  r->StartSequence(Herramientas::CargarEscena("Dos", 0));
  EXPECT_TRUE(Herramientas::cargando_escena);
  EXPECT_EQ(SceneName(), "Uno") << "not within the call";
  Frames(1);
  EXPECT_EQ(SceneName(), "Dos");
  EXPECT_FALSE(Herramientas::cargando_escena) << "released once the load is asked for";
  Frames(1);  // Dos starts and asks at once: accepted
  // The guard was down one frame ago, so finding it up shows that the request made in OnStart was
  // taken and not dropped.
  EXPECT_TRUE(Herramientas::cargando_escena);
  Frames(1);
  EXPECT_EQ(SceneName(), "Uno");
}

TEST_F(AppTest, AWaitingRequestWhoseComponentDiesReleasesTheGuard) {
  Requester* r = nullptr;
  AddScene("Uno", [&](Scene& s) { r = s.CreateObject("r").Add<Requester>(); });
  AddScene("Dos", [&](Scene& s) { s.CreateObject("x"); });
  Load("Uno");
  // The 5 second delay keeps the request waiting while its owner is destroyed.
  r->StartSequence(Herramientas::CargarEscena("Dos", 5));
  EXPECT_TRUE(Herramientas::cargando_escena);
  Scenes::Destroy(r->Object());
  Frames(1);
  EXPECT_FALSE(Herramientas::cargando_escena);
  // At 60 frames a second this is about 6.7 s, well past the 5 s delay, so a request that had
  // survived would have loaded by now.
  Frames(400);
  EXPECT_EQ(SceneName(), "Uno") << "the abandoned request never loads";
}

TEST_F(AppTest, BotonTiradaAndBotonBarajaTables) {
  struct Row {
    int arg;
    TipoTirada tipo;
    NumeroCartasTirada numero;
  };
  // The order matters: 7 and -1 leave the spread untouched, so they expect what row 4 set just
  // before them.
  const Row rows[] = {{0, TipoTirada::tirada_normal, NumeroCartasTirada::dos},
                      {1, TipoTirada::tirada_normal, NumeroCartasTirada::tres},
                      {2, TipoTirada::tirada_normal, NumeroCartasTirada::siete},
                      {3, TipoTirada::tirada_relacion, NumeroCartasTirada::tres},
                      {4, TipoTirada::tirada_relacion, NumeroCartasTirada::siete},
                      {7, TipoTirada::tirada_relacion, NumeroCartasTirada::siete},  // keeps the previous
                      {-1, TipoTirada::tirada_relacion, NumeroCartasTirada::siete}};
  LaunchToMenu();
  Tap("Canvas/BotonBaraja22");
  Wait(0.5);
  auto* menu = Scenes::Find("Logica")->GetByTypeName("LogicaEscenaMenuTiradas");
  ASSERT_NE(menu, nullptr);
  // Calls the registered operation directly, since values such as 7 and -1 are wanted besides
  // those the menu's buttons cover.
  const auto* op = &Registry::Find("LogicaEscenaMenuTiradas")->operations.at("BotonTirada");
  for (const Row& row : rows) {
    // No frame runs between rows, so the previous request would leave the guard up and the last
    // check would pass without proving anything.
    Herramientas::cargando_escena = false;
    op->call(*menu, row.arg);
    EXPECT_EQ(DatosGenerales::tipo_tirada, row.tipo) << row.arg;
    EXPECT_EQ(DatosGenerales::numero_cartas_tirada, row.numero) << row.arg;
    EXPECT_TRUE(Herramientas::cargando_escena) << "every value still opens the spread screen";
  }
  Herramientas::cargando_escena = false;
  // Deck: 0 is the 22-card deck, anything else the 78-card one.
  Scenes::LoadImmediately("MenuInicio");
  auto* main = Scenes::Find("Logica")->GetByTypeName("LogicaEscenaMenuPrincipal");
  const auto* deck = &Registry::Find("LogicaEscenaMenuPrincipal")->operations.at("BotonBaraja");
  for (auto [arg, expected] : {std::pair{0, TipoBaraja::baraja_22_cartas},
                               {1, TipoBaraja::baraja_78_cartas},
                               {5, TipoBaraja::baraja_78_cartas},
                               {-3, TipoBaraja::baraja_78_cartas}}) {
    // The guard isn't lowered between these calls: the deck has to be recorded whether or not a
    // move is already waiting.
    deck->call(*main, arg);
    EXPECT_EQ(DatosGenerales::tipo_baraja, expected) << arg;
  }
}

TEST_F(AppTest, StartUpLanguageRuleKeepsASavedChoice) {
  // A saved 0, 1 or 2 wins over the device. With nothing saved, a Spanish device gets Spanish and
  // nothing is written, while a French one gets English and 1 is stored. A saved value out of
  // range, such as 5 or -1, also becomes English and is stored as 1, even on a Spanish device.
  struct Row {
    const char* device;
    std::optional<int> saved;
    int interface;  // 0 es, 1 en, 2 fr
    std::optional<int> savedAfter;
  };
  const Row rows[] = {
      {"es_ES", std::nullopt, 0, std::nullopt},
      {"es_MX", 0, 0, 0},
      {"es_ES", 1, 1, 1},
      {"es_ES", 2, 2, 2},
      {"fr_FR", std::nullopt, 1, 1},
      {"fr_FR", 0, 0, 0},
      {"de_DE", 2, 2, 2},
      {"en_GB", 1, 1, 1},
      {"es_ES", 5, 1, 1},
      {"fr_FR", -1, 1, 1},
  };
  for (const Row& r : rows) {
    // Closed, emptied and reopened in this order so that no row sees the language an earlier one
    // stored.
    Settings::Close();
    files_.files.clear();
    Settings::Open(files_, "/mem/settings.json");
    if (r.saved) Settings::SetInt("Idioma", *r.saved);
    Device::OverrideLanguage(r.device);
    // The texts are static and survive a launch, so each row starts from Spanish and not from the
    // result of the row before.
    TextoAplicacion::EstablecerIdioma(0);
    Herramientas::cargando_escena = false;
    Launch();
    Frames(1);
    const char* expected[] = {"Tirada de 2 cartas", "2-card draw", "Tirage de 2 cartes"};
    EXPECT_EQ(TextoAplicacion::texto_boton_tirada_2_cartas, expected[r.interface]) << r.device;
    // Checks that the key exists apart from its value, because a stored 0 and no choice at all
    // both lead to Spanish on a Spanish device.
    EXPECT_EQ(Settings::Has("Idioma"), r.savedAfter.has_value()) << r.device;
    if (r.savedAfter) {
      EXPECT_EQ(Settings::GetInt("Idioma"), *r.savedAfter) << r.device;
    }
  }
}

TEST_F(AppTest, EstablecerIdiomaOutOfRangeLeavesAllStringsAsTheyWere) {
  TextoAplicacion::EstablecerIdioma(2);
  // Three strings joined as a sample of the French table; a switch that replaced some of them
  // before throwing would change the result.
  const std::string before = TextoAplicacion::explicacion_arcanos + TextoAplicacion::texto_boton_idioma_es +
                             TextoAplicacion::titulo_significado_7c_relacion_carta_6;
  for (int bad : {3, -1, 100}) {
    EXPECT_THROW(TextoAplicacion::EstablecerIdioma(bad), std::out_of_range);
    EXPECT_EQ(TextoAplicacion::explicacion_arcanos + TextoAplicacion::texto_boton_idioma_es +
                  TextoAplicacion::titulo_significado_7c_relacion_carta_6,
              before);
  }
  EXPECT_EQ(TextoAplicacion::texto_boton_idioma_es, "Espagnol");
  // A valid language still takes effect after the rejected ones.
  TextoAplicacion::EstablecerIdioma(1);
  EXPECT_EQ(TextoAplicacion::texto_boton_tirada_arcanos_mayores, "Draw with the Major Arcana\n(22 Cards)");
}

TEST_F(AppTest, TopBarTitleForEverySpreadAndLanguageAndHiddenElsewhere) {
  const char* titles[3][5] = {
      {"Tirada de 2 cartas", "Tirada de 3 cartas", "Tirada de 7 cartas", "Tirada de la relación 3 cartas",
       "Tirada de la relación 7 cartas"},
      {"2-card draw", "3-card draw", "7-card draw", "3-card relationship draw", "7-card relationship draw"},
      {"Tirage de 2 cartes", "Tirage de 3 cartes", "Tirage de 7 cartes", "Tirage relationnel de 3 cartes",
       "Tirage relationnel de 7 cartes"}};
  LaunchToMenu();
  for (int lang = 0; lang < 3; ++lang) {
    // Set before the screens load, so every title read below comes from a screen opened in this
    // language.
    TextoAplicacion::EstablecerIdioma(lang);
    for (int spread = 0; spread < 5; ++spread) {
      Scenes::LoadImmediately("MenuTiradas");
      EXPECT_FALSE(Object("Canvas/BarraSuperior/Titulo")->ActiveSelf()) << "no title on the spread menu";
      // The menu is loaded directly here, without a normal move, so the guard is lowered by hand
      // for the tap below to be accepted.
      Herramientas::cargando_escena = false;
      const char* buttons[] = {"Canvas/Cuerpo/BotonTirada2", "Canvas/Cuerpo/BotonTirada3", "Canvas/Cuerpo/BotonTirada7",
                               "Canvas/Cuerpo/BotonTiradaRelacion3", "Canvas/Cuerpo/BotonTiradaRelacion7"};
      Frames(1);
      Tap(buttons[spread]);
      Wait(0.5);
      ASSERT_EQ(SceneName(), "EscenaTiradaCartas");
      EXPECT_EQ(TextAt("Canvas/BarraSuperior/Titulo"), titles[lang][spread]);
    }
    Scenes::LoadImmediately("EscenaExplicacionArcanos");
    const char* about[] = {"Sobre los Arcanos", "About the Arcana", "À propos des Arcanes"};
    EXPECT_EQ(TextAt("Canvas/BarraSuperior/Titulo"), about[lang]);
    Scenes::LoadImmediately("EscenaOpciones");
    EXPECT_FALSE(Object("Canvas/BarraSuperior/Titulo")->ActiveSelf());
  }
}

TEST_F(AppTest, TheMainMenuClearsTheDrawnCardsWhicheverWayItIsReached) {
  LaunchToMenu();
  ReadSpread(1, 2);
  // A drawn card has an index of 0 or more, and -1 marks an empty place. Checking this first shows
  // that there was something to clear.
  for (int k = 0; k < 7; ++k) EXPECT_GE(DatosGenerales::array_indices_tirada[static_cast<std::size_t>(k)], 0);
  Wait(0.1);
  Tap("Canvas/BarraSuperior/BotonAtras");
  Wait(0.5);
  ASSERT_EQ(SceneName(), "EscenaIntermediaIntersticial");
  Wait(2.1);
  ASSERT_EQ(SceneName(), "MenuInicio");
  for (int v : DatosGenerales::array_indices_tirada) EXPECT_EQ(v, -1);
  // And from the spread menu's back button after a 2-card reading's state was set.
  DatosGenerales::array_indices_tirada = {5, 6, -1, -1, -1, -1, -1};
  // The cards were planted while the main menu was already open, so they can only be cleared by
  // leaving it and coming back.
  Tap("Canvas/BotonBaraja22");
  Wait(0.5);
  Tap("Canvas/BarraSuperior/BotonAtras");
  Wait(0.5);
  ASSERT_EQ(SceneName(), "MenuInicio");
  for (int v : DatosGenerales::array_indices_tirada) EXPECT_EQ(v, -1);
}

TEST_F(AppTest, BackKeyDoesNothingOnScreensWithoutTheBar) {
  LaunchToMenu();
  int before = Clicks();
  Back();
  Wait(1);
  EXPECT_EQ(SceneName(), "MenuInicio");
  // The scene alone wouldn't show a key press that played the sound and then led nowhere.
  EXPECT_EQ(Clicks(), before);
}

TEST_F(AppTest, AMoveGetsTheNextScreensPicturesReadyWhileItWaitsForTheClip) {
  LaunchToMenu();
  while (engine::Preparation::Pending()) engine::Preparation::Step(graphics_);
  // Emptied once the main menu's own queue has run dry, so what is recorded from here on was
  // queued by the tap.
  graphics_.prepared.clear();
  Tap("Canvas/BotonBaraja78");
  ASSERT_EQ(SceneName(), "MenuInicio");
  ASSERT_TRUE(engine::Preparation::Pending()) << "queued by the tap";
  while (engine::Preparation::Pending()) engine::Preparation::Step(graphics_);
  std::set<std::string> paths;
  for (const auto& p : graphics_.prepared) paths.insert(p.path);
  EXPECT_TRUE(paths.count("ui/topbar.png")) << "the spread menu's top bar, which the main menu does not show";
  EXPECT_TRUE(paths.count("ui/button.png"));
  Wait(0.5);
  EXPECT_EQ(SceneName(), "MenuTiradas");
}

// The faces a reading turns and those of its reopening are ready before they are drawn: each face
// drawn was prepared at the size it is drawn at (what the frame would otherwise decode and resample).
TEST_F(AppTest, EveryFaceTurnedOrReopenedWasPreparedAtTheSizeItIsDrawn) {
  LaunchToMenu();
  // Finishes the pending preparation, draws one frame and looks for each face among the prepared
  // pictures with exactly the same width and height. The card back is skipped. It returns the
  // number of faces drawn, so that a frame without faces can't pass unnoticed.
  auto faces_drawn_were_prepared = [&](const char* screen) {
    while (engine::Preparation::Pending()) engine::Preparation::Step(graphics_);
    graphics_.pictures.clear();
    engine::DrawEverything(graphics_, engine::Rgba{0, 0, 0, 255});
    int faces = 0;
    for (const auto& d : graphics_.pictures) {
      if (d.path.rfind("cards/", 0) != 0 || d.path == "cards/back.png") continue;
      ++faces;
      EXPECT_TRUE(
          std::any_of(graphics_.prepared.begin(), graphics_.prepared.end(),
                      [&](const auto& p) { return p.path == d.path && p.rect.w == d.rect.w && p.rect.h == d.rect.h; }))
          << screen << ": " << d.path << " at " << d.rect.w << "x" << d.rect.h;
    }
    return faces;
  };
  ReadSpread(1, 2);
  Wait(3);
  EXPECT_EQ(faces_drawn_were_prepared("the reading"), 7);
  engine::Scenes::LoadImmediately("MenuInicio");
  Frames(1);
  Tap("Canvas/BotonDiario");
  Wait(0.5);
  ASSERT_EQ(SceneName(), "EscenaDiario");
  Frames(1);
  // The reading prepared these same faces earlier; without this the reopened screen could pass on
  // those records.
  graphics_.prepared.clear();
  Tap("Canvas/Cuerpo/Panel/Vista/Contenido/Fila0");
  while (engine::Preparation::Pending()) engine::Preparation::Step(graphics_);
  Wait(0.5);
  ASSERT_EQ(SceneName(), "EscenaLecturaGuardada");
  Frames(1);
  EXPECT_EQ(faces_drawn_were_prepared("the reopened reading"), 7);
}

TEST_F(AppTest, TheStartUpScreenOpensTheScreenAskedForAndBackLeadsToTheMainMenu) {
  const std::pair<const char*, const char*> rows[] = {
      {nullptr, "MenuInicio"},
      {"menu", "MenuInicio"},
      {"card-of-the-day", "EscenaCartaDelDia"},
      {"journal", "EscenaDiario"},
  };
  // The row without an option has to come first, because an option set by a later row is never
  // removed.
  for (const auto& [open, scene] : rows) {
    if (open) engine::Options::Set("open", open);  // the first row runs without the option
    Herramientas::cargando_escena = false;
    Launch();
    Wait(3);
    EXPECT_EQ(SceneName(), scene) << (open ? open : "(none)");
    if (std::string(scene) != "MenuInicio") {
      Back();
      Wait(1);
      EXPECT_EQ(SceneName(), "MenuInicio") << open;
    }
  }
  const engine::OptionSpec option = PantallaInicial::Opcion();
  // Only exact names are accepted: a capital letter, a trailing space, a path or an empty value is
  // refused.
  for (const char* bad : {"", "Journal", "diario", "../journal", "journal "}) EXPECT_FALSE(option.accepts(bad)) << bad;
}
