// Scene files: every kind of fault is a SceneError naming the file, the object and the field; templates
// expand with their variables; references resolve whatever the file order.
#include "engine/core/Registry.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Drawing.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRect.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

using namespace engine;

namespace {
// The target type for typed references. Because it is separate from Widget, a path can lead to an
// existing object and still fault: "gauge": "Root" finds Root, but Root holds no TestGauge.
struct Gauge : Component {
  int level = 0;
};

// Has a member for each kind of value the tests bind: int, float, bool, text, an object reference,
// a component reference and lists of two kinds. The tests read the members directly after a build
// to see what the loader stored.
struct Widget : Component {
  // The default matters: kBar gives no count, so the piece test expects 0 from a plain use and 5
  // from the use that sets it.
  int count = 0;
  float speed = 0;
  bool on = false;
  std::string label;
  // Written in JSON as an object path such as "Later/Deep", or null for no target.
  SceneObject* other = nullptr;
  // Also written as an object path, but it resolves to the Gauge on that object, so the object
  // must have one.
  Gauge* gauge = nullptr;
  std::vector<int> numbers;
  std::vector<SceneObject*> refs;
  // Not registered as a field, so scene files cannot fill it. It records operation calls in order,
  // which lets a test check both the argument and that a press ran the operation exactly once.
  std::vector<int> calls;
  // Records -1 as its mark, since it has no argument to store. An Add(-1) would look the same, so
  // tests should pass Add some other number.
  void Reset() { calls.push_back(-1); }
  void Add(int n) { calls.push_back(n); }
};

// Runs from SetUp, so the same types are defined again for each test in the process. The strings
// given here are what the JSON must use and what the expected fault messages quote
// ("TestWidget.count", "has no TestGauge"), so a rename has to be made in all three places.
void DefineTestTypes() {
  Registry::Define<Gauge>("TestGauge").Field("level", &Gauge::level);
  // Reset and Add are registered the same way, but their signatures decide what "arg" may be. Add
  // without one faults with "needs an int", and Reset with one faults with "takes no argument".
  Registry::Define<Widget>("TestWidget")
      .Field("count", &Widget::count)
      .Field("speed", &Widget::speed)
      .Field("on", &Widget::on)
      .Field("label", &Widget::label)
      .Field("other", &Widget::other)
      .Field("gauge", &Widget::gauge)
      .Field("numbers", &Widget::numbers)
      .Field("refs", &Widget::refs)
      .Op("Reset", &Widget::Reset)
      .Op("Add", &Widget::Add);
}

// Base fixture for building scenes straight from JSON text. GoogleTest makes a new fixture object
// per test, so scene_ starts fresh and tests can reuse root names without a path collision.
class SceneLoaderTest : public testing_support::EngineTest {
 protected:
  // The base SetUp must be called by hand, because GoogleTest calls just this override. The types
  // have to be defined before a test builds anything, or their names would be reported as unknown.
  void SetUp() override {
    EngineTest::SetUp();
    DefineTestTypes();
    scene_.SetLoading(true);  // as in a real load: objects are built without hooks
  }
  // Builds `json` into scene_ ("" for the assets folder: pictures and sounds are not checked).
  void Build(const std::string& json) { SceneLoader::Build(scene_, json, "faults.json", ""); }
  // Gives null when the path leads nowhere, so a test can assert on the result before reading
  // through it. Paths start at a root object and join the names with '/'.
  Widget* WidgetAt(const std::string& path) {
    SceneObject* o = scene_.FindPath(path);
    return o ? o->Get<Widget>() : nullptr;
  }
  Scene scene_{"test"};
};

// --- faults ---------------------------------------------------------------------------------------

struct Fault {
  // Also becomes the generated test's name through the lambda at the end of the table, so it must
  // be unique and hold just letters, digits or underscores.
  const char* name;
  // A std::string rather than a literal pointer because many cases are put together at run time,
  // for instance the one sized from kMaxFileBytes.
  std::string json;
  const char* object;  // expected object path in the message ("" when the fault is the whole file)
  const char* field;   // expected field ("" likewise)
  const char* detail;  // another expected part of the message
  // Failure messages name the case instead of dumping its bytes.
  friend void PrintTo(const Fault& c, std::ostream* os) { *os << c.name; }
};

// One object "Root" with a child "Kid" that has the given component JSON.
std::string KidWith(const std::string& component, const std::string& extraRootKeys = "") {
  // extraRootKeys is pasted straight after Root's name, so it must start with its own comma, as in
  // ", \"active\": false". The closing text ends, in order, the component list, Kid, Root's
  // children, Root, the object list and the file.
  return R"({"objects": [{"name": "Root")" + extraRootKeys + R"(, "children": [{"name": "Kid", "components": [)" +
         component + "]}]}]}";
}
// Root carries a TestWidget, so a target of "Root" is good and a case faults just in the part of
// onTap it gets wrong. Kid carries just the Button, which makes "Root/Kid" the target that exists
// but lacks the component.
std::string ButtonOnKid(const std::string& onTap) {
  return R"({"objects": [{"name": "Root", "components": [{"type": "TestWidget"}], "children": [
             {"name": "Kid", "components": [{"type": "Button", "onTap": )" +
         onTap + "}]}]}]}";
}
// Opens `levels` objects inside one another, then closes them, leaving the innermost "children"
// list empty. The JSON depth is 2 + 2 * levels, so Nested(20) reaches 42. The repeated name is no
// duplicate, because each level makes the path longer.
std::string Nested(int levels) {
  std::string s = R"({"objects": [)";
  for (int i = 0; i < levels; ++i) s += R"({"name": "n", "children": [)";
  for (int i = 0; i < levels; ++i) s += "]}";
  return s + "]}";
}

// WithParamInterface adds the parameter to the existing fixture. TestWithParam would bring in a
// second testing::Test base beside the one SceneLoaderTest already has.
class SceneFaultTest : public SceneLoaderTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(SceneFaultTest, IsASceneErrorNamingFileObjectAndField) {
  const Fault& f = GetParam();
  try {
    Build(f.json);
    // FAIL records the failure and returns from the test. An exception of another type is not
    // caught below, so GoogleTest reports it as a failure too: the loader must turn each fault
    // into a SceneError.
    FAIL() << "no SceneError";
  } catch (const SceneError& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find("faults.json"), std::string::npos) << m;
    // An empty string skips the check; the pointer itself must not be null. The closing quote is
    // part of the text searched for, so expecting "Root" does not match a message about
    // "Root/Kid".
    if (*f.object) {
      EXPECT_NE(m.find("object \"" + std::string(f.object) + "\""), std::string::npos) << m;
    }
    if (*f.field) {
      EXPECT_NE(m.find("field \"" + std::string(f.field) + "\""), std::string::npos) << m;
    }
    // Checked in every case, including whole-file faults, where it is the one thing besides the
    // file name that tells the fault apart.
    EXPECT_NE(m.find(f.detail), std::string::npos) << m;
  }
}

// Some inputs are chosen with care. 3000000000 fits 64 bits but exceeds the int32 maximum of
// 2147483647; 18446744073709551615 is 2^64 - 1, which a cast to signed would turn into a
// valid-looking -1. A child with a missing or bad name is reported under its parent, since it has
// no path of its own. The template that uses itself expects no object, as no named object is
// reached, while the two that use each other get eight names deep first.
INSTANTIATE_TEST_SUITE_P(
    SceneLoader, SceneFaultTest,
    ::testing::Values(
        Fault{"UnknownType", KidWith(R"({"type": "NoSuchThing"})"), "Root/Kid", "type", "NoSuchThing"},
        Fault{"ComponentWithoutType", KidWith(R"({"count": 1})"), "Root/Kid", "components", "type"},
        Fault{"UnknownField", KidWith(R"({"type": "TestWidget", "colour": 3})"), "Root/Kid", "TestWidget.colour",
              "unknown field"},
        Fault{"UnknownObjectKey", R"({"objects": [{"name": "Root", "colour": {}}]})", "Root", "colour", "unknown key"},
        Fault{"UnknownTopLevelKey", R"({"objects": [], "extra": 1})", "", "extra", "unknown key"},
        Fault{"NoObjects", R"({"scene": "x"})", "", "objects", "missing"},
        Fault{"UnknownButtonOperation",
              ButtonOnKid(R"({"target": "Root", "component": "TestWidget", "op": "Explode"})"), "Root/Kid",
              "Button.onTap", "Explode"},
        Fault{"ButtonOperationOfUnknownType", ButtonOnKid(R"({"target": "Root", "component": "Ghost", "op": "Reset"})"),
              "Root/Kid", "Button.onTap", "Ghost"},
        Fault{"MissingArgForIntOperation", ButtonOnKid(R"({"target": "Root", "component": "TestWidget", "op": "Add"})"),
              "Root/Kid", "Button.onTap", "needs an int"},
        Fault{"ArgForOperationWithoutOne",
              ButtonOnKid(R"({"target": "Root", "component": "TestWidget", "op": "Reset", "arg": 3})"), "Root/Kid",
              "Button.onTap", "takes no argument"},
        Fault{"TextArgForIntOperation",
              ButtonOnKid(R"({"target": "Root", "component": "TestWidget", "op": "Add", "arg": "3"})"), "Root/Kid",
              "Button.onTap", "integer"},
        Fault{"ButtonTargetMissing",
              ButtonOnKid(R"({"target": "Root/Nobody", "component": "TestWidget", "op": "Reset"})"), "Root/Kid",
              "Button.onTap", "Root/Nobody"},
        Fault{"ButtonTargetLacksTheComponent",
              ButtonOnKid(R"({"target": "Root/Kid", "component": "TestWidget", "op": "Reset"})"), "Root/Kid",
              "Button.onTap", "has no TestWidget"},
        Fault{"UnresolvedReference", KidWith(R"({"type": "TestWidget", "other": "Root/Nope"})"), "Root/Kid",
              "TestWidget.other", "Root/Nope"},
        Fault{"UnresolvedReferenceInAList", KidWith(R"({"type": "TestWidget", "refs": ["Root", "Gone"]})"), "Root/Kid",
              "TestWidget.refs", "Gone"},
        Fault{"ReferenceLacksTheComponentType", KidWith(R"({"type": "TestWidget", "gauge": "Root"})"), "Root/Kid",
              "TestWidget.gauge", "has no TestGauge"},
        Fault{"NumberForReference", KidWith(R"({"type": "TestWidget", "other": 5})"), "Root/Kid", "TestWidget.other",
              "path"},
        Fault{"TextForInt", KidWith(R"({"type": "TestWidget", "count": "three"})"), "Root/Kid", "TestWidget.count",
              "integer"},
        Fault{"FractionForInt", KidWith(R"({"type": "TestWidget", "count": 1.5})"), "Root/Kid", "TestWidget.count",
              "integer"},
        Fault{"IntOutOfRange", KidWith(R"({"type": "TestWidget", "count": 3000000000})"), "Root/Kid",
              "TestWidget.count", "out of range"},
        Fault{"UnsignedThatWouldWrap", KidWith(R"({"type": "TestWidget", "count": 18446744073709551615})"), "Root/Kid",
              "TestWidget.count", "out of range"},
        Fault{"NumberForBool", KidWith(R"({"type": "TestWidget", "on": 1})"), "Root/Kid", "TestWidget.on",
              "true or false"},
        Fault{"TextForFloat", KidWith(R"({"type": "TestWidget", "speed": "fast"})"), "Root/Kid", "TestWidget.speed",
              "number"},
        Fault{"NumberForText", KidWith(R"({"type": "TestWidget", "label": 5})"), "Root/Kid", "TestWidget.label",
              "text"},
        Fault{"ScalarForList", KidWith(R"({"type": "TestWidget", "numbers": 3})"), "Root/Kid", "TestWidget.numbers",
              "list"},
        Fault{"WrongElementInList", KidWith(R"({"type": "TestWidget", "numbers": [1, "2"]})"), "Root/Kid",
              "TestWidget.numbers", "integer"},
        Fault{"TextForEnabled", KidWith(R"({"type": "TestWidget", "enabled": "yes"})"), "Root/Kid",
              "TestWidget.enabled", "true or false"},
        Fault{"BadShorthandValue", R"({"objects": [{"name": "Root", "rect": {"pos": [1]}}]})", "Root", "LayoutRect.pos",
              "[x, y]"},
        Fault{"DuplicatePath", R"({"objects": [{"name": "Root", "children": [{"name": "Kid"}, {"name": "Kid"}]}]})",
              "Root/Kid", "name", "two objects"},
        Fault{"DuplicateRoot", R"({"objects": [{"name": "Root"}, {"name": "Root"}]})", "Root", "name", "two objects"},
        Fault{"MissingName", R"({"objects": [{"name": "Root", "children": [{"active": true}]}]})", "Root", "name",
              "name"},
        Fault{"EmptyName", R"({"objects": [{"name": "Root", "children": [{"name": ""}]}]})", "Root", "name", "name"},
        Fault{"SlashInName", R"({"objects": [{"name": "Root", "children": [{"name": "a/b"}]}]})", "Root", "name",
              "'/'"},
        Fault{"UnknownTemplate", R"({"objects": [{"name": "Root", "children": [{"use": "nope", "count": 1}]}]})",
              "Root", "use", "nope"},
        Fault{"TemplateUsesItself",
              R"({"templates": {"t": {"use": "t", "count": 1}}, "objects": [{"use": "t", "count": 1}]})", "", "use",
              "nested"},
        Fault{"TemplatesUseEachOther",
              R"({"templates": {"a": {"name": "A{i}", "children": [{"use": "b", "count": 2}]},
                                 "b": {"name": "B{i}", "children": [{"use": "a", "count": 2}]}},
                  "objects": [{"use": "a", "count": 1}]})",
              "A0/B0/A0/B0/A0/B0/A0/B0", "use", "nested"},
        Fault{"ListShorterThanCount",
              R"({"templates": {"t": {"name": "T{i}"}}, "objects": [{"use": "t", "count": 3, "vars": {"x": [1, 2]}}]})",
              "", "vars", "shorter"},
        Fault{"CountOutOfRange", R"({"templates": {"t": {"name": "T{i}"}}, "objects": [{"use": "t", "count": 1001}]})",
              "", "count", "range"},
        Fault{"InstancesCollide", R"({"templates": {"t": {"name": "Same"}}, "objects": [{"use": "t", "count": 2}]})",
              "Same", "name", "two objects"},
        Fault{"NestingDeeperThanTheCap", Nested(20), "", "", "nesting deeper than 32"},
        Fault{"OverTheSizeCap", R"({"objects": [], "scene": ")" + std::string(SceneLoader::kMaxFileBytes, 'x') + "\"}",
              "", "", "larger than"},
        Fault{"ZeroLength", "", "", "", "empty"}, Fault{"InvalidJson", "{\"objects\": [}", "", "", "not valid JSON"},
        Fault{"NotAnObject", "[]", "", "", "one JSON object"}),
    [](const auto& p) { return std::string(p.param.name); });

