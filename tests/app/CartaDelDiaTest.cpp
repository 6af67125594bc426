/*
 * Checks that the card of the day stays the same within a calendar day, by moving a fake clock and
 * opening the screen through the menu. One member holds the time, and the app's clock source reads
 * it at each call, so assigning to it is all a test does to change the day. What the screen shows
 * is compared with the deck, and what was kept is read from the journal. The cases cover a normal
 * day change, a run without a journal and a damaged row.
 */
#include "AppTest.h"
#include "ZonaHorariaUtc.h"

#include "Scripts/CartasTarot.h"
#include "Scripts/Diario/DiarioLecturas.h"
#include "Scripts/Diario/RelojPared.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"

#include <fstream>

using namespace engine;

namespace {
constexpr std::int64_t kNochebuena8 = 1'798'099'200;  // 2026-12-24 08:00 UTC

class CartaDelDiaTest : public AppTest {
 protected:
  void SetUp() override {
    // The base SetUp clears the clock source, so it has to run before the fake clock is put in.
    AppTest::SetUp();
    RelojPared::fuente = [this] { return ahora_; };
  }
  // Opens the screen from the main menu and returns the card it shows, checking that all of the
  // screen is that card's.
  int Abrir() {
    Tap("Canvas/BotonCartaDelDia");
    Wait(0.5);
    EXPECT_EQ(SceneName(), "EscenaCartaDelDia");
    Frames(1);
    const auto& baraja = *CartasTarot::baraja;
    // The screen shows a name and not an index, so the index is found by comparing names; -1 means
    // that no card matched.
    int carta = -1;
    for (int i = 0; i < 78; ++i)
      if (baraja[static_cast<std::size_t>(i)].GetNombre() == TextAt("Canvas/Cuerpo/Nombre")) carta = i;
    EXPECT_GE(carta, 0) << TextAt("Canvas/Cuerpo/Nombre");
    // EXPECT_GE does not stop the function, and -1 turned into an unsigned index would read far
    // outside the deck.
    if (carta < 0) return carta;
    const auto& c = baraja[static_cast<std::size_t>(carta)];
    EXPECT_EQ(TextAt("Canvas/Cuerpo/Panel/Vista/Contenido/Texto"), c.GetTextoCarta());
    EXPECT_EQ(Object("Canvas/Cuerpo/Cara")->Get<Image>()->GetPicture(), c.GetSprite());
    EXPECT_EQ(TextAt("Canvas/BarraSuperior/Titulo"), "Carta del día");
    return carta;
  }
  // Goes back once and checks that the scene reached is the one named, as the card can be opened
  // from the menu or from the journal.
  void Volver(const char* a) {
    Back();
    Wait(0.5);
    ASSERT_EQ(SceneName(), a);
    Frames(1);
  }
  std::int64_t DiariasGuardadas() {
    std::int64_t n = 0;
    // Adds 1 for each card of the day among the newest 100 entries, which is far more than a test
    // here keeps.
    for (const auto& e : DiarioLecturas::Diario().Newest(0, 100)) n += e.kind == journal::Kind::DailyCard;
    return n;
  }
  ZonaHorariaUtc utc_;
  std::int64_t ahora_ = kNochebuena8;
};
}  // namespace

