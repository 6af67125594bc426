/*
 * Holds the table of spreads to what the app does with it. The long test deals each spread in each
 * language from the menu, compares layout, card positions, titles and text with the table entry,
 * then reads the journal entry back and opens it again. The shorter tests check the lookups by
 * code, by count and kind, and by language index, with values outside the tables too. Language and
 * drawn cards are global state, so each pass sets the language first and ends on the main menu,
 * where the next one begins.
 */
#include "AppTest.h"

#include "Scripts/BarraSuperior.h"
#include "Scripts/CartasTarot.h"
#include "Scripts/DatosGenerales.h"
#include "Scripts/Diario/DiarioLecturas.h"
#include "Scripts/Diario/TiradaGuardada.h"
#include "Scripts/LogicaEscenas/LogicaEscenaLecturaGuardada.h"
#include "Scripts/LogicaEscenas/LogicaEscenaTiradaCartas.h"
#include "Scripts/Textos/Idiomas.h"
#include "Scripts/Textos/TextoAplicacion.h"
#include "Scripts/Tiradas.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRect.h"

#include <set>

using namespace engine;

namespace {
// The live reading and the reopened one have their text at this same path, so one constant serves
// both.
const char* kTexto = "Canvas/Cuerpo/PanelInterpretacion/Vista/Contenido/TextoInterpretacion";

// The spread menu's button of each spread code, as the scene names them.
std::string Boton(std::int32_t codigo) {
  // Indexed directly by spread code, 0 to 5, with no range check: a new code in the table needs
  // its button added here at the matching place.
  const char* botones[] = {"Canvas/Cuerpo/BotonTirada2",         "Canvas/Cuerpo/BotonTirada3",
                           "Canvas/Cuerpo/BotonTirada7",         "Canvas/Cuerpo/BotonTiradaRelacion3",
                           "Canvas/Cuerpo/BotonTiradaRelacion7", "Canvas/Cuerpo/BotonTiradaCruzCelta"};
  return botones[codigo];
}

// Collects what stands between each opening tag in the title colour and the next closing tag, in
// text order. "<color=#FFFF96>A</color> b <color=#FFFF96>C</color>" gives "A" and "C"; text in
// other colours is left out.
std::vector<std::string> TitulosEnOrden(const std::string& texto) {
  std::vector<std::string> titulos;
  const std::string abre = "<color=#FFFF96>";
  for (std::size_t p = texto.find(abre); p != std::string::npos; p = texto.find(abre, p + 1)) {
    const std::size_t inicio = p + abre.size();
    titulos.push_back(texto.substr(inicio, texto.find("</color>", inicio) - inicio));
  }
  return titulos;
}
}  // namespace