// The accepted side of the nesting limit, paired with the NestingDeeperThanTheCap case. One more
// level would make 34 and be refused, so changing the cap means changing this count.
TEST_F(SceneLoaderTest, NestingJustUnderTheCapLoads) {
  // The top object and its list are 2 levels, each object with its "children" list 2 more: 32.
  EXPECT_NO_THROW(Build(Nested(15)));
  // The name appears once per level, fifteen times, so this finds the innermost object and shows
  // that nothing was cut off on the way down.
  EXPECT_NE(scene_.FindPath("n/n/n/n/n/n/n/n/n/n/n/n/n/n/n"), nullptr);
}

TEST_F(SceneLoaderTest, FileFromTheStoreIsCappedAndNamed) {
  // One byte over the cap, and nothing but spaces. That is not valid JSON either, so getting the
  // "larger than" message shows that size is judged before the text is parsed.
  files_.files["/mem/scenes/Big.json"] = std::string(SceneLoader::kMaxFileBytes + 1, ' ');
  try {
    SceneLoader::BuildFromFile(scene_, files_, "/mem/scenes/Big.json", "");
    FAIL() << "no SceneError";
  } catch (const SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("/mem/scenes/Big.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("larger than"), std::string::npos) << e.what();
  }
  try {
    SceneLoader::BuildFromFile(scene_, files_, "/mem/scenes/Missing.json", "");
    FAIL() << "no SceneError";
  } catch (const SceneError& e) {
    // For a missing file just the full path is required in the message; the rest of the wording is
    // left open.
    EXPECT_NE(std::string(e.what()).find("/mem/scenes/Missing.json"), std::string::npos) << e.what();
  }
}

// --- values and references -------------------------------------------------------------------------

TEST_F(SceneLoaderTest, FieldsOfEveryKindAreBoundAndReferencesResolveWhateverTheFileOrder) {
  // The widget and the button come before everything they point at.
  Build(R"({"objects": [
    {"name": "First", "components": [
      {"type": "TestWidget", "count": -7, "speed": 2.5, "on": true, "label": "Lúa", "other": "Later/Deep",
       "gauge": "Later", "numbers": [3, 1, 2], "refs": ["Later", "Later/Deep", "First"], "enabled": false},
      {"type": "Button", "onTap": {"target": "Later/Deep", "component": "TestWidget", "op": "Add", "arg": 42}}]},
    {"name": "Later", "components": [{"type": "TestGauge", "level": 3}],
     "children": [{"name": "Deep", "active": false, "components": [{"type": "TestWidget"}]}]}]})");
  Widget* w = WidgetAt("First");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->count, -7);
  EXPECT_FLOAT_EQ(w->speed, 2.5f);
  EXPECT_TRUE(w->on);
  EXPECT_EQ(w->label, "Lúa");
  EXPECT_EQ(w->other, scene_.FindPath("Later/Deep"));
  EXPECT_EQ(w->gauge, scene_.FindPath("Later")->Get<Gauge>());
  // Given out of order on purpose, to show that a list keeps the order of the file.
  EXPECT_EQ(w->numbers, (std::vector<int>{3, 1, 2}));
  // The last entry is the object holding the list, so an object may refer to itself.
  EXPECT_EQ(w->refs, (std::vector<SceneObject*>{scene_.FindPath("Later"), scene_.FindPath("Later/Deep"),
                                                scene_.FindPath("First")}));
  // "enabled" is not among the fields registered for TestWidget, yet it is accepted beside them.
  EXPECT_FALSE(w->Enabled());
  // Deep is inactive, and both the reference and the button target above still had to find it:
  // path lookup does not skip inactive objects.
  EXPECT_FALSE(scene_.FindPath("Later/Deep")->ActiveSelf());
  // The button's target resolved to the later object's widget.
  scene_.FindPath("First")->Get<Button>()->Press();
  EXPECT_EQ(WidgetAt("Later/Deep")->calls, (std::vector<int>{42}));
}

