// A journal row on a narrow phone: every card name whole (never split after its article), as many
// as the row's frame holds, the rest counted; and the "larger text" option reaches the journal's
// rows, the card of the day, a reopened reading and the gallery's closer look.
#include "AppTest.h"

#include "Scripts/CartasTarot.h"
#include "Scripts/Comodidad/PreferenciasComodidad.h"
#include "Scripts/Diario/DiarioLecturas.h"
#include "Scripts/Textos/Plural.h"
#include "Scripts/Textos/TextoAplicacion.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRect.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

using namespace engine;

namespace {
const char* kCartas = "Canvas/Cuerpo/Panel/Vista/Contenido/Fila0/Cartas";

std::string Entero(std::string n) {
  for (std::size_t i = n.find(' '); i != std::string::npos; i = n.find(' ', i)) n.replace(i, 1, "\u00a0");
  return n;
}

class FilasDiarioTest : public AppTest {
 protected:
  void OpenJournal() {
    ASSERT_EQ(SceneName(), "MenuInicio");
    Tap("Canvas/BotonDiario");
    Wait(0.5);
    Frames(1);
    ASSERT_EQ(SceneName(), "EscenaDiario");
  }
  // How many of `cartas` the row shows, after checking that the text is those names whole, in
  // order, then the count of the others in `idioma`, and that it fits its frame.
  std::size_t NombresMostrados(const std::vector<int>& cartas, int idioma) {
    Label* l = LabelAt(kCartas);
    const std::string texto = l->Text();
    std::string hecho;
    std::size_t k = 0;
    while (k < cartas.size()) {
      const std::string siguiente =
          (k ? " · " : "") + Entero((*CartasTarot::baraja)[static_cast<std::size_t>(cartas[k])].GetNombre());
      if (texto.compare(hecho.size(), siguiente.size(), siguiente) != 0) break;
      hecho += siguiente;
      ++k;
    }
    EXPECT_GE(k, 1u) << texto;
    const std::string resto =
        k < cartas.size()
            ? " · " + Plural::Texto("diario_mas_cartas", static_cast<std::int64_t>(cartas.size() - k), idioma)
            : "";
    EXPECT_EQ(texto, hecho + resto) << "whole names, then the count of the rest";
    EXPECT_LE(l->PreferredHeight(), l->GetComponent<LayoutRect>()->Size().y) << texto;
    return k;
  }
};
}  // namespace

TEST_F(FilasDiarioTest, ASevenCardRowShowsWholeNamesThatFitAndCountsTheRestInEachLanguage) {
  Canvas::SetScreen(390, 844);
  // The seven longest names of the deck (knights and queens), the hardest row to fit.
  LaunchToMenu();
  std::vector<int> cartas(78);
  std::iota(cartas.begin(), cartas.end(), 0);
  std::stable_sort(cartas.begin(), cartas.end(), [](int a, int b) {
    return (*CartasTarot::baraja)[static_cast<std::size_t>(a)].GetNombre().size() >
           (*CartasTarot::baraja)[static_cast<std::size_t>(b)].GetNombre().size();
  });
  cartas.resize(7);
  journal::Entry e;
  e.when = 1'800'000'000;
  e.deck = 1;
  e.spread = 2;  // seven cards
  e.cards = cartas;
  ASSERT_TRUE(DiarioLecturas::Diario().Add(e, nullptr));
  for (int idioma = 0; idioma < 3; ++idioma) {
    SCOPED_TRACE(idioma);
    TextoAplicacion::EstablecerIdioma(idioma);
    CartasTarot::EstablecerTextosCartas(idioma);
    OpenJournal();
    EXPECT_LT(NombresMostrados(cartas, idioma), cartas.size()) << "seven long names do not fit a narrow phone's row";
    Back();
    Wait(0.5);
    Frames(1);
  }
}

TEST_F(FilasDiarioTest, LargerTextReachesTheJournalTheCardOfTheDayAReopenedReadingAndTheGallery) {
  const char* fila = "Canvas/Cuerpo/Panel/Vista/Contenido/Fila1";  // the reading; the card of the day is newer
  const struct {
    std::vector<std::string> pasos;
    std::string etiqueta;
  } casos[] = {
      {{"Canvas/BotonDiario"}, std::string(fila) + "/Fecha"},
      {{"Canvas/BotonDiario"}, std::string(fila) + "/Titulo"},
      {{"Canvas/BotonDiario"}, std::string(fila) + "/Cartas"},
      {{"Canvas/BotonCartaDelDia"}, "Canvas/Cuerpo/Panel/Vista/Contenido/Texto"},
      {{"Canvas/BotonCartaDelDia"}, "Canvas/Cuerpo/Fecha"},
      {{"Canvas/BotonDiario", fila}, "Canvas/Cuerpo/PanelInterpretacion/Vista/Contenido/TextoInterpretacion"},
      {{"Canvas/BotonArcanos", "Canvas/BarraSuperior/BotonGaleria", "Canvas/Cuerpo/Rejilla/Contenido/Carta0"},
       "Canvas/Detalle/Cuerpo/Caja/Vista/Contenido/Texto"},
  };
  LaunchToMenu();
  journal::Entry e;
  e.when = 1'700'000'000;
  e.deck = 1;
  e.spread = 1;  // three cards
  e.cards = {3, 30, 60};
  ASSERT_TRUE(DiarioLecturas::Diario().Add(e, nullptr));
  // The card of the day is kept in the journal too.
  Tap("Canvas/BotonCartaDelDia");
  Wait(1);
  Back();
  Wait(0.5);
  Frames(1);
  auto tamano = [this](const std::vector<std::string>& pasos, const std::string& etiqueta) {
    for (const auto& p : pasos) {
      Tap(p);
      Wait(1);
      Frames(1);
    }
    Label* l = LabelAt(etiqueta);
    EXPECT_NE(l, nullptr) << etiqueta;
    const float s = l ? l->Font().size : 0;
    for (int i = 0; i < 3 && SceneName() != "MenuInicio"; ++i) {
      Back();
      Wait(1);
      Frames(1);
    }
    EXPECT_EQ(SceneName(), "MenuInicio");
    return s;
  };
  std::vector<float> normal;
  for (const auto& c : casos) normal.push_back(tamano(c.pasos, c.etiqueta));
  PreferenciasComodidad::SetTextoGrande(true);
  for (std::size_t i = 0; i < std::size(casos); ++i)
    EXPECT_FLOAT_EQ(tamano(casos[i].pasos, casos[i].etiqueta), normal[i] * PreferenciasComodidad::kEscalaTextoGrande)
        << casos[i].etiqueta;
}
