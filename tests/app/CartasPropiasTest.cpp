// A reading from one's own deck: its cards picked in the gallery compose, byte for byte, what a
// drawn reading of the same cards composes; it is kept marked as entered by hand, and its page,
// its journal row and a restart keep the mark. Leaving the gallery before the end deals nothing.
#include "AppTest.h"

#include "Scripts/CartasInvertidas.h"
#include "Scripts/CartasPropias.h"
#include "Scripts/CartasTarot.h"
#include "Scripts/DatosGenerales.h"
#include "Scripts/Diario/DiarioLecturas.h"
#include "Scripts/LogicaEscenas/LogicaEscenaGaleria.h"
#include "Scripts/PreguntaTirada.h"
#include "Scripts/Textos/TextoAplicacion.h"
#include "Scripts/Textos/TextosPropios.h"
#include "Scripts/Textos/Traducciones/ArchivoTextosCartas.h"
#include "Scripts/Textos/Traducciones/TextoCartasEN.h"
#include "Scripts/Textos/Traducciones/TextoCartasFR.h"
#include "Scripts/Tiradas.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"

#include <vector>

using namespace engine;

namespace {
const char* kTexto = "Canvas/Cuerpo/PanelInterpretacion/Vista/Contenido/TextoInterpretacion";
const char* kIndicacion = "Canvas/Cuerpo/EleccionPropia/Indicacion";

class CartasPropiasTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    CartasPropias::Reiniciar();
    // The start-up screen reads the device language's card texts only; these cases read all three.
    ArchivoTextosCartas::EscribirCatalogo(TextoCartasEN::kArchivo, TextoCartasEN::TextosCartas,
                                          TextoCartasEN::TextosCartasRelacion);
    ArchivoTextosCartas::EscribirCatalogo(TextoCartasFR::kArchivo, TextoCartasFR::TextosCartas,
                                          TextoCartasFR::TextosCartasRelacion);
  }
  void TearDown() override {
    CartasInvertidas::Activar(false);
    AppTest::TearDown();
  }
  // From the main menu to the spread screen of `spread` with `deck`.
  void ToSpread(const char* deck, const std::string& spread) {
    Scenes::LoadImmediately("MenuInicio");
    Frames(1);
    Tap(deck);
    Wait(0.5);
    Frames(1);
    Tap("Canvas/Cuerpo/" + spread);
    Wait(0.5);
    Frames(1);
    ASSERT_EQ(SceneName(), "EscenaTiradaCartas");
  }
  void ToGallery() {
    Tap("Canvas/Cuerpo/BotonCartasPropias");
    Wait(0.5);
    Frames(1);
    ASSERT_EQ(SceneName(), "EscenaGaleria");
  }
  // A card of the gallery, as its cell's button calls it (most cells are scrolled out of sight).
  void Pick(int card) { Scenes::Find("Logica")->Get<LogicaEscenaGaleria>()->BotonCarta(card); }
};
}  // namespace