// null is how a file writes "no target". Other values that are not a path are refused, as the
// NumberForReference fault case shows.
TEST_F(SceneLoaderTest, NullReferenceClearsAndAnEmptyListIsAllowed) {
  Build(R"({"objects": [{"name": "A", "components": [{"type": "TestWidget", "other": null, "refs": []}]}]})");
  EXPECT_EQ(WidgetAt("A")->other, nullptr);
  EXPECT_TRUE(WidgetAt("A")->refs.empty());
}

TEST_F(SceneLoaderTest, LoadedSceneRunsNoHookUntilTheLoadActivatesIt) {
  // Through the scene catalogue: OnCreate sees references already resolved.
  struct Checker : Component {
    // Starts false, so the check at the end fails both when OnCreate ran too early and when it did
    // not run.
    bool resolvedAtCreate = false;
    // Needs a Widget on the same object. The checker is listed before that widget, and A before B,
    // so this turns true only if the components, the later object and the reference are all in
    // place before the first hook runs.
    void OnCreate() override { resolvedAtCreate = Object().Get<Widget>()->other != nullptr; }
  };
  // Defined here because the type is local to this test and DefineTestTypes cannot name it.
  Registry::Define<Checker>("TestChecker");
  AddSceneJson("S", R"({"objects": [
    {"name": "A", "components": [{"type": "TestChecker"}, {"type": "TestWidget", "other": "B"}]},
    {"name": "B"}]})");
  // Goes through the catalogue and not through scene_, which is held in its loading state. That is
  // why the result is looked up with Scenes::Find.
  Load("S");
  EXPECT_TRUE(Scenes::Find("A")->Get<Checker>()->resolvedAtCreate);
}

