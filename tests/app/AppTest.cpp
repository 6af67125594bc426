/*
 * Drives the app in process for the tests. SetUp registers components and scenes, opens a journal
 * in a temporary folder and puts the shared static state back to known values, since the tests of
 * one process would otherwise inherit it from each other. The helpers then find objects by path,
 * queue input and run frames, so a test acts first and reads the screen after the frames have run.
 */
#include "AppTest.h"

#include "App.h"
#include "Scripts/CartasTarot.h"
#include "Scripts/DatosGenerales.h"
#include "Scripts/Diario/DiarioLecturas.h"
#include "Scripts/Diario/RelojPared.h"
#include "Scripts/Herramientas.h"
#include "Scripts/Textos/TextoAplicacion.h"
#include "Scripts/Textos/Traducciones/ArchivoTextosCartas.h"
#include "engine/core/Device.h"
#include "engine/core/SafeJson.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/platform/posix/PosixFileStore.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Motion.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

using namespace engine;

namespace {
PosixFileStore gDisk;
}

void AppTest::SetUp() {
  EngineTest::SetUp();
  app::RegisterComponents();
  const std::string assets = testing_support::AssetsDir();
  ASSERT_FALSE(assets.empty()) << "TAROT_ASSETS is not set";
  ArchivoTextosCartas::directorio_assets = assets;
  // Every screen of the scene list, in its order, as the host registers them.
  std::string error;
  auto lista = ParseJsonGuarded(gDisk.Read(assets + "/scenes/scenes.json", &error).value_or(""), 64 * 1024, 4, &error);
  ASSERT_TRUE(lista && lista->contains("scenes")) << error;
  for (const auto& nombre : (*lista)["scenes"]) {
    const std::string name = nombre.get<std::string>();
    std::string file = assets + "/scenes/" + name + ".json";
    // The paths are captured by copy because they are locals that the stored builder can outlive.
    AddScene(name, [file, assets](Scene& s) { SceneLoader::BuildFromFile(s, gDisk, file, assets); });
  }
  // A journal of its own for every test, never the user's.
  char pattern[] = "/tmp/tarot-app-test-XXXXXX";
  // mkdtemp writes the folder's final name over the X's, hence a writable array and not a string
  // literal.
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  carpeta_datos_ = pattern;
  DiarioLecturas::Abrir(carpeta_datos_);
  DiarioLecturas::entrada_abierta = 0;
  RelojPared::fuente = nullptr;
  DatosGenerales::tipo_tirada = TipoTirada::tirada_normal;
  DatosGenerales::tipo_baraja = TipoBaraja::baraja_22_cartas;
  DatosGenerales::numero_cartas_tirada = NumeroCartasTirada::dos;
  DatosGenerales::ResetearSeleccionCartas();
  Herramientas::cargando_escena = false;
  TextoAplicacion::EstablecerIdioma(0);
  CartasTarot::baraja.reset();
  Device::OverrideLanguage("es_ES");
  Motion::SetReduced(false);
  Motion::SetPlatformPrefersReduced(false);
}

// GoogleTest runs this even when an assertion stopped SetUp early, so the folder name may still be
// empty. The journal is closed before its folder is deleted, and the error code keeps a failed
// deletion from throwing.
void AppTest::TearDown() {
  Device::OverrideLanguage("");
  DiarioLecturas::Cerrar();
  RelojPared::fuente = nullptr;
  std::error_code ec;
  if (!carpeta_datos_.empty()) std::filesystem::remove_all(carpeta_datos_, ec);
  EngineTest::TearDown();
}

void AppTest::Launch() { Load("Presentacion"); }

SceneObject* AppTest::Object(const std::string& path) const { return FindObjectByPath(path); }

// A failed assertion here leaves Tap alone; the calling test goes on. The object needs a
// LayoutRect, whose centre is pressed and released within one frame: x 100 and width 40 give 120.
void AppTest::Tap(const std::string& path) {
  SceneObject* o = Object(path);
  ASSERT_TRUE(o && o->ActiveInHierarchy()) << "no active object at " << path << " in " << SceneName();
  RectF r = o->Get<LayoutRect>()->WorldRect();
  Vec2 p{r.x + r.w / 2, r.y + r.h / 2};
  Input::QueuePointerDown(p);
  Input::QueuePointerUp(p);
  Frames(1);
}

// Time is counted at 60 frames a second and rounded up: 0.5 s is 30 frames, 0.51 s is 31. Taking
// off 1e-9 stops a product that lands a hair above a whole number from adding a frame.
void AppTest::Wait(double seconds) { Frames(static_cast<int>(std::ceil(seconds * 60 - 1e-9))); }

void AppTest::Back() {
  Input::QueueBack();
  Frames(1);
}

std::string AppTest::SceneName() const { return Scenes::Active() ? Scenes::Active()->Name() : ""; }

Label* AppTest::LabelAt(const std::string& path) const {
  SceneObject* o = Object(path);
  return o ? o->Get<Label>() : nullptr;
}

// A missing label gives a text holding its path, so a failed comparison says where it looked.
std::string AppTest::TextAt(const std::string& path) const {
  Label* l = LabelAt(path);
  return l ? l->Text() : "<no label at " + path + ">";
}

void AppTest::LaunchToMenu() {
  Launch();
  Wait(2.05);
  ASSERT_EQ(SceneName(), "MenuInicio");
  Frames(1);
}

// Counts whatever the audio log holds, without looking at what was played.
int AppTest::Clicks() const { return static_cast<int>(audio_.Log().size()); }

void AppTest::ReadSpread(int deck, int spread) {
  ASSERT_EQ(SceneName(), "MenuInicio");
  Tap(deck == 0 ? "Canvas/BotonBaraja22" : "Canvas/BotonBaraja78");
  Wait(0.5);
  ASSERT_EQ(SceneName(), "MenuTiradas");
  // Indexed by spread without a check, so the order must stay that of the menu and spread must be
  // 0 to 5.
  const char* buttons[] = {"Canvas/Cuerpo/BotonTirada2",         "Canvas/Cuerpo/BotonTirada3",
                           "Canvas/Cuerpo/BotonTirada7",         "Canvas/Cuerpo/BotonTiradaRelacion3",
                           "Canvas/Cuerpo/BotonTiradaRelacion7", "Canvas/Cuerpo/BotonTiradaCruzCelta"};
  Frames(1);
  Tap(buttons[spread]);
  Wait(0.5);
  ASSERT_EQ(SceneName(), "EscenaTiradaCartas");
  Frames(1);
  // Read after the spread is chosen, because the number of cards depends on it; a count of 3 taps
  // Carta0 to Carta2.
  int count = DatosGenerales::GetNumeroCartasTirada();
  for (int i = 0; i < count; ++i) Tap("Canvas/Cuerpo/PanelBaraja/Carta" + std::to_string(i));
}
