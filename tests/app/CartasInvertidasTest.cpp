#include "AppTest.h"

#include "Scripts/CartasInvertidas.h"
#include "Scripts/CartasTarot.h"
#include "Scripts/DatosGenerales.h"
#include "Scripts/Diario/DiarioLecturas.h"
#include "Scripts/LogicaEscenas/LogicaEscenaTiradaCartas.h"
#include "Scripts/Textos/TextoAplicacion.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRect.h"

using namespace engine;

namespace {
const char* kTexto = "Canvas/Cuerpo/PanelInterpretacion/Vista/Contenido/TextoInterpretacion";

// Reversed texts of our own for the test, told apart from the shipped ones.
ContenidoCartas Fixture() {
  ContenidoCartas c;
  for (std::size_t i = 0; i < 78; ++i) {
    c.generales[i] = "Reversed general text of card " + std::to_string(i) + ".";
    c.relaciones[i] = "Reversed love text of card " + std::to_string(i) + ".";
  }
  return c;
}

// A point of a card's upper end, inside its own rect and above the middle, where a card laid across
// it at its centre (a turned card of the same size) does not reach.
Vec2 PuntaVisible(const std::string& camino) {
  const RectF r = Scenes::Active()->FindPath(camino)->Get<LayoutRect>()->WorldRect();
  return {r.x + r.w / 2, r.y + (r.h - r.w) / 4};
}

void TapAt(Vec2 p) {
  Input::QueuePointerDown(p);
  Input::QueuePointerUp(p);
}

struct Reparto {
  std::vector<int> cartas;
  std::vector<bool> invertidas;
  std::string texto;
};

}  // namespace

// With the option on, a seed deals the same cards and the same orientations every time; a reversed
// card lands upside down, its heading says so and its reversed text speaks; the journal keeps the
// orientations and the reopened reading reads exactly as the fresh one.
TEST_F(AppTest, ReversedCardsDealAlikeForASeedLandUpsideDownSpeakReversedAndReopenAlike) {
  CartasInvertidas::UsarTextos(1, Fixture());
  CartasInvertidas::Activar(true);
  LaunchToMenu();
  TextoAplicacion::EstablecerIdioma(1);
  DatosGenerales::SetIdiomaSeleccionadoGuardado(1);
  auto leer = [&](std::uint64_t semilla) {
    Random::Seed(semilla);
    Tap("Canvas/BotonBaraja78");
    Wait(0.5);
    Frames(1);
    Tap("Canvas/Cuerpo/BotonTiradaCruzCelta");
    Wait(0.5);
    Frames(1);
    for (int i = 0; i < 10; ++i) Tap("Canvas/Cuerpo/PanelBaraja/Carta" + std::to_string(i));
    Wait(3);
    Reparto r;
    for (int k = 0; k < 10; ++k) {
      r.cartas.push_back(DatosGenerales::array_indices_tirada[static_cast<std::size_t>(k)]);
      r.invertidas.push_back(CartasInvertidas::actuales[static_cast<std::size_t>(k)]);
    }
    r.texto = LabelAt(kTexto)->Text();
    return r;
  };
  const Reparto a = leer(77);
  auto* logica = Scenes::Find("Logica")->Get<LogicaEscenaTiradaCartas>();
  int invertidas = 0;
  for (int k = 0; k < 10; ++k) {
    const auto ku = static_cast<std::size_t>(k);
    const auto& carta = (*CartasTarot::baraja)[static_cast<std::size_t>(a.cartas[ku])];
    const int giro_hueco = logica->array_objetivos[ku]->Object().Get<Image>()->QuarterTurns();
    EXPECT_EQ(Object("Canvas/Cuerpo/PanelTirada/Carta" + std::to_string(k))->Get<Image>()->QuarterTurns(),
              (giro_hueco + (a.invertidas[ku] ? 2 : 0)) % 4)
        << "card " << k;
    const std::string reversa = "Reversed general text of card " + std::to_string(a.cartas[ku]) + ".";
    EXPECT_EQ(a.texto.find(reversa) != std::string::npos, a.invertidas[ku]) << "card " << k;
    EXPECT_EQ(a.texto.find(carta.GetNombre() + " (reversed)</color>") != std::string::npos, a.invertidas[ku]);
    EXPECT_EQ(a.texto.find(carta.GetTextoCarta()) == std::string::npos, a.invertidas[ku]) << "card " << k;
    invertidas += a.invertidas[ku] ? 1 : 0;
  }
  // On the spread screen too: the present card's end opens the present card, the middle the crossing one.
  const std::string nombre = "Canvas/VistaCercana/Cuerpo/Nombre";
  auto nombre_en = [&](int k) {
    const auto ku = static_cast<std::size_t>(k);
    const std::string n = (*CartasTarot::baraja)[static_cast<std::size_t>(a.cartas[ku])].GetNombre();
    return a.invertidas[ku] ? CartasInvertidas::Encabezado(n) : n;
  };
  TapAt(PuntaVisible("Canvas/Cuerpo/PanelTirada/Carta0"));
  Frames(1);
  EXPECT_EQ(LabelAt(nombre)->Text(), nombre_en(0));
  Back();
  Frames(1);
  Tap("Canvas/Cuerpo/PanelTirada/Carta0");
  EXPECT_EQ(LabelAt(nombre)->Text(), nombre_en(1));
  Back();
  Frames(1);
  EXPECT_GT(invertidas, 0) << "this seed reverses some card";
  EXPECT_LT(invertidas, 10) << "and leaves some upright";

  auto guardada = DiarioLecturas::Diario().Newest(0, 1).at(0);
  DiarioLecturas::entrada_abierta = guardada.id;
  Scenes::LoadImmediately("EscenaLecturaGuardada");
  Frames(2);
  EXPECT_EQ(LabelAt(kTexto)->Text(), a.texto);
  for (int k = 0; k < 10; ++k)
    EXPECT_EQ(Object("Canvas/Cuerpo/PanelTirada/Tirada10/Cara" + std::to_string(k))->Get<Image>()->QuarterTurns(),
              ((k == 1 ? 1 : 0) + (a.invertidas[static_cast<std::size_t>(k)] ? 2 : 0)) % 4)
        << "face " << k;

  // The closer look shows each card as it lies. The present card, position 0, is reached by its ends,
  // where the crossing card laid over it leaves it uncovered.
  for (int k = 0; k < 10; ++k) {
    const auto ku = static_cast<std::size_t>(k);
    const std::string cara = "Canvas/Cuerpo/PanelTirada/Tirada10/Cara" + std::to_string(k);
    if (k == 0)
      TapAt(PuntaVisible(cara));
    else
      Tap(cara);
    Frames(1);
    const auto& carta = (*CartasTarot::baraja)[static_cast<std::size_t>(a.cartas[ku])];
    EXPECT_EQ(Object("Canvas/VistaCercana/Cuerpo/Cara")->Get<Image>()->QuarterTurns(), a.invertidas[ku] ? 2 : 0) << k;
    EXPECT_EQ(LabelAt("Canvas/VistaCercana/Cuerpo/Nombre")->Text(),
              a.invertidas[ku] ? carta.GetNombre() + " (reversed)" : carta.GetNombre())
        << k;
    Back();
    Frames(1);
  }

  Scenes::LoadImmediately("MenuInicio");
  Frames(1);
  const Reparto b = leer(77);
  EXPECT_EQ(b.cartas, a.cartas);
  EXPECT_EQ(b.invertidas, a.invertidas);
  CartasInvertidas::Activar(false);
}

