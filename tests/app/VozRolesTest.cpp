// What the read-aloud page is told about each thing on screen: headings apart from their text,
// switches and toggles with their state, the journal's rows as a list that reads well, the cards'
// names in small letters, and the options screen's spoken title a heading.
#include "AppTest.h"

#include "Scripts/Textos/NombresBotones.h"
#include "Scripts/Textos/TextosPropios.h"
#include "engine/ui/ScreenText.h"

#include <algorithm>
#include <string>

using namespace engine;

// PlainText turns capitals into capitalised words and a middle dot into a comma, but leaves a
// sentence with lower-case words as it is. In "L'ÉTOILE" the letter after the apostrophe does not
// start a new word, and accented capitals are lowered like the rest. SpokenParagraphs also says
// whether a paragraph is a heading.
TEST(SpokenText, CapitalsMiddleDotsAndColouredParagraphs) {
  const struct {
    const char* marked;
    const char* plain;
  } cases[] = {
      {"THE FOOL · WHEEL OF FORTUNE", "The Fool, Wheel Of Fortune"},
      {"<color=#7557c2>ÉTOILE ÉCLATÉE</color>", "Étoile Éclatée"},
      {"L'ÉTOILE", "L'étoile"},
      {"Free under the MIT licence", "Free under the MIT licence"},  // a word of capitals in a sentence stays
      {"I", "I"},
      {"2 · 3", "2, 3"},
  };
  for (const auto& c : cases) EXPECT_EQ(PlainText(c.marked), c.plain) << c.marked;

  // The pair's second value is true just for a paragraph coloured as a whole. The blank lines at
  // the end must not add empty paragraphs, hence two parts.
  const auto parts = SpokenParagraphs("<color=#FFFF96>Title</color>\n\nBody <color=#7557c2>name</color> text.\n\n\n\n");
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0], (std::pair<std::string, bool>{"Title", true}));
  EXPECT_EQ(parts[1], (std::pair<std::string, bool>{"Body name text.", false}))
      << "colour inside a sentence is no heading";
}

namespace {
class VozRolesTest : public AppTest {
 protected:
  // Gives a pointer into `s.actions`, or null if no action has exactly this label. It is good only
  // while `s` lives and is not assigned again.
  const ScreenAction* Action(const ScreenText& s, const std::string& label) {
    auto at = std::find_if(s.actions.begin(), s.actions.end(), [&](const ScreenAction& a) { return a.label == label; });
    return at == s.actions.end() ? nullptr : &*at;
  }
};
}  // namespace

TEST_F(VozRolesTest, OptionsSayTheirStateAndTheScreenHasAHeading) {
  SetUnlabelledButtonNamer(&NombreBotonSinTexto);
  LaunchToMenu();
  Tap("Canvas/BotonOpciones");
  Wait(1);
  ASSERT_EQ(SceneName(), "EscenaOpciones");
  ScreenText s = DescribeScreen();
  ASSERT_FALSE(s.texts.empty());
  // `texts` and `headings` run side by side: the first flag belongs to the first text.
  EXPECT_EQ(s.texts.front(), TextosPropios::Texto("titulo_opciones"));
  EXPECT_TRUE(s.headings.front()) << "read as the screen's heading";
  const std::string larger(TextosPropios::Texto("opcion_texto_grande"));
  const ScreenAction* sw = Action(s, larger);
  ASSERT_TRUE(sw) << "the switch is named by its words alone";
  EXPECT_EQ(sw->role, ScreenAction::Role::Switch);
  EXPECT_FALSE(sw->checked);
  // Presses through the action itself, as the read-aloud page would, and not by a tap on the
  // screen.
  sw->press();
  Frames(1);
  // A description is a snapshot, so the new state shows only in a fresh one. Assigning it makes
  // the old `sw` unusable, and the switch is looked up again.
  s = DescribeScreen();
  sw = Action(s, larger);
  ASSERT_TRUE(sw);
  EXPECT_TRUE(sw->checked) << "pressed, it says it is on";
  // A second press turns the larger text off again, so the option is not left changed.
  sw->press();
  Frames(1);
  // The language buttons: the current one is pressed, the others not.
  s = DescribeScreen();
  // `checked` adds 1 for a pressed toggle and 0 for the others: three language buttons, one of
  // them current.
  int pressed = 0, toggles = 0;
  for (const ScreenAction& a : s.actions)
    if (a.role == ScreenAction::Role::Toggle) ++toggles, pressed += a.checked;
  EXPECT_EQ(toggles, 3);
  EXPECT_EQ(pressed, 1);
}

TEST_F(VozRolesTest, JournalRowsAreAListThatReadsWell) {
  SetUnlabelledButtonNamer(&NombreBotonSinTexto);
  LaunchToMenu();
  ReadSpread(0, 0);
  Wait(3);
  Back();
  Wait(3);
  ASSERT_EQ(SceneName(), "MenuInicio");
  Tap("Canvas/BotonDiario");
  Wait(1);
  ASSERT_EQ(SceneName(), "EscenaDiario");
  const ScreenText s = DescribeScreen();
  // Takes the first listed action with ", " in its label, the mark of a row whose parts are spoken
  // apart.
  const auto row = std::find_if(s.actions.begin(), s.actions.end(), [](const ScreenAction& a) {
    return a.listed && a.label.find(", ") != std::string::npos;
  });
  ASSERT_NE(row, s.actions.end()) << "a row, one item of a list, its parts apart";
  EXPECT_EQ(row->label.find("\u00b7"), std::string::npos) << row->label;
  // One plain letter from a to z is enough, since a label wholly in capitals would have none. The
  // bytes of accented letters fall outside that range and do not count.
  const bool small = std::any_of(row->label.begin(), row->label.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  EXPECT_TRUE(small) << "the cards' names not in capitals: " << row->label;
  const auto back = std::find_if(s.actions.begin(), s.actions.end(), [](const ScreenAction& a) {
    return a.label == TextosPropios::Texto("voz_boton_atras");
  });
  ASSERT_NE(back, s.actions.end());
  // The back arrow is an action like the rows, so `listed` is what keeps it from being read as one
  // of them.
  EXPECT_FALSE(back->listed) << "the top bar is not in the list";
}
