// A journal row on a narrow phone: every card name whole (never split after its article), as many
// as the row's frame holds, the rest counted; and the
// "larger text" option reaches the journal's rows and the card of the day.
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

TEST_F(FilasDiarioTest, LargerTextReachesTheJournalRowsAndTheCardOfTheDay) {
  const char* etiquetas[][2] = {
      {"Canvas/BotonDiario", "Canvas/Cuerpo/Panel/Vista/Contenido/Fila0/Fecha"},
      {"Canvas/BotonDiario", "Canvas/Cuerpo/Panel/Vista/Contenido/Fila0/Titulo"},
      {"Canvas/BotonDiario", kCartas},
      {"Canvas/BotonCartaDelDia", "Canvas/Cuerpo/Panel/Vista/Contenido/Texto"},
      {"Canvas/BotonCartaDelDia", "Canvas/Cuerpo/Fecha"},
  };
  LaunchToMenu();
  // The card of the day is kept in the journal, so the journal has a row to look at.
  Tap("Canvas/BotonCartaDelDia");
  Wait(1);
  Back();
  Wait(0.5);
  Frames(1);
  auto tamano = [this](const char* boton, const char* etiqueta) {
    Tap(boton);
    Wait(1);
    Frames(1);
    const float s = LabelAt(etiqueta)->Font().size;
    Back();
    Wait(0.5);
    Frames(1);
    return s;
  };
  std::vector<float> normal;
  for (const auto& [boton, etiqueta] : etiquetas) normal.push_back(tamano(boton, etiqueta));
  PreferenciasComodidad::SetTextoGrande(true);
  for (std::size_t i = 0; i < std::size(etiquetas); ++i)
    EXPECT_FLOAT_EQ(tamano(etiquetas[i][0], etiquetas[i][1]), normal[i] * PreferenciasComodidad::kEscalaTextoGrande)
        << etiquetas[i][1];
}