TEST_F(CartaDelDiaTest, TheSameCardAllDayAcrossRestartsAndANewOneAfterMidnightEachKeptOnce) {
  LaunchToMenu();
  const int manana = Abrir();
  EXPECT_EQ(TextAt("Canvas/Cuerpo/Fecha"), "24 de diciembre de 2026");
  Volver("MenuInicio");
  ahora_ = kNochebuena8 + 15 * 3600 + 59 * 60;  // 23:59 the same day
  EXPECT_EQ(Abrir(), manana);
  Volver("MenuInicio");
  // A restart reads the day's card back from the journal.
  DiarioLecturas::Cerrar();
  // Only the journal is closed and opened again; the rest of the app's state lives on in the
  // process.
  DiarioLecturas::Abrir(carpeta_datos_);
  EXPECT_EQ(Abrir(), manana);
  EXPECT_EQ(DiariasGuardadas(), 1) << "kept once";
  EXPECT_EQ(DiarioLecturas::Diario().DailyCard("2026-12-24")->cards, std::vector<int>{manana});
  Volver("MenuInicio");

  ahora_ = kNochebuena8 + 16 * 3600 + 60;  // 00:01 the next day
  const int navidad = Abrir();
  EXPECT_EQ(TextAt("Canvas/Cuerpo/Fecha"), "25 de diciembre de 2026");
  EXPECT_EQ(DiariasGuardadas(), 2);
  auto guardada = DiarioLecturas::Diario().DailyCard("2026-12-25");
  ASSERT_TRUE(guardada);
  EXPECT_EQ(guardada->cards, std::vector<int>{navidad});
  // The fake clock stands still between assignments, so the stored time can be compared exactly.
  EXPECT_EQ(guardada->when, ahora_);
  Volver("MenuInicio");

  // In the journal, newest first; a tap shows that day's card, and back returns to the journal.
  ahora_ += 5 * 86400;
  Tap("Canvas/BotonDiario");
  Wait(0.5);
  Frames(1);
  // Rows count from 0, newest first: Fila0 is the card of the 25th and Fila1 that of the 24th.
  EXPECT_EQ(TextAt("Canvas/Cuerpo/Panel/Vista/Contenido/Fila1/Titulo"), "Carta del día");
  std::string nombre = (*CartasTarot::baraja)[static_cast<std::size_t>(manana)].GetNombre();
  // The search resumes at the replaced place without looping forever, because the no-break space
  // is the bytes C2 A0 in UTF-8 and holds no plain space.
  for (std::size_t i = nombre.find(' '); i != std::string::npos; i = nombre.find(' ', i))
    nombre.replace(i, 1, "\u00a0");  // a row keeps a name whole
  EXPECT_EQ(TextAt("Canvas/Cuerpo/Panel/Vista/Contenido/Fila1/Cartas"), nombre);
  Tap("Canvas/Cuerpo/Panel/Vista/Contenido/Fila1");
  Wait(0.5);
  EXPECT_EQ(SceneName(), "EscenaCartaDelDia");
  Frames(1);
  EXPECT_EQ(TextAt("Canvas/Cuerpo/Nombre"), (*CartasTarot::baraja)[static_cast<std::size_t>(manana)].GetNombre());
  EXPECT_EQ(TextAt("Canvas/Cuerpo/Fecha"), "24 de diciembre de 2026");
  // The clock now says 30 December, so a draw for today would have made a third row.
  EXPECT_EQ(DiariasGuardadas(), 2) << "looking at an old card draws nothing";
  Volver("EscenaDiario");
  Volver("MenuInicio");
}

TEST_F(CartaDelDiaTest, WithoutAJournalTheDaysCardStillStaysTheSameUntilTheAppEnds) {
  DiarioLecturas::Cerrar();
  // A plain file stands where the data folder should be, so no journal can be opened in it. The
  // temporary stream is closed at the end of this statement, before Abrir runs.
  std::ofstream(carpeta_datos_ / "ocupado") << "a file";
  DiarioLecturas::Abrir(carpeta_datos_ / "ocupado");
  ASSERT_FALSE(DiarioLecturas::Disponible());
  LaunchToMenu();
  const int carta = Abrir();
  Volver("MenuInicio");
  // 09:00 on the same day; with no row to read back, the card has to come from the running app.
  ahora_ += 3600;
  EXPECT_EQ(Abrir(), carta);
}

// Today's row kept but damaged (another program, a bad disk): a new card is drawn once and put in
// its place, so the day shows the same card at every opening again.
TEST_F(CartaDelDiaTest, ADamagedRowForTodayIsReplacedOnceAndTheDayKeepsItsNewCard) {
  // In turn: no card, an index past 77, two cards where one belongs, text that is not a number,
  // and a negative index.
  for (const char* cartas : {"", "999", "3,4", "x", "-1"}) {
    SCOPED_TRACE(std::string("cards '") + cartas + "'");
    DiarioLecturas::Cerrar();
    std::filesystem::remove_all(carpeta_datos_);
    DiarioLecturas::Abrir(carpeta_datos_);
    {
      journal::Connection otra;
      // Opened without creating, so the journal must already have made the file and its tables.
      // The row is written in plain SQL because a list such as 'x' cannot come from an Entry's
      // integers, and the block closes this second connection before the app goes on.
      ASSERT_TRUE(otra.Open((carpeta_datos_ / "journal.db").string(), false, nullptr));
      ASSERT_TRUE(otra.Exec(std::string("INSERT INTO readings (taken_at, kind, deck, spread, cards, day) VALUES (") +
                                std::to_string(kNochebuena8) + ", 1, 1, 0, '" + cartas + "', '2026-12-24')",
                            nullptr));
    }
    Scenes::LoadImmediately("MenuInicio");
    Frames(1);
    const int primera = Abrir();
    Volver("MenuInicio");
    EXPECT_EQ(Abrir(), primera);
    Volver("MenuInicio");
    // Reopening shows that the new card was written to the journal and not just remembered.
    DiarioLecturas::Cerrar();
    DiarioLecturas::Abrir(carpeta_datos_);
    EXPECT_EQ(Abrir(), primera) << "after a restart too";
    Volver("MenuInicio");
    // The index daily_card_once allows one such row per day, so the new card must have taken the
    // damaged row's place.
    EXPECT_EQ(DiariasGuardadas(), 1);
    EXPECT_EQ(DiarioLecturas::Diario().DailyCard("2026-12-24")->cards, std::vector<int>{primera});
  }
}
