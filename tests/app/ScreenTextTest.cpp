// The screen's words as a screen reader gets them (the web page's live region): the labels' texts,
// the buttons named by their own labels and pressable, and an open overlay alone.
#include "AppTest.h"

#include "Scripts/CartasTarot.h"
#include "Scripts/Textos/NombresBotones.h"
#include "Scripts/Textos/TextosPropios.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/ScreenText.h"
#include "services/ads/HouseAdOverlay.h"
#include "services/consent/FormOverlay.h"

#include <algorithm>
#include <optional>
#include <set>

using namespace engine;

namespace {
bool Has(const std::vector<std::string>& list, const std::string& text) {
  return std::find(list.begin(), list.end(), text) != list.end();
}
// Keeps the order of the actions, so a position found in this list is also the position of the
// action to press.
std::vector<std::string> Labels(const ScreenText& s) {
  std::vector<std::string> out;
  for (auto& a : s.actions) out.push_back(a.label);
  return out;
}
}  // namespace

// Colour tags vanish and their contents stay. Runs of spaces, tabs and line breaks become one
// space, and those at either end are dropped.
TEST(PlainText, DropsColourMarkupAndFoldsSpace) {
  const struct {
    const char* marked;
    const char* plain;
  } cases[] = {
      {"<color=#c9a94a>El Loco</color> invertido", "El Loco invertido"},
      {"  two\n\nlines\t", "two lines"},
      {"<color=#zz>typo</color>", "<color=#zz>typo</color>"},  // a bad tag stays, as it is drawn
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PlainText(c.marked), c.plain) << c.marked;
}

// One letter or digit is enough: "⚙ Options" counts as words while "⚙" alone does not. The
// accented and Japanese cases guard against a test that knows only ASCII letters.
TEST(SaysWords, LettersAndDigitsOfAnyScriptAreWordsSignsAreNot) {
  const struct {
    const char* text;
    bool words;
  } cases[] = {
      {"Tarot", true}, {"7", true},  {"Ñ", true},        {"été", true},      {"日", true}, {"⚙", false},
      {"✕", false},    {"❦", false}, {"✦  ☽  ✦", false}, {"— « » ©", false}, {"", false},  {"⚙ Options", true},
  };
  for (const auto& c : cases) EXPECT_EQ(SaysWords(c.text), c.words) << c.text;
}

class ScreenTextTest : public AppTest {};

TEST_F(ScreenTextTest, ASignOnlyButtonIsNamedByTheAppAndOrnamentsAreNotRead) {
  // The namer is set for the whole program, not for one scene, so each test that installs it puts
  // back nullptr once it has taken its last description.
  SetUnlabelledButtonNamer(&NombreBotonSinTexto);
  LaunchToMenu();
  Frames(1);
  ScreenText menu = DescribeScreen();
  // Guards the premise: if the button ever got a worded label, the two checks below would no
  // longer exercise the namer.
  ASSERT_EQ(PlainText(TextAt("Canvas/BotonOpciones/Texto")), "⚙") << "the fixture: a gear, no words";
  EXPECT_TRUE(Has(Labels(menu), std::string(TextosPropios::Texto("voz_boton_opciones"))));
  EXPECT_FALSE(Has(Labels(menu), "⚙"));
  Tap("Canvas/BotonBaraja78");
  Wait(0.5);
  Frames(1);
  ASSERT_EQ(SceneName(), "MenuTiradas");
  ScreenText spreads = DescribeScreen();
  SetUnlabelledButtonNamer(nullptr);
  ASSERT_EQ(PlainText(TextAt("Canvas/Cuerpo/Separador")), "❦") << "the fixture: a fleuron between the spreads";
  // This description was taken before the namer was removed; it is a copy of the screen at that
  // moment, so removing the namer does not alter it.
  for (auto& t : spreads.texts) EXPECT_TRUE(SaysWords(t)) << "an ornament read out: " << t;
  EXPECT_FALSE(Labels(spreads).empty());
}

// Runs without a namer installed, so the names seen here come from the buttons' own labels.
TEST_F(ScreenTextTest, TheMenuNamesEachButtonByItsLabelAndPressingOnePressesIt) {
  LaunchToMenu();
  Frames(1);
  ScreenText s = DescribeScreen();
  ASSERT_FALSE(s.actions.empty());
  for (auto& a : s.actions) EXPECT_FALSE(a.label.empty());
  const std::string deck78 = PlainText(TextAt("Canvas/BotonBaraja78/Texto"));
  auto labels = Labels(s);
  auto at = std::find(labels.begin(), labels.end(), deck78);
  ASSERT_NE(at, labels.end()) << "the 78-card button is not named by its label";
  EXPECT_FALSE(Has(s.texts, deck78)) << "a button's label is not said twice, as a text too";
  s.actions[static_cast<std::size_t>(at - labels.begin())].press();
  Wait(0.5);
  EXPECT_EQ(SceneName(), "MenuTiradas");
  // The old screen's buttons are gone: pressing one of them does nothing.
  s.actions.front().press();
  Wait(0.5);
  EXPECT_EQ(SceneName(), "MenuTiradas");
}