// Each entry of the spread table, tapped on the menu, gives a screen with its layout, its count,
// its name, its titles and its kind of text, and a journal entry that reads back as the same spread.
TEST_F(AppTest, EverySpreadOfTheTableDealsLaysOutComposesAndIsKeptAsItsEntrySays) {
  LaunchToMenu();
  // The options screen reads the card texts of every language.
  Scenes::LoadImmediately("EscenaOpciones");
  Frames(1);
  // Each pass of the loops starts with a tap on a main menu button, so the menu has to be loaded
  // again first.
  Scenes::LoadImmediately("MenuInicio");
  Frames(1);
  for (int idioma = 0; idioma < static_cast<int>(Idiomas::kCantidad); ++idioma) {
    for (const Tirada& tirada : Tiradas::Todas()) {
      SCOPED_TRACE("language " + std::to_string(idioma) + " spread " + std::to_string(tirada.codigo));
      // The interface texts and the card texts are set by separate calls. Both are compared with
      // the screen below, so both must be in the same language.
      TextoAplicacion::EstablecerIdioma(idioma);
      CartasTarot::EstablecerTextosCartas(idioma);
      Tap("Canvas/BotonBaraja78");
      Wait(0.5);
      Frames(1);
      Tap(Boton(tirada.codigo));
      Wait(0.5);
      ASSERT_EQ(SceneName(), "EscenaTiradaCartas");
      Frames(1);
      // Compares addresses: the current spread must be the table's own entry, not an equal copy.
      // That is why the loop takes `tirada` by reference.
      EXPECT_EQ(&Tiradas::Actual(), &tirada);
      EXPECT_EQ(DatosGenerales::GetNumeroCartasTirada(), tirada.cartas);
      EXPECT_EQ(TextAt("Canvas/BarraSuperior/Titulo"), tirada.nombre.Actual());
      auto* logica = Scenes::Find("Logica")->Get<LogicaEscenaTiradaCartas>();
      // Looks at each layout, not just the expected one, so a second layout left active fails too.
      for (std::size_t d = 0; d < logica->tiradas.size(); ++d)
        EXPECT_EQ(logica->tiradas[d]->ActiveSelf(), d == tirada.disposicion) << "layout " << d;
      EXPECT_EQ(static_cast<int>(logica->array_objetivos.size()), tirada.cartas);
      // The tap order gives the positions: the card tapped at step i is looked for on slot i
      // below.
      for (int i = 0; i < tirada.cartas; ++i) Tap("Canvas/Cuerpo/PanelBaraja/Carta" + std::to_string(i));
      Wait(3);
      // Each card lands on its slot with the slot's size and lying as the slot lies (the Celtic
      // Cross's second card across the first).
      for (int i = 0; i < tirada.cartas; ++i) {
        auto* carta = Object("Canvas/Cuerpo/PanelTirada/Carta" + std::to_string(i));
        ASSERT_NE(carta, nullptr) << i;
        const auto* hueco = logica->array_objetivos[static_cast<std::size_t>(i)];
        EXPECT_EQ(carta->Get<LayoutRect>()->WorldRect(), hueco->WorldRect()) << "card " << i;
        EXPECT_EQ(carta->Get<Image>()->QuarterTurns(), hueco->Object().Get<Image>()->QuarterTurns()) << "card " << i;
      }

      const std::string texto = LabelAt(kTexto)->Text();
      std::vector<std::string> esperados;
      for (const TextoTirada& t : tirada.titulos) esperados.push_back(t.Actual());
      // Comparing whole lists checks the number and order of the titles as well as their words.
      EXPECT_EQ(TitulosEnOrden(texto), esperados);
      for (int k = 0; k < tirada.cartas; ++k) {
        // Goes from position to deck index to card: array_indices_tirada[k] says which card of the
        // deck lies at position k.
        const auto& carta = (*CartasTarot::baraja)[static_cast<std::size_t>(
            DatosGenerales::array_indices_tirada[static_cast<std::size_t>(k)])];
        // A relationship spread must show the card's relationship text and not its general one;
        // the other spreads the reverse.
        const std::string& propio = tirada.relacion ? carta.GetTextoCartaRelacion() : carta.GetTextoCarta();
        const std::string& otro = tirada.relacion ? carta.GetTextoCarta() : carta.GetTextoCartaRelacion();
        // An empty text is found in any string, so an empty `propio` would pass its check without
        // proving anything and an empty `otro` would fail for the wrong reason.
        ASSERT_FALSE(propio.empty() || otro.empty()) << "position " << k;
        EXPECT_NE(texto.find(propio), std::string::npos) << "position " << k;
        EXPECT_EQ(texto.find(otro), std::string::npos) << "position " << k;
      }

      // The reading just finished should be the newest entry, so one entry is enough.
      auto guardadas = DiarioLecturas::Diario().Newest(0, 1);
      ASSERT_FALSE(guardadas.empty());
      EXPECT_EQ(guardadas.front().spread, tirada.codigo);
      auto reabierta = TiradaGuardada::Desde(guardadas.front());
      ASSERT_TRUE(reabierta);
      // The count and kind rebuilt from the journal must lead back to the very same table entry.
      EXPECT_EQ(&Tiradas::De(reabierta->numero_cartas, reabierta->tipo_tirada), &tirada);
      // Reopened from the journal: its own layout, the faces where the cards lay, the same text.
      DiarioLecturas::entrada_abierta = guardadas.front().id;
      Scenes::LoadImmediately("EscenaLecturaGuardada");
      Frames(2);
      auto* lectura = Scenes::Find("Logica")->Get<LogicaEscenaLecturaGuardada>();
      for (std::size_t d = 0; d < lectura->tiradas.size(); ++d)
        EXPECT_EQ(lectura->tiradas[d]->ActiveSelf(), d == tirada.disposicion) << "layout " << d;
      // `texto` was taken from the live screen, so the reopened reading has to compose the same
      // text to the letter.
      EXPECT_EQ(LabelAt(kTexto)->Text(), texto);
      Scenes::LoadImmediately("MenuInicio");
      Frames(1);
    }
  }
}