// --- templates -------------------------------------------------------------------------------------

TEST_F(SceneLoaderTest, CountWithFromStepAndListVariables) {
  Build(R"({"templates": {"card": {"name": "Card{i}", "components": [
              {"type": "TestWidget", "count": "{x}", "speed": "{s}", "label": "Card {i} of {suit}", "on": "{flag}"}]}},
            "objects": [{"name": "Table", "children": [
              {"use": "card", "count": 3, "vars": {"x": {"from": 100, "step": -50}, "s": {"from": 0.5, "step": 0.25},
                                                   "suit": ["cups", "swords", "coins"], "flag": [true, false, true]}}]}]})");
  // Worked from "from" + i * "step": 100 + 0 * -50 = 100, then 50, then 0. The text "{x}" is
  // nothing but a variable, so it takes the variable's own type; if it stayed text, the int field
  // would refuse it.
  const int xs[] = {100, 50, 0};
  const float ss[] = {0.5f, 0.75f, 1.0f};
  const char* labels[] = {"Card 0 of cups", "Card 1 of swords", "Card 2 of coins"};
  for (int i = 0; i < 3; ++i) {
    Widget* w = WidgetAt("Table/Card" + std::to_string(i));
    ASSERT_NE(w, nullptr) << i;
    EXPECT_EQ(w->count, xs[i]);  // an integer stays an integer field value
    EXPECT_FLOAT_EQ(w->speed, ss[i]);
    EXPECT_EQ(w->label, labels[i]);
    // Mirrors the flag list [true, false, true], where entry 1 is the false one.
    EXPECT_EQ(w->on, i != 1);
  }
  // A count of 3 gives indices 0 to 2, so there is no Card3.
  EXPECT_EQ(scene_.FindPath("Table/Card3"), nullptr);
  EXPECT_EQ(scene_.FindPath("Table")->Children().size(), 3u);
}