TEST_F(ScreenTextTest, ButtonsWithoutWordsAreNamedInTheInterfaceLanguage) {
  SetUnlabelledButtonNamer(&NombreBotonSinTexto);
  LaunchToMenu();
  Tap("Canvas/BotonBaraja78");
  Wait(0.5);
  Frames(1);
  Tap("Canvas/Cuerpo/BotonTirada7");
  Wait(0.5);
  Frames(1);
  ASSERT_EQ(SceneName(), "EscenaTiradaCartas");
  auto labels = Labels(DescribeScreen());
  SetUnlabelledButtonNamer(nullptr);
  std::string first(TextosPropios::Texto("voz_carta_boca_abajo"));
  // The three characters of "{n}" give way to the card's number. The cards are numbered from 1
  // when spoken, although their objects count from 0.
  first.replace(first.find("{n}"), 3, "1");
  EXPECT_TRUE(Has(labels, first)) << "the deck's first card";
  EXPECT_TRUE(Has(labels, std::string(TextosPropios::Texto("voz_boton_atras"))));
  // "Carta" and up to two digits make at most seven characters, so this catches Carta0 to Carta77
  // and lets a longer spoken phrase that starts with the same word pass.
  for (auto& l : labels) EXPECT_FALSE(l.starts_with("Carta") && l.size() <= 7) << "an object's name read out: " << l;
}

// Every screen a person can reach: no button is offered under an object's own name, which is no
// word of any language ("Carta12", "BotonGaleria").
TEST_F(ScreenTextTest, EveryButtonOnEveryScreenIsNamedInWords) {
  SetUnlabelledButtonNamer(&NombreBotonSinTexto);
  std::vector<std::string> visited;
  // Compares each offered button with the names of all the objects in the current scene, so it
  // needs no list of forbidden words. It runs a frame first to let the screen settle.
  auto check = [&] {
    Frames(1);
    std::set<std::string> names;
    Scenes::ForEachObject([&](SceneObject& o) { names.insert(o.Name()); });
    for (auto& a : DescribeScreen().actions) {
      EXPECT_TRUE(SaysWords(a.label)) << SceneName() << ": " << a.label;
      EXPECT_EQ(names.count(a.label), 0u) << SceneName() << ": a button read as its object's name " << a.label;
    }
    visited.push_back(SceneName());
  };
  // The fatal check returns from this lambda only, not from the test. After a wrong scene the
  // check of that screen is skipped and the walk goes on, which is why the visits are counted at
  // the end.
  auto go = [&](const std::string& path, const std::string& scene) {
    Tap(path);
    Wait(1);
    ASSERT_EQ(SceneName(), scene) << "after tapping " << path;
    check();
  };
  LaunchToMenu();
  check();
  go("Canvas/BotonOpciones", "EscenaOpciones");
  go("Canvas/BarraSuperior/BotonAtras", "MenuInicio");
  go("Canvas/BotonArcanos", "EscenaExplicacionArcanos");
  go("Canvas/BarraSuperior/BotonGaleria", "EscenaGaleria");
  ASSERT_TRUE(CartasTarot::baraja);
  EXPECT_TRUE(Has(Labels(DescribeScreen()), PlainText((*CartasTarot::baraja)[0].GetNombre())))
      << "the gallery's first card, its name as read aloud";
  Tap("Canvas/Cuerpo/Rejilla/Contenido/Carta0");
  Wait(0.5);
  check();  // the card's closer look open: its veil is its way out
  {
    ScreenText closer = DescribeScreen();
    // The whole list is compared, so the cards behind the open closer look must not be offered
    // along with the way out.
    ASSERT_EQ(Labels(closer), (std::vector<std::string>{std::string(TextosPropios::Texto("voz_boton_cerrar"))}));
    closer.actions[0].press();
    Frames(1);
    EXPECT_FALSE(Object("Canvas/Detalle")->ActiveSelf()) << "pressing the offered close closes the closer look";
    // Opened again so that the walk home starts with the closer look showing and Back has to deal
    // with it too.
    Tap("Canvas/Cuerpo/Rejilla/Contenido/Carta0");
    Wait(0.5);
  }
  // Goes back until the menu shows, four times at most, so a screen that Back cannot leave fails
  // the test and does not hang it.
  auto home = [&] {
    for (int i = 0; i < 4 && SceneName() != "MenuInicio"; ++i) {
      Back();
      Wait(3);
    }
    ASSERT_EQ(SceneName(), "MenuInicio");
  };
  home();
  go("Canvas/BotonCartaDelDia", "EscenaCartaDelDia");
  home();
  // Must come before the visit to the journal, which needs a kept reading to show its first row.
  ReadSpread(1, 2);
  Wait(3);
  check();  // the finished reading
  home();
  go("Canvas/BotonDiario", "EscenaDiario");  // one reading kept: a row with its delete button
  go("Canvas/Cuerpo/Panel/Vista/Contenido/Fila0", "EscenaLecturaGuardada");
  SetUnlabelledButtonNamer(nullptr);
  // The walk makes ten checks when every step reaches its scene. Visits are counted, not distinct
  // screens: the menu alone appears twice.
  EXPECT_GE(visited.size(), 9u);
}