TEST(Tiradas, CodesAreUniqueAndPairsTheMenuNeverSetsReadAsTheReadingStateAlwaysHas) {
  std::set<std::int32_t> codigos;
  for (const Tirada& t : Tiradas::Todas()) {
    // insert reports false in `second` when the code is already in the set, which is how a
    // duplicate shows.
    EXPECT_TRUE(codigos.insert(t.codigo).second) << t.codigo;
    EXPECT_EQ(static_cast<int>(t.titulos.size()), t.cartas) << t.codigo;
    // The drawn indices are kept in an array of fixed size, so no spread may have more cards than
    // it has places.
    EXPECT_LE(static_cast<std::size_t>(t.cartas), DatosGenerales::array_indices_tirada.size()) << t.codigo;
    // The reverse lookup: an entry's own count and kind must find that entry, so no two entries
    // can share the pair.
    EXPECT_EQ(&Tiradas::De(t.numero, t.tipo), &t) << t.codigo;
  }
  EXPECT_EQ(Tiradas::PorCodigo(-1), nullptr);
  // Codes outside the table give a null pointer: -1 lies below it, and a table of 6 entries would
  // be asked for code 9.
  EXPECT_EQ(Tiradas::PorCodigo(static_cast<std::int32_t>(Tiradas::Todas().size()) + 3), nullptr);
  struct Caso {
    NumeroCartasTirada numero;
    TipoTirada tipo;
    std::int32_t codigo;
  };
  // De returns an entry even for values outside the enums. With count -4 and kind -1, the count
  // reads as seven and the kind as relationship, which makes code 4.
  const Caso casos[] = {
      {static_cast<NumeroCartasTirada>(9), TipoTirada::tirada_normal, 2},     // unknown count: seven
      {NumeroCartasTirada::tres, static_cast<TipoTirada>(5), 3},              // unknown kind: relationship
      {static_cast<NumeroCartasTirada>(-4), static_cast<TipoTirada>(-1), 4},  // both
      {NumeroCartasTirada::dos, TipoTirada::tirada_relacion, 0},              // no such spread: its count's
  };
  for (const Caso& c : casos)
    EXPECT_EQ(Tiradas::De(c.numero, c.tipo).codigo, c.codigo)
        << static_cast<int>(c.numero) << "/" << static_cast<int>(c.tipo);
}

TEST(Idiomas, AnIndexReadsAsTheDeckReadsItAndTheCurrentLanguageFollowsTheTable) {
  // Indices 0 to 2 read as themselves; the others, negative ones included, read as 2, French.
  const std::pair<std::int32_t, std::int32_t> casos[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {-1, 2}, {1000, 2}};
  for (auto [indice, leido] : casos) EXPECT_EQ(Idiomas::De(indice).indice, leido) << indice;
  for (const Idioma& idioma : Idiomas::Todos()) {
    TextoAplicacion::EstablecerIdioma(idioma.indice);
    EXPECT_EQ(Idiomas::Actual(), idioma.indice);
  }
  // A refused index leaves the table and the current language as they were.
  EXPECT_THROW(TextoAplicacion::EstablecerIdioma(7), std::out_of_range);
  // The loop above left French set, and the French name for Spanish shows that the texts too
  // stayed as they were.
  EXPECT_EQ(Idiomas::Actual(), 2);
  EXPECT_EQ(TextoAplicacion::texto_boton_idioma_es, "Espagnol");
  TextoAplicacion::EstablecerIdioma(0);
}