TEST_F(SceneLoaderTest, EachMakesOneInstancePerEntryWithItsOwnVariablesAndIndex) {
  Build(
      R"({"templates": {"slot": {"name": "{id}", "components": [{"type": "TestWidget", "count": "{i}", "label": "{text}"}]}},
            "objects": [{"use": "slot", "each": [{"id": "Past", "text": "was"}, {"id": "Present", "text": "is"},
                                                  {"id": "Future", "text": "will be"}]}]})");
  // The template is used in the top "objects" list, so its instances become roots. The number of
  // entries in "each" takes the place of a count, and {i} still numbers them from 0.
  ASSERT_EQ(scene_.Roots().size(), 3u);
  EXPECT_EQ(WidgetAt("Past")->count, 0);
  EXPECT_EQ(WidgetAt("Present")->count, 1);
  EXPECT_EQ(WidgetAt("Future")->label, "will be");
}

TEST_F(SceneLoaderTest, IndexIsSubstitutedInNamesAndInReferencePaths) {
  // Each row's widget points at its own dot and at the next row; the last row's next is declared
  // after the rows, by hand.
  Build(R"({"templates": {"row": {"name": "Row{i}", "components": [
              {"type": "TestWidget", "other": "Rows/Row{i}/Dot{i}", "refs": ["Rows/Row{next}"]}],
              "children": [{"name": "Dot{i}", "components": [{"type": "TestGauge", "level": "{i}"}]}]}},
            "objects": [{"name": "Rows", "children": [
              {"use": "row", "count": 2, "vars": {"next": {"from": 1, "step": 1}}}, {"name": "Row2"}]}]})");
  // With next = 1 + i, row 0 points at Row1 and row 1 at Row2. Row2 comes from no template, which
  // shows that a substituted path is resolved like one written by hand.
  for (int i = 0; i < 2; ++i) {
    Widget* w = WidgetAt("Rows/Row" + std::to_string(i));
    ASSERT_NE(w, nullptr);
    SceneObject* dot = scene_.FindPath("Rows/Row" + std::to_string(i) + "/Dot" + std::to_string(i));
    ASSERT_NE(dot, nullptr);
    EXPECT_EQ(w->other, dot);
    EXPECT_EQ(dot->Get<Gauge>()->level, i);
    ASSERT_EQ(w->refs.size(), 1u);
    EXPECT_EQ(w->refs[0], scene_.FindPath("Rows/Row" + std::to_string(i + 1)));
  }
}