TEST_F(CartasPropiasTest, CardsPickedByHandComposeAsTheSameCardsDrawnAndAreKeptWithTheirMark) {
  struct Caso {
    const char* what;
    int idioma;
    const char* deck;
    std::string spread;
    bool reversed;
    std::string question;
  };
  const Caso casos[] = {
      {"three cards, the 22-card deck, Spanish", 0, "Canvas/BotonBaraja22", "BotonTirada3", false, ""},
      {"the 7-card relationship spread with a question, French", 2, "Canvas/BotonBaraja78", "BotonTiradaRelacion7",
       false, "Et lui, que pense-t-il\u202F?"},
      {"the Celtic Cross with reversed cards, English", 1, "Canvas/BotonBaraja78", "BotonTiradaCruzCelta", true,
       "Where next?"},
  };
  LaunchToMenu();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.what);
    TextoAplicacion::EstablecerIdioma(c.idioma);
    DatosGenerales::SetIdiomaSeleccionadoGuardado(c.idioma);
    CartasTarot::EstablecerTextosCartas(c.idioma);
    CartasInvertidas::Activar(c.reversed);
    // Drawn, as ever.
    Random::Seed(31);
    ToSpread(c.deck, c.spread);
    const int n = DatosGenerales::GetNumeroCartasTirada();
    for (int i = 0; i < n; ++i) Tap("Canvas/Cuerpo/PanelBaraja/Carta" + std::to_string(i));
    Wait(3);
    const std::string dibujada = LabelAt(kTexto)->Text();
    ASSERT_EQ(dibujada.find("</color>\n\n\n\n"), std::string::npos) << "every card's text is there";
    const std::vector<int> cartas(DatosGenerales::array_indices_tirada.begin(),
                                  DatosGenerales::array_indices_tirada.begin() + n);
    const CartasInvertidas::Orientaciones invertidas = CartasInvertidas::actuales;
    ASSERT_FALSE(DiarioLecturas::Diario().Newest(0, 1).at(0).byHand);

    // The same cards by hand, after a question; a card picked twice is refused and says so.
    ToSpread(c.deck, c.spread);
    if (!c.question.empty()) {
      Tap("Canvas/Cuerpo/Pregunta");
      TextField::Type(c.question);
      TextField::EndEditing();
    }
    ToGallery();
    ASSERT_TRUE(Object("Canvas/Cuerpo/EleccionPropia")->ActiveInHierarchy());
    EXPECT_EQ(Object("Canvas/Cuerpo/EleccionPropia/BotonInvertida")->ActiveSelf(), c.reversed)
        << "the orientation is offered only with reversed cards on";
    for (int k = 0; k < n; ++k) {
      const auto ku = static_cast<std::size_t>(k);
      // Which position is picked next, by its number and its title.
      const std::string indicacion = TextAt(kIndicacion);
      EXPECT_NE(indicacion.find(" " + std::to_string(k + 1) + " "), std::string::npos) << indicacion;
      EXPECT_NE(indicacion.find(Tiradas::Actual().titulos[ku].Actual()), std::string::npos) << indicacion;
      if (invertidas[ku]) Tap("Canvas/Cuerpo/EleccionPropia/BotonInvertida");
      if (k == 1) {
        Pick(cartas[0]);
        EXPECT_NE(TextAt(kIndicacion).find(TextosPropios::Texto("cartas_propias_repetida")), std::string::npos);
        EXPECT_EQ(CartasPropias::Posicion(), 1);
      }
      Pick(cartas[ku]);
    }
    Wait(0.5);
    ASSERT_EQ(SceneName(), "EscenaTiradaCartas");
    Wait(0.3 * n + 3);
    const std::string propia = LabelAt(kTexto)->Text();
    EXPECT_EQ(propia, PreguntaTirada::Bloque(c.question) + dibujada);
    EXPECT_FALSE(Object("Canvas/Cuerpo/Pregunta")->ActiveSelf()) << "closed by the first card";
    EXPECT_FALSE(Object("Canvas/Cuerpo/BotonCartasPropias")->ActiveSelf()) << "closed with the question";
    EXPECT_EQ(TextAt("Canvas/Cuerpo/Pista"), "") << "no card left to choose";
    for (int k = 0; k < n; ++k)
      EXPECT_EQ(DatosGenerales::array_indices_tirada[static_cast<std::size_t>(k)], cartas[static_cast<std::size_t>(k)]);

    // Kept with its mark, which a restart keeps; its page reads the same and its title says so.
    DiarioLecturas::Cerrar();
    DiarioLecturas::Abrir(carpeta_datos_);
    const auto e = DiarioLecturas::Diario().Newest(0, 1).at(0);
    EXPECT_TRUE(e.byHand);
    EXPECT_EQ(e.cards, cartas);
    EXPECT_EQ(e.question, c.question);
    const std::string marca(TextosPropios::Texto("marca_a_mano"));
    DiarioLecturas::entrada_abierta = e.id;
    Scenes::LoadImmediately("EscenaLecturaGuardada");
    Frames(2);
    EXPECT_EQ(LabelAt(kTexto)->Text(), propia);
    EXPECT_NE(TextAt("Canvas/BarraSuperior/Titulo").find(" · " + marca), std::string::npos)
        << TextAt("Canvas/BarraSuperior/Titulo");
    Scenes::LoadImmediately("EscenaDiario");
    Frames(2);
    EXPECT_NE(TextAt("Canvas/Cuerpo/Panel/Vista/Contenido/Fila0/Titulo").find(marca), std::string::npos);
    EXPECT_EQ(TextAt("Canvas/Cuerpo/Panel/Vista/Contenido/Fila1/Titulo").find(marca), std::string::npos)
        << "the drawn reading has no mark";
  }
}

TEST_F(CartasPropiasTest, LeavingTheGalleryBeforeTheLastCardDealsNothingAndKeepsTheQuestion) {
  LaunchToMenu();
  ToSpread("Canvas/BotonBaraja22", "BotonTirada2");
  Tap("Canvas/Cuerpo/Pregunta");
  TextField::Type("¿Y mañana?");
  TextField::EndEditing();
  ToGallery();
  Tap("Canvas/Cuerpo/Rejilla/Contenido/Carta1");  // a real tap on a cell in sight
  EXPECT_EQ(CartasPropias::Posicion(), 1);
  EXPECT_FALSE(Object("Canvas/Detalle")->ActiveSelf()) << "picking shows no card large";
  Back();
  Wait(0.5);
  Frames(1);
  ASSERT_EQ(SceneName(), "EscenaTiradaCartas");
  EXPECT_EQ(PreguntaTirada::Actual(), "¿Y mañana?");
  EXPECT_FALSE(CartasPropias::Eligiendo());
  // Nothing dealt: the screen waits for taps, and what is drawn now is no reading by hand.
  Wait(1);
  EXPECT_EQ(DatosGenerales::array_indices_tirada[0], -1);
  Tap("Canvas/Cuerpo/PanelBaraja/Carta0");
  Tap("Canvas/Cuerpo/PanelBaraja/Carta1");
  Wait(1);
  const auto e = DiarioLecturas::Diario().Newest(0, 1).at(0);
  EXPECT_FALSE(e.byHand);
  EXPECT_EQ(e.question, "¿Y mañana?");

  // The gallery opened as ever shows no picking bar, and a card shows large.
  Scenes::LoadImmediately("EscenaGaleria");
  Frames(1);
  EXPECT_FALSE(Object("Canvas/Cuerpo/EleccionPropia")->ActiveInHierarchy());
  Pick(3);
  EXPECT_TRUE(Object("Canvas/Detalle")->ActiveSelf());
}
