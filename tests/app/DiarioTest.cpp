/*
 * Drives the reading journal through the app's own screens: readings are made by tapping cards,
 * then listed, reopened and deleted from the journal screen. Tests move between the interface and
 * DiarioLecturas::Diario(), checking that what is stored agrees with what is shown. Most paths
 * start at the main menu, so the tests return there before making a reading or opening the
 * journal. The last tests disturb the journal file itself, with unreadable contents, a folder that
 * cannot be made, a full disk and a lock held elsewhere, and check the notice shown to the reader.
 */
#include "AppTest.h"
#include "LecturaEscrita.h"
#include "ZonaHorariaUtc.h"

#include "Scripts/CartasTarot.h"
#include "Scripts/DatosGenerales.h"
#include "Scripts/Diario/DiarioLecturas.h"
#include "Scripts/Diario/FechaLocal.h"
#include "Scripts/Diario/RelojPared.h"
#include "Scripts/LogicaEscenas/LogicaEscenaDiario.h"
#include "Scripts/PanelEmergente.h"
#include "Scripts/Textos/TextoAplicacion.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/ScrollView.h"

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <set>

using namespace engine;

namespace {
// Scene paths used by several tests. Rows are named Fila0, Fila1 and so on; with the list at its
// top, Fila0 shows the newest entry.
const char* kTexto = "Canvas/Cuerpo/PanelInterpretacion/Vista/Contenido/TextoInterpretacion";
const char* kFila0 = "Canvas/Cuerpo/Panel/Vista/Contenido/Fila0";

// The interpretation of these cards as a fresh reading must read: the titles and the markup as
// written out by hand, the cards' names and texts as the deck holds them.
std::string Esperada(int idioma, int spread, const std::vector<int>& cartas) {
  // The language number only selects the titles. Names and texts come from the deck as it stands,
  // so the deck must already be in the same language. Spreads 3 and 4 are the relationship ones
  // and take the other text of each card; the titles depend on the number of cards.
  std::string out;
  for (std::size_t k = 0; k < cartas.size(); ++k) {
    const auto& c = (*CartasTarot::baraja)[static_cast<std::size_t>(cartas[k])];
    out += lectura_escrita::Bloque(c.GetNombre(), lectura_escrita::Titulos(idioma, static_cast<int>(cartas.size()))[k],
                                   spread == 3 || spread == 4 ? c.GetTextoCartaRelacion() : c.GetTextoCarta());
  }
  return out;
}

// A card's name as a row shows it: its spaces unbroken.
std::string Entero(std::string n) {
  // The search resumes at the position just replaced, which no longer holds a plain space, so the
  // loop ends. A no-break space takes two bytes in UTF-8: "EL LOCO" grows from 7 bytes to 8.
  for (std::size_t i = n.find(' '); i != std::string::npos; i = n.find(' ', i)) n.replace(i, 1, "\u00a0");
  return n;
}

// Builds an entry of the 78-card deck. The kind is left at its default, which these tests rely on
// being a reading.
journal::Entry Lectura(std::int64_t cuando, int spread, std::vector<int> cartas) {
  journal::Entry e;
  e.when = cuando;
  e.deck = 1;
  e.spread = spread;
  e.cards = std::move(cartas);
  return e;
}

// utc_ is a member, so it exists before SetUp runs and lasts until after TearDown; the dates
// expected in these tests are written in UTC.
class DiarioTest : public AppTest {
 protected:
  // Works only from the main menu. A failed ASSERT here returns from this helper but not from the
  // test that called it, so later failures may be mere consequences of the first one reported.
  void OpenJournal() {
    ASSERT_EQ(SceneName(), "MenuInicio");
    Tap("Canvas/BotonDiario");
    Wait(0.5);
    ASSERT_EQ(SceneName(), "EscenaDiario");
    Frames(1);
  }
  // Looked up on each call because the component belongs to the loaded scene; a pointer kept
  // across a scene change would dangle.
  LogicaEscenaDiario* Lista() { return Scenes::Find("Logica")->Get<LogicaEscenaDiario>(); }
  ZonaHorariaUtc utc_;
};
}  // namespace