// An unknown name in braces is not a fault in itself, so a misspelt variable shows up as literal
// text in a label. In a reference path it would remain in the path and normally fail to resolve.
TEST_F(SceneLoaderTest, BracesThatNameNoVariableStayAsWritten) {
  Build(R"({"templates": {"t": {"name": "T{i}", "components": [{"type": "TestWidget", "label": "{unknown} {i} {"}]}},
            "objects": [{"use": "t", "count": 1}]})");
  EXPECT_EQ(WidgetAt("T0")->label, "{unknown} 0 {");
}

TEST_F(SceneLoaderTest, TemplateUsedInsideATemplateExpandsWithItsOwnIndex) {
  Build(R"({"templates": {"row": {"name": "Row{i}", "children": [{"use": "cell", "count": 2}]},
                          "cell": {"name": "Cell{i}", "components": [{"type": "TestWidget", "count": "{i}"}]}},
            "objects": [{"use": "row", "count": 2}]})");
  // The inner {i} is the cell's index and hides the row's. Were the row's index used, both cells
  // of Row0 would be named Cell0 and collide.
  for (const char* p : {"Row0/Cell0", "Row0/Cell1", "Row1/Cell0", "Row1/Cell1"}) EXPECT_NE(WidgetAt(p), nullptr) << p;
  EXPECT_EQ(WidgetAt("Row1/Cell1")->count, 1);
}
// --- shared pieces ---------------------------------------------------------------------------------

class ScenePieceTest : public SceneLoaderTest {
 protected:
  using Pieces = std::vector<std::pair<std::string, std::string>>;
  // Writes the scene and the given pieces into the memory store and builds the scene from there.
  void BuildWithPieces(const std::string& json, const Pieces& pieces, Scene& into) {
    // The piece's name becomes its file name in the "pieces" folder beside S.json, which is where
    // a use looks for it. Files already in the store stay there unless a piece of the same name
    // replaces them.
    for (auto& [name, text] : pieces) files_.files["/mem/scenes/pieces/" + name + ".json"] = text;
    files_.files["/mem/scenes/S.json"] = json;
    SceneLoader::BuildFromFile(into, files_, "/mem/scenes/S.json", "");
  }
  void BuildWithPieces(const std::string& json, const Pieces& pieces) { BuildWithPieces(json, pieces, scene_); }
  // The message of the SceneError a build in a fresh scene and store throws, or "" when it loads.
  std::string FaultOf(const std::string& json, const Pieces& pieces) {
    // Drops the pieces of the previous case. Otherwise a leftover Bar.json could satisfy a use
    // that is meant to find nothing.
    files_.files.clear();
    // Each case builds a root named Canvas, so sharing one scene could add path collisions that
    // have nothing to do with the case.
    Scene scratch("test");
    try {
      BuildWithPieces(json, pieces, scratch);
    } catch (const SceneError& e) {
      // The text is copied into the returned string before the exception object goes away.
      return e.what();
    }
    // The caller takes an empty result to mean that the scene loaded without a fault.
    return "";
  }
};

// Its references are full scene paths, not relative to the piece, so they resolve only in a scene
// that has Canvas/Bar and its Title. A use elsewhere still points at those objects unless "set"
// replaces the reference.
const char* const kBar = R"({"name": "Bar", "components": [{"type": "TestWidget", "other": "Canvas/Bar/Title"},
    {"type": "Button", "onTap": {"target": "Canvas/Bar", "component": "TestWidget", "op": "Add", "arg": 7}}],
    "children": [{"name": "Title", "components": [{"type": "TestGauge", "level": 3}]}]})";

TEST_F(ScenePieceTest, APieceBuildsAsIfWrittenWhereItIsUsedWithItsReferencesResolved) {
  BuildWithPieces(R"({"objects": [{"name": "Canvas", "children": [{"name": "Before"}, {"piece": "Bar"},
                       {"name": "After", "components": [{"type": "TestWidget", "other": "Canvas/Bar/Title"}]}]}]})",
                  {{"Bar", kBar}});
  SceneObject* canvas = scene_.FindPath("Canvas");
  ASSERT_NE(canvas, nullptr);
  ASSERT_EQ(canvas->Children().size(), 3u);
  // Index 1 lies between Before and After, matching the position of the use in the list.
  EXPECT_EQ(canvas->Children()[1]->Name(), "Bar");  // in the place of its use, not appended
  SceneObject* title = scene_.FindPath("Canvas/Bar/Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Get<Gauge>()->level, 3);
  EXPECT_EQ(WidgetAt("Canvas/Bar")->other, title);
  EXPECT_EQ(WidgetAt("Canvas/After")->other, title);  // the scene reaches into the piece by path
  // The button inside the piece targets the piece's own top object, so the 7 must arrive in that
  // widget's calls.
  scene_.FindPath("Canvas/Bar")->Get<Button>()->Press();
  EXPECT_EQ(WidgetAt("Canvas/Bar")->calls, (std::vector<int>{7}));
}

