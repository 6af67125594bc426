// A text field: what typing puts in (whole characters only, no control characters, up to its
// limit), erasing by character, one field editing at a time, and its label showing typed markup as
// typed.
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

using namespace engine;

namespace {
std::string FieldJson(const std::string& name, int y, int limit) {
  return R"({"name": ")" + name + R"(", "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [100, )" +
         std::to_string(y) + R"(], "size": [800, 150]}, "components": [{"type": "Image"}, {"type": "Label"},)" +
         R"( {"type": "Button", "onTap": {"target": ")" + name + R"(", "component": "TextField", "op": "Edit"}},)" +
         R"( {"type": "TextField", "label": ")" + name + R"(", "maxCodePoints": )" + std::to_string(limit) + "}]}";
}

class TextFieldTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AddSceneJson("S", R"({"objects": [)" + FieldJson("A", 100, 200) + ", " + FieldJson("B", 400, 5) + "]}");
    Load("S");
    Frames(1);
  }
  TextField& Field(const std::string& name) { return *Scenes::Find(name)->Get<TextField>(); }
  void TapOn(float y) {
    Input::QueuePointerDown({500, y});
    Input::QueuePointerUp({500, y});
    Frames(1);
  }
};
}  // namespace

TEST_F(TextFieldTest, TypingKeepsWholeCharactersWithoutControlsUpToTheLimit) {
  struct Caso {
    const char* what;
    std::string typed;
    std::string kept;
  };
  const std::string ene = "\xC3\xB1";  // ñ
  std::string many;
  for (int i = 0; i < 250; ++i) many += ene;
  std::string limit;
  for (int i = 0; i < 200; ++i) limit += ene;
  const Caso casos[] = {
      {"composed accents", "é ñ ç ü", "é ñ ç ü"},
      {"line breaks, tabs and DEL",
       "a\nb\tc\x7f"
       "d\re",
       "abcde"},
      {"a C1 control", "x\xC2\x85y", "xy"},
      {"bytes that start no character",
       "a\xFF\xC0"
       "b",
       "ab"},
      {"a sequence cut short", "ok\xE2\x82", "ok"},
      {"four-byte characters", "\xF0\x9F\x8C\x99", "\xF0\x9F\x8C\x99"},
      {"past 200 characters", many, limit},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.what);
    Field("A").SetText("");
    TapOn(150);
    ASSERT_EQ(TextField::Editing(), &Field("A"));
    TextField::Type(c.typed);
    EXPECT_EQ(Field("A").Text(), c.kept);
    EXPECT_LE(CodePoints(Field("A").Text()), 200u);
    TextField::EndEditing();
  }
}

TEST_F(TextFieldTest, EraseTakesOneWholeCharacterAndOnlyTheEditedFieldChanges) {
  TapOn(150);
  TextField::Type("a\xC3\xB1\xF0\x9F\x8C\x99");
  TextField::Erase();
  EXPECT_EQ(Field("A").Text(), "a\xC3\xB1");
  TextField::Erase();
  EXPECT_EQ(Field("A").Text(), "a");
  TextField::Erase();
  TextField::Erase();
  EXPECT_EQ(Field("A").Text(), "");

  // Tapping the other field moves the editing there; the first keeps its text.
  TextField::Type("kept");
  TapOn(450);
  EXPECT_EQ(TextField::Editing(), &Field("B"));
  TextField::Type("123456789");
  EXPECT_EQ(Field("B").Text(), "12345") << "its own limit";
  EXPECT_EQ(Field("A").Text(), "kept");

  TextField::EndEditing();
  TextField::Type("lost");
  EXPECT_EQ(Field("B").Text(), "12345") << "nothing is typed into a field not being edited";
  Field("B").SetLocked(true);
  TapOn(450);
  EXPECT_EQ(TextField::Editing(), nullptr) << "a locked field takes no editing";
}

TEST_F(TextFieldTest, TheLabelShowsTypedMarkupAsTypedAndACaretWhileEditing) {
  Field("A").SetPlaceholder("Ask");
  EXPECT_EQ(Scenes::Find("A")->Get<Label>()->Text(), "Ask");
  TapOn(150);
  TextField::Type("<color=#ff0000>red</color>");
  const std::string shown = Scenes::Find("A")->Get<Label>()->Text();
  EXPECT_EQ(shown.find("<color="), std::string::npos) << shown;
  EXPECT_EQ(shown.back(), '|');
  TextField::EndEditing();
  EXPECT_NE(Scenes::Find("A")->Get<Label>()->Text().back(), '|');
  EXPECT_EQ(Field("A").Text(), "<color=#ff0000>red</color>") << "the text itself is as typed";
}

// A page's own field sends its whole text at each change (the person may edit in the middle, an
// input method replaces what it composed): the same rules hold, and a change is told once.
TEST_F(TextFieldTest, AWholeTextFromThePageReplacesTheTextUnderTheSameRules) {
  std::vector<std::string> told;
  Field("B").onChange = [&](const std::string& t) { told.push_back(t); };
  TextField::ReplaceText("ignored");
  EXPECT_EQ(Field("B").Text(), "") << "no field is being edited";
  TapOn(450);
  TextField::ReplaceText("n");
  TextField::ReplaceText("\xC3\xB1o");     // the composed ñ replaces the n before it
  TextField::ReplaceText("\xC3\xB1o");     // the same text again: no change told
  TextField::ReplaceText("a\tb\ncdefgh");  // a pasted tab and line break, past the limit of 5
  EXPECT_EQ(Field("B").Text(), "abcde");
  EXPECT_EQ(told, (std::vector<std::string>{"n", "\xC3\xB1o", "abcde"}));
  TextField::ReplaceText("");
  EXPECT_EQ(Field("B").Text(), "");
  EXPECT_EQ(Scenes::Find("B")->Get<Label>()->Text(), "|") << "still editing, the caret alone";
}