TEST_F(DiarioTest, EveryFinishedReadingIsKeptWhenItsInterpretationIsComposedAndOnlyThen) {
  // A fixed clock lets the stored time be compared exactly.
  RelojPared::fuente = [] { return std::int64_t{1'800'000'000}; };
  LaunchToMenu();
  // A reading left half-way is not kept.
  Tap("Canvas/BotonBaraja78");
  Wait(0.5);
  Tap("Canvas/Cuerpo/BotonTirada3");
  Wait(0.5);
  Frames(1);
  Tap("Canvas/Cuerpo/PanelBaraja/Carta0");
  Tap("Canvas/Cuerpo/PanelBaraja/Carta1");
  EXPECT_EQ(DiarioLecturas::Diario().Count(), 0);
  // Abandons the spread after two cards; the long wait leaves time to get back to the menu.
  Back();
  Wait(3);
  ASSERT_EQ(SceneName(), "MenuInicio");
  int guardadas = 0;
  for (int deck = 0; deck < 2; ++deck) {
    for (int spread = 0; spread < 5; ++spread) {
      SCOPED_TRACE("deck " + std::to_string(deck) + " spread " + std::to_string(spread));
      ReadSpread(deck, spread);
      // At the last tap, with the panel still hidden.
      ASSERT_FALSE(Object("Canvas/Cuerpo/PanelInterpretacion")->ActiveSelf());
      // Raising the expected count on each pass means that every reading must add exactly one
      // entry, from 1 up to 10 over the two decks and five spreads.
      ASSERT_EQ(DiarioLecturas::Diario().Count(), ++guardadas);
      // The clock stands still, so all the entries carry the same time. The checks below therefore
      // also depend on the entry added last coming first among equals.
      const journal::Entry e = DiarioLecturas::Diario().Newest(0, 1).front();
      EXPECT_EQ(e.kind, journal::Kind::Reading);
      EXPECT_EQ(e.when, 1'800'000'000);
      EXPECT_EQ(e.deck, deck);
      EXPECT_EQ(e.spread, spread);
      // Only the first GetNumeroCartasTirada() elements of the array belong to this reading.
      std::vector<int> enOrden;
      for (int k = 0; k < DatosGenerales::GetNumeroCartasTirada(); ++k)
        enOrden.push_back(DatosGenerales::array_indices_tirada[static_cast<std::size_t>(k)]);
      EXPECT_EQ(e.cards, enOrden) << "card indices in position order";
      Scenes::LoadImmediately("MenuInicio");
      Frames(1);
    }
  }
}

TEST_F(DiarioTest, AReopenedReadingShowsItsFacesAndTheInterpretationAFreshReadingComposes) {
  LaunchToMenu();
  for (int spread = 0; spread < 5; ++spread) {
    SCOPED_TRACE("spread " + std::to_string(spread));
    ReadSpread(1, spread);
    // The text is already complete while its panel is hidden, so it can be copied now, before the
    // scene that owns the label goes away.
    const std::string fresca = LabelAt(kTexto)->Text();
    const int n = DatosGenerales::GetNumeroCartasTirada();
    // Copied because the next reading writes to the same shared array.
    std::vector<int> cartas(DatosGenerales::array_indices_tirada.begin(),
                            DatosGenerales::array_indices_tirada.begin() + n);
    Scenes::LoadImmediately("MenuInicio");
    Frames(1);
    OpenJournal();
    Tap(kFila0);
    Wait(0.5);
    ASSERT_EQ(SceneName(), "EscenaLecturaGuardada");
    Frames(1);
    EXPECT_EQ(LabelAt(kTexto)->Text(), fresca) << "byte for byte";
    // The layout depends on the number of cards alone, so the relationship spreads share the
    // layouts of the ordinary ones: spreads 1 and 3 both use Tirada3. Exactly one of the three
    // layouts may be active.
    const char* disposicion = n == 2 ? "Tirada2" : n == 3 ? "Tirada3" : "Tirada7";
    for (const char* d : {"Tirada2", "Tirada3", "Tirada7"})
      EXPECT_EQ(Object(std::string("Canvas/Cuerpo/PanelTirada/") + d)->ActiveSelf(), std::string(d) == disposicion)
          << d;
    for (int k = 0; k < n; ++k)
      EXPECT_EQ(Object(std::string("Canvas/Cuerpo/PanelTirada/") + disposicion + "/Cara" + std::to_string(k))
                    ->Get<Image>()
                    ->GetPicture(),
                (*CartasTarot::baraja)[static_cast<std::size_t>(cartas[static_cast<std::size_t>(k)])].GetSprite())
          << "position " << k;
    const char* titulos[] = {"Tirada de 2 cartas", "Tirada de 3 cartas", "Tirada de 7 cartas",
                             "Tirada de la relación 3 cartas", "Tirada de la relación 7 cartas"};
    EXPECT_EQ(TextAt("Canvas/BarraSuperior/Titulo"), titulos[spread]);
    EXPECT_TRUE(Object("Canvas/BarraSuperior/Titulo")->ActiveInHierarchy());
    // Its top bar carries back and share only (the Arcana screen's gallery button once crept in).
    std::vector<std::string> barra;
    // Compares the whole list of children, in order, so an extra button fails the test as surely
    // as a missing one.
    for (SceneObject* hijo : Object("Canvas/BarraSuperior")->Children()) barra.push_back(hijo->Name());
    EXPECT_EQ(barra, (std::vector<std::string>{"BotonAtras", "Titulo", "BotonCompartir"}));
    // The content panel measured the whole text.
    auto* contenido = Object("Canvas/Cuerpo/PanelInterpretacion/Vista/Contenido")->Get<LayoutRect>();
    EXPECT_GT(contenido->SizeDelta().y, 500);
    Back();
    Wait(0.5);
    ASSERT_EQ(SceneName(), "EscenaDiario") << "back returns to the journal";
    Back();
    Wait(0.5);
    ASSERT_EQ(SceneName(), "MenuInicio");
    Frames(1);
  }
  // In whatever languages are current when it is reopened.
  TextoAplicacion::EstablecerIdioma(2);
  // The interface and the deck hold their languages separately. If only one were changed, the
  // titles and the card texts would be in different languages.
  CartasTarot::EstablecerTextosCartas(2);
  // This is the last reading of the loop, spread 4, so Esperada builds its text from the
  // relationship texts in French.
  const journal::Entry e = DiarioLecturas::Diario().Newest(0, 1).front();
  OpenJournal();
  Tap(kFila0);
  Wait(0.5);
  Frames(1);
  EXPECT_EQ(LabelAt(kTexto)->Text(), Esperada(2, e.spread, e.cards));
  // The blank line after the closing colour tag separates a heading from the text of its card.
  EXPECT_NE(LabelAt(kTexto)->Text().find("</color>\n\n"), std::string::npos);
}

TEST_F(DiarioTest, RowsShowNewestFirstTheDateInTheLanguagesFormTheSpreadAndTheCardNames) {
  auto& diario = DiarioLecturas::Diario();
  // The newer entry is added first on purpose: rows must be ordered by time and not by insertion,
  // which would put the second one on top.
  diario.Add(Lectura(1'798'154'100, 1, {0, 21, 77}), nullptr);  // 2026-12-24 23:15 UTC
  diario.Add(Lectura(1'798'070'400, 0, {8, 9}), nullptr);       // 2026-12-24 00:00 UTC
  struct Caso {
    int idioma;
    const char* fecha_reciente;
    const char* fecha_antigua;
    const char* titulo;
  };
  // Midnight shows how the forms differ: Spanish writes 0:00, English pads the hour to 00:00, and
  // French writes 0 h 00 with no-break spaces around the h.
  const Caso casos[] = {
      {0, "24 de diciembre de 2026, 23:15", "24 de diciembre de 2026, 0:00", "Tirada de 3 cartas"},
      {1, "24 December 2026, 23:15", "24 December 2026, 00:00", "3-card draw"},
      {2, "24 décembre 2026 à 23\u00a0h\u00a015", "24 décembre 2026 à 0\u00a0h\u00a000", "Tirage de 3 cartes"},
  };
  LaunchToMenu();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.idioma);
    // Both languages are set before the screen opens, so its rows are composed in them.
    TextoAplicacion::EstablecerIdioma(c.idioma);
    CartasTarot::EstablecerTextosCartas(c.idioma);
    OpenJournal();
    EXPECT_EQ(TextAt(std::string(kFila0) + "/Fecha"), c.fecha_reciente);
    EXPECT_EQ(TextAt(std::string(kFila0) + "/Titulo"), c.titulo);
    const auto& b = *CartasTarot::baraja;
    // Spaces inside a name are unbroken while those around the dots are ordinary, so a line can
    // break between two cards but not within a name.
    EXPECT_EQ(TextAt(std::string(kFila0) + "/Cartas"),
              Entero(b[0].GetNombre()) + " · " + Entero(b[21].GetNombre()) + " · " + Entero(b[77].GetNombre()));
    EXPECT_EQ(TextAt("Canvas/Cuerpo/Panel/Vista/Contenido/Fila1/Fecha"), c.fecha_antigua);
    EXPECT_FALSE(Object("Canvas/Cuerpo/Panel/Vista/Contenido/Fila2")->ActiveSelf())
        << "rows beyond the entries are hidden";
    EXPECT_FALSE(Object("Canvas/Cuerpo/Vacio")->ActiveSelf());
    EXPECT_EQ(TextAt("Canvas/Cuerpo/Aviso"), "") << "nothing went wrong";
    Back();
    Wait(0.5);
    Frames(1);
  }
  // The first of the month and single-digit hours and minutes, as each language writes them.
  const struct {
    int idioma;
    const char* fecha;
    const char* dia;
  } primeros[] = {
      {0, "1 de febrero de 2027, 9:05", "1 de febrero de 2027"},
      {1, "1 February 2027, 09:05", "1 February 2027"},
      {2, "1er février 2027 à 9\u00a0h\u00a005", "1er février 2027"},
  };
  // Calls the formatter directly with a language number; neither the screen nor the current
  // language plays a part.
  for (const auto& p : primeros) {
    EXPECT_EQ(FechaLocal::Formatear(1'801'472'700, p.idioma), p.fecha);  // 2027-02-01 09:05 UTC
    EXPECT_EQ(FechaLocal::FormatearDia(1'801'472'700, p.idioma), p.dia);
  }
  // Noon of the same day as the entries above: French has "1er" for the first of the month but a
  // plain 24 here.
  EXPECT_EQ(FechaLocal::FormatearDia(1'798'113'600, 2), "24 décembre 2026") << "only the first is an ordinal";
}

TEST_F(DiarioTest, ThousandsOfEntriesScrollWithOnlyThePoolOfRowsLaidOut) {
  std::vector<journal::Entry> muchas;
  // Entries are one minute apart, oldest first. The remainder by 5 chooses the spread and with it
  // the 2, 3 or 7 cards it needs. For spread 0 the second index wraps, so i = 155 gives cards 77
  // and 0 and stays inside the deck.
  for (int i = 0; i < 3000; ++i)
    muchas.push_back(Lectura(1'700'000'000 + 60 * i, i % 5,
                             i % 5 == 0                 ? std::vector<int>{i % 78, (i + 1) % 78}
                             : i % 5 == 1 || i % 5 == 3 ? std::vector<int>{1, 2, 3}
                                                        : std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  ASSERT_TRUE(DiarioLecturas::Diario().AddAll(muchas, nullptr));
  LaunchToMenu();
  OpenJournal();
  auto* lista = Lista();
  auto* vista = Object("Canvas/Cuerpo/Panel/Vista")->Get<ScrollView>();
  EXPECT_EQ(lista->Entradas(), 3000);
  // The content is as tall as if every entry had a row of its own, so the scroll range covers all
  // 3000 although only the pool exists.
  EXPECT_FLOAT_EQ(vista->Content()->SizeDelta().y, 3000 * lista->alto_fila);
  // The top, a place part of the way into a row, a far jump, and an offset past the end that the
  // view has to limit.
  for (float destino : {0.0f, 1234.5f, 400'000.0f, 1e9f}) {
    SCOPED_TRACE(destino);
    vista->SetOffset(destino);
    Frames(1);
    // Computed from the offset read back and not from destino, because the two differ when the
    // view limits the request.
    const auto primera = static_cast<std::int64_t>(vista->Offset() / lista->alto_fila);
    std::set<std::int64_t> mostradas;
    int activas = 0;
    for (std::size_t k = 0; k < lista->filas.size(); ++k) {
      // Which entry a pool row currently stands for; it counts only if the row is active, as
      // tested next.
      const std::int64_t p = lista->PosicionDeFila(static_cast<int>(k));
      if (!lista->filas[k]->ActiveSelf()) continue;
      ++activas;
      mostradas.insert(p);
      // Each row sits at its entry's place and shows that entry (entry p is the p-th newest).
      EXPECT_FLOAT_EQ(lista->filas[k]->Get<LayoutRect>()->AnchoredPosition().y,
                      static_cast<float>(p) * lista->alto_fila);
      // Position 0 is the newest, i = 2999, so position p was created with i = 2999 - p, and the
      // date shown identifies the entry.
      EXPECT_EQ(lista->filas[k]->Child("Fecha")->Get<Label>()->Text(),
                FechaLocal::Formatear(1'700'000'000 + 60 * (2999 - p), 0));
    }
    EXPECT_LE(activas, static_cast<int>(lista->filas.size()));
    // The set is ordered, so its first element is the topmost entry shown and its last the lowest.
    EXPECT_EQ(*mostradas.begin(), primera) << "the row at the top of the view";
    EXPECT_LE(*mostradas.rbegin(), 2999);
    const float alto_vista = vista->GetComponent<LayoutRect>()->Size().y;
    // Position p ends at (p + 1) times the row height. That edge must reach the bottom of the
    // view, or the end of the content when this comes first.
    EXPECT_GE(static_cast<float>(*mostradas.rbegin() + 1) * lista->alto_fila,
              std::min(vista->Offset() + alto_vista, 3000 * lista->alto_fila))
        << "the view is covered to its bottom";
  }
  // The oldest entry, at the very end, opens.
  Tap("Canvas/Cuerpo/Panel/Vista/Contenido/Fila" + std::to_string(2999 % lista->filas.size()));
  // The row tapped was 2999 modulo the pool size: a row is reused for positions that differ by a
  // multiple of that size. With ten rows, for instance, it would be Fila9.
  Wait(0.5);
  EXPECT_EQ(SceneName(), "EscenaLecturaGuardada");
}

TEST_F(DiarioTest, DeletingOneOrAllAsksFirstAndCancellingKeepsEverything) {
  auto& diario = DiarioLecturas::Diario();
  // The times rise with each addition, so the rows run the other way: Fila0 is reciente, Fila1
  // media and Fila2 antigua. The ids are kept to tell which entry really went.
  const auto antigua = *diario.Add(Lectura(100, 0, {1, 2}), nullptr);
  const auto media = *diario.Add(Lectura(200, 0, {3, 4}), nullptr);
  const auto reciente = *diario.Add(Lectura(300, 0, {5, 6}), nullptr);
  LaunchToMenu();
  OpenJournal();
  // The back key closes the question, not the screen; the veil and Cancel do too.
  Tap("Canvas/Cuerpo/Panel/Vista/Contenido/Fila1/Borrar");
  ASSERT_TRUE(Object("Canvas/Confirmacion")->ActiveSelf());
  EXPECT_EQ(TextAt("Canvas/Confirmacion/Caja/Texto"), "¿Borrar esta entrada del diario?");
  Back();
  Wait(0.5);
  EXPECT_EQ(SceneName(), "EscenaDiario");
  EXPECT_FALSE(Object("Canvas/Confirmacion")->ActiveSelf());
  Tap("Canvas/Cuerpo/Panel/Vista/Contenido/Fila1/Borrar");
  Tap("Canvas/Confirmacion/Caja/BotonNo");
  EXPECT_FALSE(Object("Canvas/Confirmacion")->ActiveSelf());
  // Counted after both ways of cancelling, so neither may have deleted anything.
  EXPECT_EQ(diario.Count(), 3);
  // Confirmed: the middle one goes, the list closes up.
  Tap("Canvas/Cuerpo/Panel/Vista/Contenido/Fila1/Borrar");
  Tap("Canvas/Confirmacion/Caja/BotonSi");
  EXPECT_FALSE(diario.Get(media));
  EXPECT_TRUE(diario.Get(antigua) && diario.Get(reciente));
  EXPECT_EQ(Lista()->Entradas(), 2);
  // The oldest entry, with cards 1 and 2, has moved up from Fila2 into the gap.
  EXPECT_EQ(TextAt("Canvas/Cuerpo/Panel/Vista/Contenido/Fila1/Cartas"),
            Entero((*CartasTarot::baraja)[1].GetNombre()) + " · " + Entero((*CartasTarot::baraja)[2].GetNombre()));
  EXPECT_FALSE(Object("Canvas/Cuerpo/Panel/Vista/Contenido/Fila2")->ActiveSelf());
  // All, after its own question with the count.
  Tap("Canvas/Cuerpo/BotonBorrarTodo");
  EXPECT_EQ(TextAt("Canvas/Confirmacion/Caja/Texto"), "¿Borrar las 2 entradas del diario? No se puede deshacer.");
  // A tap on the veil, beside the question.
  Input::QueuePointerDown({540, 300});
  // Raw pointer events are used because the point, not an object, is what matters: it must fall
  // outside the box. They are only queued here and take effect in the frame that follows.
  Input::QueuePointerUp({540, 300});
  Frames(1);
  EXPECT_FALSE(Object("Canvas/Confirmacion")->ActiveSelf());
  EXPECT_EQ(diario.Count(), 2);
  Tap("Canvas/Cuerpo/BotonBorrarTodo");
  Tap("Canvas/Confirmacion/Caja/BotonSi");
  // With nothing left, the screen swaps the list and the delete button for its empty message.
  EXPECT_EQ(diario.Count(), 0);
  EXPECT_TRUE(Object("Canvas/Cuerpo/Vacio")->ActiveSelf());
  EXPECT_FALSE(Object("Canvas/Cuerpo/BotonBorrarTodo")->ActiveSelf());
  EXPECT_FALSE(Object("Canvas/Cuerpo/Panel/Vista/Contenido/Fila0")->ActiveSelf());
  Back();
  Wait(0.5);
  EXPECT_EQ(SceneName(), "MenuInicio") << "the top bar's back works again";
}

TEST_F(DiarioTest, AJournalThatCannotBeUsedIsToldOnItsScreenAndReadingsGoOn) {
  // An unreadable file: kept aside, told, and a fresh journal takes the next reading.
  DiarioLecturas::Cerrar();
  { std::ofstream(carpeta_datos_ / "journal.db", std::ios::binary) << std::string(3000, '?'); }
  // The journal is closed before its file is overwritten and opened again afterwards; the inner
  // block writes the 3000 bytes out in between.
  DiarioLecturas::Abrir(carpeta_datos_);
  LaunchToMenu();
  ReadSpread(0, 0);
  EXPECT_EQ(DiarioLecturas::Diario().Count(), 1);
  Scenes::LoadImmediately("MenuInicio");
  Frames(1);
  OpenJournal();
  EXPECT_EQ(TextAt("Canvas/Cuerpo/Aviso"),
            "El diario anterior no se ha podido leer: se ha guardado aparte como journal.db.kept-1 y se ha empezado "
            "uno nuevo.");
  // The old file must survive under its new name, whatever its contents.
  EXPECT_TRUE(std::filesystem::exists(carpeta_datos_ / "journal.db.kept-1"));
  Back();
  Wait(0.5);
  Frames(1);
  // A folder that cannot be made: no journal this run, the reading still completes and says so.
  DiarioLecturas::Cerrar();
  // A regular file now has the name that is about to be given as the journal's folder, so the
  // folder cannot be created.
  std::ofstream(carpeta_datos_ / "ocupado") << "a file";
  DiarioLecturas::Abrir(carpeta_datos_ / "ocupado");
  ReadSpread(0, 1);
  Wait(2.05);
  EXPECT_TRUE(Object("Canvas/Cuerpo/PanelInterpretacion")->ActiveSelf());
  Scenes::LoadImmediately("MenuInicio");
  Frames(1);
  OpenJournal();
  // This time the notice holds two messages, that the journal cannot be used and that the last
  // reading was not kept, so each is searched for instead of comparing the whole text.
  const std::string aviso = TextAt("Canvas/Cuerpo/Aviso");
  EXPECT_NE(aviso.find("El diario no se puede usar ahora: las lecturas de esta sesión no se guardarán."),
            std::string::npos)
      << aviso;
  EXPECT_EQ(aviso.find(carpeta_datos_.string()), std::string::npos) << "no folder shown to the reader: " << aviso;
  EXPECT_NE(aviso.find("La última lectura no se ha podido guardar en el diario."), std::string::npos) << aviso;
  EXPECT_FALSE(Object("Canvas/Cuerpo/Vacio")->ActiveSelf()) << "no \"every reading is kept here\" under \"not kept\"";
  Back();
  Wait(0.5);
  Frames(1);
  // An unreadable file on a disk that takes no more bytes: kept aside, no new one can be made, and
  // the screen names the kept file.
  DiarioLecturas::Cerrar();
  { std::ofstream(carpeta_datos_ / "journal.db", std::ios::binary) << std::string(3000, '?'); }
  {
    // Writing past the file size limit raises SIGXFSZ, whose default action ends the process.
    // Ignored, the write simply fails with an error, which is how the journal gets to see the full
    // disk.
    const auto antes = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite{};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    // Only the soft limit drops to 0. The hard limit stays as it was, so the process may raise the
    // soft one again.
    rlimit lleno = limite;
    lleno.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &lleno);
    // The limit covers just this call, since it applies to every file the process writes, logs and
    // test reports included. It is lifted before the signal handler is put back; in the other
    // order a write in between could end the process.
    DiarioLecturas::Abrir(carpeta_datos_);
    ::setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, antes);
  }
  OpenJournal();
  // The number is 2 because journal.db.kept-1 from the first part is still in the folder. Renaming
  // needs no growth of the file, so it works even under the limit.
  const auto apartado = carpeta_datos_ / "journal.db.kept-2";
  EXPECT_TRUE(std::filesystem::exists(apartado));
  EXPECT_EQ(TextAt("Canvas/Cuerpo/Aviso"),
            "El diario no se ha podido leer: se ha guardado aparte como journal.db.kept-2, pero no se ha podido "
            "empezar uno nuevo; las lecturas de esta sesión no se guardarán.")
      << "the file's name, no folder";
  EXPECT_FALSE(std::filesystem::exists(carpeta_datos_ / "journal.db")) << "no empty journal left";
  EXPECT_FALSE(Object("Canvas/Cuerpo/Vacio")->ActiveSelf());
}

// Another copy of the app is saving when this one finishes a reading: the reading is kept in
// memory, the screen says it waits, and it is written once the journal is free.
TEST_F(DiarioTest, AReadingFinishedWhileAnotherCopyHoldsTheJournalIsKeptOnceItIsFree) {
  LaunchToMenu();
  // A second connection to the same file plays the other copy of the app. In SQLite, BEGIN
  // IMMEDIATE takes the write lock at once, without waiting for a first write, so the journal can
  // still be read but not written.
  auto otra = std::make_unique<journal::Connection>();
  ASSERT_TRUE(otra->Open((carpeta_datos_ / "journal.db").string(), false, nullptr));
  ASSERT_TRUE(otra->Exec("BEGIN IMMEDIATE", nullptr));
  ReadSpread(1, 2);
  Wait(2.05);
  EXPECT_TRUE(Object("Canvas/Cuerpo/PanelInterpretacion")->ActiveSelf());
  // The count can be read despite the lock, and shows that the finished reading has not reached
  // the file.
  EXPECT_EQ(DiarioLecturas::Diario().Count(), 0);
  Scenes::LoadImmediately("MenuInicio");
  Frames(1);
  OpenJournal();
  EXPECT_EQ(TextAt("Canvas/Cuerpo/Aviso"),
            "Otra copia de la aplicación está usando el diario: la última lectura se guardará en cuanto quede libre.");
  // Releases the lock without having written anything, so the single entry found later can only be
  // the reading that was waiting.
  ASSERT_TRUE(otra->Exec("ROLLBACK", nullptr));
  otra.reset();
  // Leaves the screen and opens it again; by then the waiting reading must be stored and the
  // notice gone.
  Back();
  Wait(0.5);
  Frames(1);
  OpenJournal();
  EXPECT_EQ(TextAt("Canvas/Cuerpo/Aviso"), "");
  ASSERT_EQ(DiarioLecturas::Diario().Count(), 1);
  const auto kept = DiarioLecturas::Diario().Newest(0, 1).front();
  // Spread 2 takes seven cards, so the entry was kept whole while it waited in memory.
  EXPECT_EQ(kept.spread, 2);
  EXPECT_EQ(kept.cards.size(), 7u);
  EXPECT_TRUE(Object(kFila0)->ActiveSelf());
}