TEST_F(ScenePieceTest, ThePiecesFolderIsBesideTheSceneFileAndAPieceMayUseAnother) {
  // A decoy with the same file name in another folder. If it were picked, the object would be
  // called Wrong and the path below would not exist.
  files_.files["/elsewhere/pieces/Inner.json"] = R"({"name": "Wrong"})";
  BuildWithPieces(
      R"({"objects": [{"name": "Canvas", "children": [{"piece": "Outer"}]}]})",
      {{"Outer", R"({"name": "Outer", "children": [{"piece": "Inner"}]})"}, {"Inner", R"({"name": "Inner"})"}});
  // Inner is used from within Outer yet comes from the same folder: nested uses look beside the
  // scene file, not in a folder below the piece.
  EXPECT_NE(scene_.FindPath("Canvas/Outer/Inner"), nullptr);
}

// "set" names a component type on the piece's top object, then the fields to give it. Here it is
// written inside another piece, Sub. The plain use under Canvas is also needed so that the second
// Bar's button target, Canvas/Bar, resolves.
TEST_F(ScenePieceTest, SetGivesFieldsToTheTopObjectsComponentForThisUseOnly) {
  BuildWithPieces(
      R"({"objects": [{"name": "Canvas", "children": [{"piece": "Bar"}]},
                                  {"name": "Other", "children": [{"piece": "Sub"}]}]})",
      {{"Bar", kBar},
       {"Sub",
        R"({"name": "Sub", "children": [{"piece": "Bar", "set": {"TestWidget": {"count": 5, "other": "Other/Sub"}}}]})"}});
  // The first use kept what the file says; the second changed one field and added another.
  EXPECT_EQ(WidgetAt("Canvas/Bar")->count, 0);
  EXPECT_EQ(WidgetAt("Canvas/Bar")->other, scene_.FindPath("Canvas/Bar/Title"));
  EXPECT_EQ(WidgetAt("Other/Sub/Bar")->count, 5);
  // The path in "set" is a full scene path as well, even though it is written inside Sub.
  EXPECT_EQ(WidgetAt("Other/Sub/Bar")->other, scene_.FindPath("Other/Sub"));
}

TEST_F(ScenePieceTest, ChildrenGivenWithAUseComeAfterThePiecesOwnAndMayPointIntoIt) {
  BuildWithPieces(R"({"objects": [{"name": "Canvas", "children": [{"piece": "Bar", "children": [
                       {"name": "Extra", "components": [{"type": "TestWidget", "other": "Canvas/Bar/Title"}]}]}]}]})",
                  {{"Bar", kBar}});
  SceneObject* bar = scene_.FindPath("Canvas/Bar");
  ASSERT_NE(bar, nullptr);
  // Title comes from the piece and Extra from the use, so there are two children, with the piece's
  // own first.
  ASSERT_EQ(bar->Children().size(), 2u);
  EXPECT_EQ(bar->Children()[0]->Name(), "Title");
  EXPECT_EQ(bar->Children()[1]->Name(), "Extra");
  EXPECT_EQ(WidgetAt("Canvas/Bar/Extra")->other, scene_.FindPath("Canvas/Bar/Title"));
}

// Build is given bare text and no folder to find pieces in. The use must then end in a SceneError
// naming the piece.
TEST_F(ScenePieceTest, WithoutAPieceReaderAUseIsAFaultNotACrash) {
  try {
    Build(R"({"objects": [{"name": "Canvas", "children": [{"piece": "Bar"}]}]})");
    FAIL() << "no SceneError";
  } catch (const SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("Bar"), std::string::npos) << e.what();
  }
}