// The options screen's switch: off on a first start, a tap turns it on, shows it and saves it, the
// next screen shows the saved choice, and the next spread deals by it; a second tap turns it off.
TEST_F(AppTest, TheReversedCardsSwitchIsOffAtFirstSavedAtOnceAndDealsTheNextSpread) {
  const std::string fila = "Canvas/Cuerpo/BotonCartasInvertidas";
  const std::string marca = fila + "/Interruptor/Marca";
  auto abrir_opciones = [&] {
    Scenes::LoadImmediately("MenuInicio");
    Frames(1);
    Tap("Canvas/BotonOpciones");
    Wait(0.5);
    Frames(1);
    ASSERT_EQ(SceneName(), "EscenaOpciones");
  };
  LaunchToMenu();
  abrir_opciones();
  EXPECT_FALSE(CartasInvertidas::Activadas());
  EXPECT_FALSE(Object(marca)->ActiveSelf());
  const int clics = Clicks();
  Tap(fila);
  EXPECT_EQ(Clicks(), clics + 1) << "the switch clicks like every button";
  EXPECT_EQ(SceneName(), "EscenaOpciones") << "the screen stays";
  EXPECT_TRUE(Object(marca)->ActiveSelf());
  EXPECT_EQ(Settings::GetInt(CartasInvertidas::kClave, 0), 1);

  abrir_opciones();
  EXPECT_TRUE(Object(marca)->ActiveSelf()) << "the screen shows the saved choice";

  // In a seeded 10-card reading some lie reversed once the switch is on, none when off.
  auto invertidas_de_una_lectura = [&] {
    Scenes::LoadImmediately("MenuInicio");
    Frames(1);
    Random::Seed(3);
    Tap("Canvas/BotonBaraja78");
    Wait(0.5);
    Frames(1);
    Tap("Canvas/Cuerpo/BotonTiradaCruzCelta");
    Wait(0.5);
    Frames(1);
    for (int i = 0; i < 10; ++i) Tap("Canvas/Cuerpo/PanelBaraja/Carta" + std::to_string(i));
    int n = 0;
    for (bool b : CartasInvertidas::actuales) n += b ? 1 : 0;
    return n;
  };
  EXPECT_GT(invertidas_de_una_lectura(), 0);
  abrir_opciones();
  Tap(fila);
  EXPECT_FALSE(Object(marca)->ActiveSelf());
  EXPECT_EQ(Settings::GetInt(CartasInvertidas::kClave, 1), 0);
  EXPECT_EQ(invertidas_de_una_lectura(), 0);
}