TEST_F(ScreenTextTest, AFinishedReadingSaysItsInterpretation) {
  LaunchToMenu();
  ReadSpread(1, 2);
  Wait(3);
  Frames(1);
  const std::string path = "Canvas/Cuerpo/PanelInterpretacion/Vista/Contenido/TextoInterpretacion";
  // Read paragraph by paragraph, in order: each card's name and its position's title as headings,
  // then its text, never run together.
  const auto paragraphs = SpokenParagraphs(TextAt(path));
  const auto headings = std::count_if(paragraphs.begin(), paragraphs.end(), [](const auto& p) { return p.second; });
  // Spread 2 deals seven cards, and each gives two headings, its name and its position's title: 7
  // x 2 = 14.
  EXPECT_GE(headings, 14) << "seven names and seven titles";
  EXPECT_GE(static_cast<long>(paragraphs.size()) - headings, 7) << "seven texts";
  const ScreenText screen = DescribeScreen();
  // The two lists run in parallel: entry i of headings tells whether entry i of texts is one, so
  // unequal lengths would make the lookup below meaningless.
  ASSERT_EQ(screen.headings.size(), screen.texts.size());
  auto at = screen.texts.begin();
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    // The search resumes from the last match and never starts over, so a paragraph spoken before
    // its predecessor is not found. Other texts of the screen may stand in between.
    at = std::find(at, screen.texts.end(), paragraphs[i].first);
    ASSERT_NE(at, screen.texts.end()) << paragraphs[i].first;
    EXPECT_EQ(screen.headings[static_cast<std::size_t>(at - screen.texts.begin())], paragraphs[i].second)
        << paragraphs[i].first;
  }
}

TEST_F(ScreenTextTest, AnOpenOverlayAloneSpeaksAndItsButtonsAnswerOnce) {
  SetUnlabelledButtonNamer(&NombreBotonSinTexto);
  LaunchToMenu();
  // Empty until the form answers, so a form that never calls back cannot pass for one that was
  // declined.
  std::optional<consent::Choice> answer;
  int answers = 0;
  auto texts = consent::FormTexts::For("fr");
  Overlays::Open(std::make_shared<consent::FormOverlay>(texts, false, [&](consent::Choice c) {
    answer = c;
    ++answers;
  }));
  Frames(1);
  ScreenText form = DescribeScreen();
  EXPECT_TRUE(Has(form.texts, PlainText(texts.title)));
  EXPECT_TRUE(Has(form.texts, PlainText(texts.body)));
  EXPECT_FALSE(Has(form.texts, PlainText(TextAt("Canvas/BotonBaraja78/Texto")))) << "the menu under the form is silent";
  // Fixes the order as well as the words: accept is action 0 and decline action 1, the indices
  // pressed below.
  ASSERT_EQ(Labels(form), (std::vector<std::string>{PlainText(texts.accept), PlainText(texts.decline)}));
  form.actions[1].press();
  EXPECT_EQ(answer, consent::Choice::Declined);
  EXPECT_EQ(Overlays::Top(), nullptr);
  // The form is already closed, yet its description still holds the action. Pressing accept now
  // must neither reach the callback nor replace the answer given.
  form.actions[0].press();
  EXPECT_EQ(answers, 1) << "a closed form answers no more";

  Overlays::Open(std::make_shared<ads::HouseAdOverlay>("ads/house_0.png", "es", ads::AdEvents{}));
  Frames(1);
  ScreenText advert = DescribeScreen();
  SetUnlabelledButtonNamer(nullptr);
  EXPECT_TRUE(Has(advert.texts, ads::HouseAdOverlay::LabelFor("es")));
  // The veil that counts a tap anywhere on the advert is no control to offer.
  ASSERT_EQ(Labels(advert), (std::vector<std::string>{std::string(TextosPropios::Texto("voz_boton_cerrar"))}));
  advert.actions[0].press();
  EXPECT_EQ(Overlays::Top(), nullptr);
}