TEST_F(ScenePieceTest, EveryFaultNamesTheSceneFileThePieceAndWhatIsWrong) {
  // Left open inside Canvas's list of children. Each case adds its entry and the loop closes the
  // text, so one `use` may hold two entries joined by a comma, as UsedTwiceInOnePlace does.
  const std::string inCanvas = R"({"objects": [{"name": "Canvas", "children": [)";
  struct Case {
    const char* name;
    std::string use;  // the entry in Canvas's children
    Pieces pieces;
    // Each part is searched for on its own anywhere in the message; their order is not checked.
    std::vector<std::string> expected;  // parts of the message
  };
  // "../S" would lead from the pieces folder back to the scene file itself. TooDeep nests 40
  // balanced lists in one object, 41 levels of valid JSON, so depth is the sole fault. Alias holds
  // another use instead of a named object, which leaves no object to hang the added children on.
  // The text after the file name tells who is at fault: ", piece" for the piece's content, ":
  // object" for what the scene adds.
  const std::vector<Case> cases = {
      {"NoSuchFile",
       R"({"piece": "Missing"})",
       {},
       {"/mem/scenes/S.json", "object \"Canvas\"", "field \"piece\"", "no piece named \"Missing\"",
        "/mem/scenes/pieces/Missing.json"}},
      {"LeavesTheFolder", R"({"piece": "../S"})", {}, {"field \"piece\"", "\"../S\""}},
      {"Subfolder", R"({"piece": "a/b"})", {}, {"field \"piece\"", "\"a/b\""}},
      {"EmptyName", R"({"piece": ""})", {}, {"field \"piece\"", "letters, digits"}},
      {"NotAText", R"({"piece": 3})", {}, {"field \"piece\"", "piece name"}},
      {"KeyBesideThePiece",
       R"({"piece": "Bar", "name": "Other"})",
       {{"Bar", kBar}},
       {"field \"name\"", "unknown key beside \"piece\""}},
      {"NotJson", R"({"piece": "Bar"})", {{"Bar", "{\"name\": "}}, {"piece \"Bar\"", "not valid JSON"}},
      {"NotAnObject", R"({"piece": "Bar"})", {{"Bar", "[]"}}, {"piece \"Bar\" must hold one object"}},
      {"TooDeep",
       R"({"piece": "Bar"})",
       {{"Bar", R"({"name": "n", "children": )" + std::string(40, '[') + std::string(40, ']') + "}"}},
       {"piece \"Bar\"", "nesting deeper than 32"}},
      {"BadFieldInside",
       R"({"piece": "Bar"})",
       {{"Bar", R"({"name": "Bar", "components": [{"type": "TestWidget", "count": "x"}]})"}},
       {"/mem/scenes/S.json, piece \"Bar\"", "object \"Canvas/Bar\"", "field \"TestWidget.count\"", "integer"}},
      // References resolve after the whole scene is built: the fault still names the piece.
      {"ReferenceLeadsNowhere",
       R"({"piece": "Bar"})",
       {{"Bar", R"({"name": "Bar", "components": [{"type": "TestWidget", "other": "Elsewhere/Title"}]})"}},
       {"/mem/scenes/S.json, piece \"Bar\"", "object \"Canvas/Bar\"", "field \"TestWidget.other\"", "Elsewhere/Title"}},
      {"SetOnATypeThePieceLacks",
       R"({"piece": "Bar", "set": {"TestGauge": {"level": 1}}})",
       {{"Bar", kBar}},
       {"field \"set.TestGauge\"", "has no TestGauge component on its top object"}},
      {"SetChangesTheType",
       R"({"piece": "Bar", "set": {"TestWidget": {"type": "TestGauge"}}})",
       {{"Bar", kBar}},
       {"field \"set.TestWidget\"", "type"}},
      {"SetNotAnObject", R"({"piece": "Bar", "set": ["count"]})", {{"Bar", kBar}}, {"field \"set\"", "expected"}},
      {"SetAnUnknownField",
       R"({"piece": "Bar", "set": {"TestWidget": {"colour": 1}}})",
       {{"Bar", kBar}},
       {"piece \"Bar\"", "field \"TestWidget.colour\"", "unknown field"}},
      {"AddedChildCollidesWithThePiecesOwn",
       R"({"piece": "Bar", "children": [{"name": "Title"}]})",
       {{"Bar", kBar}},
       {"object \"Canvas/Bar/Title\"", "two objects have this path"}},
      // A fault in what the scene adds names the scene, not the piece.
      {"AddedChildFaultNamesTheScene",
       R"({"piece": "Bar", "children": [{"name": "X", "colour": 1}]})",
       {{"Bar", kBar}},
       {"/mem/scenes/S.json: object \"Canvas/Bar/X\"", "field \"colour\""}},
      {"ChildrenForAPieceThatIsAnotherUse",
       R"({"piece": "Alias", "children": [{"name": "X"}]})",
       {{"Alias", R"({"piece": "Bar"})"}, {"Bar", kBar}},
       {"field \"children\"", "not one named object"}},
      {"UsedTwiceInOnePlace",
       R"({"piece": "Bar"}, {"piece": "Bar"})",
       {{"Bar", kBar}},
       {"object \"Canvas/Bar\"", "two objects have this path"}},
      {"UsesItself",
       R"({"piece": "Loop"})",
       {{"Loop", R"({"name": "L", "children": [{"piece": "Loop"}]})"}},
       {"field \"piece\"", "nested more than 8 deep"}},
  };
  for (const Case& c : cases) {
    // The suffix closes the children list, Canvas, the object list and the file.
    const std::string m = FaultOf(inCanvas + c.use + "]}]}", c.pieces);
    // Stops the whole loop at the first case that loads, so later cases do not run. A missing
    // message part below is recorded and the loop goes on.
    ASSERT_FALSE(m.empty()) << c.name << ": loaded";
    for (const auto& part : c.expected) EXPECT_NE(m.find(part), std::string::npos) << c.name << ": " << m;
  }
}
}  // namespace
