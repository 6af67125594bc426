// The automation script, run against the real frame loop with a fake target: what each line does,
// the exit codes, and that a wait ends even when game time stands still.
#include "engine/core/Registry.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;

namespace {
// Runs scripts through RunScript with the fixture itself as the target, so every frame and picture
// a script asks for comes back as a call to Step or Shot, and the frame length is asked of
// FrameTime. Step drives the engine's loop and Shot only notes the file name. The scene's two
// buttons call Hit on the counter in the object Logic, which is how a test sees which button a tap
// or key reached. Run empties the two output streams at each call, while the step count, the shots
// and the scene carry over from one script to the next within a test.
struct Counter : Component {
  std::vector<int> hits;
  void Hit(int n) { hits.push_back(n); }
};

class ScriptRunnerTest : public testing_support::EngineTest, public ScriptTarget {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The scene below names TestCounter as a component type and Hit as a button's op, so both are
    // registered before it is loaded.
    Registry::Define<Counter>("TestCounter").Op("Hit", &Counter::Hit);
    // The numbers in the tests come from this layout. Play covers x 100 to 300 and y 100 to 200;
    // List covers y 1000 to 1400 and holds content 1000 high, which leaves 600 to scroll. Logic
    // has no rect and Hidden is inactive, for the lines that must fail on such objects. Title's
    // text holds quotes, a line break and a letter outside ASCII to test how text is printed.
    AddSceneJson("Menu", R"({"objects": [
      {"name": "Logic", "components": [{"type": "TestCounter"}]},
      {"name": "Ui", "rect": {"fill": true}, "children": [
        {"name": "Play", "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [100, 100], "size": [200, 100]},
         "components": [{"type": "Image"}, {"type": "Button",
           "onTap": {"target": "Logic", "component": "TestCounter", "op": "Hit", "arg": 1}}]},
        {"name": "Back", "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [800, 100], "size": [200, 100]},
         "components": [{"type": "Image"}, {"type": "Button", "back": true,
           "onTap": {"target": "Logic", "component": "TestCounter", "op": "Hit", "arg": 2}}]},
        {"name": "Title", "rect": {"size": [400, 100]}, "components": [{"type": "Label", "text": "Say \"hola\"\nñ"}]},
        {"name": "Hidden", "active": false, "rect": {"size": [10, 10]}},
        {"name": "List", "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [0, 1000], "size": [400, 400]},
         "components": [{"type": "ScrollView", "content": "Ui/List/Content"}],
         "children": [{"name": "Content", "rect": {"anchor": [0.5, 0], "pivot": [0.5, 0], "size": [400, 1000]}}]}]}]})");
    Load("Menu");
  }
  // ScriptTarget
  void Step(double dt) override {
    // One call is one frame, so the count tells how many frames a script took.
    ++steps;
    Frames(1, dt);
  }
  bool Shot(const std::string& file, std::string& problem) override {
    // Noted before the failure below, so a refused picture is in the list as well.
    shots.push_back(file);
    if (file.find("full/") != std::string::npos) {
      problem = "no space left";
      return false;
    }
    return true;
  }
  double FrameTime() const override { return frameTime; }

  // Returns the script's exit code. The name test.txt is what error messages put before the line
  // number.
  int Run(const std::string& script) {
    out.str("");
    err.str("");
    return RunScript(*this, script, "test.txt", out, err);
  }
  // Looked up at each call, and needs a loaded scene with Logic in it; the reference points into
  // that component.
  std::vector<int>& Hits() { return Scenes::Find("Logic")->Get<Counter>()->hits; }

  int steps = 0;
  // In seconds: at 0.1, a wait of 1 takes 10 frames. A test that needs another length sets it
  // before Run.
  double frameTime = 0.1;
  std::vector<std::string> shots;
  std::ostringstream out, err;
};

// A frame time so small that the longest wait's frame count overflows (1e-300: undefined behaviour
// when it is converted) or that is not a time at all is refused before any line runs.
TEST_F(ScriptRunnerTest, AFrameTimeOutsideItsRangeIsRefusedBeforeAnyLine) {
  // 5e-5 lies just under the smallest frame time and 2.0 above the largest. NaN makes every
  // ordered comparison false, so a check that only asks "too small or too large" would let it
  // through.
  for (double dt : {1e-300, 5e-5, 0.0, -0.1, 2.0, std::nan("")}) {
    SCOPED_TRACE(dt);
    frameTime = dt;
    steps = 0;
    EXPECT_EQ(Run("wait 3600\nframes 1\n"), 2);
    EXPECT_EQ(steps, 0);
    EXPECT_NE(err.str().find("frame time"), std::string::npos) << err.str();
  }
  // The bound itself is accepted. The loop's last pass left steps at 0, so the 10 frames belong to
  // this wait alone.
  frameTime = kMinFrameTime;
  EXPECT_EQ(Run("wait 0.001\n"), 0);
  EXPECT_EQ(steps, 10);
}

TEST_F(ScriptRunnerTest, WaitAndFramesStepTheLoop) {
  EXPECT_EQ(Run("wait 1\n"), 0);
  EXPECT_EQ(steps, 10);
  EXPECT_NEAR(Time::GameTime(), 1.0, 1e-5);
  // Zero frames and a zero wait are valid lines that step nothing, so the count goes from 10 to 13
  // by the first line only.
  EXPECT_EQ(Run("frames 3\nframes 0\nwait 0\n"), 0);
  EXPECT_EQ(steps, 13);
}

// With the scale at 0 no amount of stepping brings game time to the wait's end, so the frame count
// has to end it: 2 / 0.1 = 20 frames, plus one.
TEST_F(ScriptRunnerTest, WaitEndsEvenWhenGameTimeStandsStill) {
  Time::SetScale(0);
  EXPECT_EQ(Run("wait 2\n"), 0);
  EXPECT_EQ(steps, 21);  // the same span of frame time, and one more
  EXPECT_EQ(Time::GameTime(), 0.0);
}

// The point 150 150 lies inside Play and adds a second 1. Nothing is at 10 10, and such a tap is
// no error. The back key presses the button marked "back", which adds the 2.
TEST_F(ScriptRunnerTest, TapsByPathAndByPointPressButtons) {
  EXPECT_EQ(Run("tap Ui/Play\ntap 150 150\ntap 10 10\nkey back\n"), 0) << err.str();
  EXPECT_EQ(Hits(), (std::vector<int>{1, 1, 2}));
}

// Both ends of the drag lie inside List, and moving up by 300 stays within the 600 it can scroll.
// The wheel then starts from that offset, and its 10 notches are more than enough to reach the
// top, where the offset stops at 0.
TEST_F(ScriptRunnerTest, DragAndWheelScrollTheViewUnderThePoint) {
  EXPECT_EQ(Run("drag 200 1350 200 1050\n"), 0);
  float afterDrag = Scenes::Find("List")->Get<ScrollView>()->Offset();
  EXPECT_GT(afterDrag, 250);  // 300 less what the slop keeps, plus any inertia
  EXPECT_EQ(Run("wheel 200 1200 10\n"), 0);
  EXPECT_FLOAT_EQ(Scenes::Find("List")->Get<ScrollView>()->Offset(), 0);
}

TEST_F(ScriptRunnerTest, SceneTextAndShotReport) {
  EXPECT_EQ(Run("scene\nexpect-scene Menu\ntext Ui/Title\nshot out/a.png\n"), 0) << err.str();
  // Quotes and line breaks are escaped so that a text stays on one output line, while ñ is printed
  // as it is. A met expect-scene and a saved shot print nothing.
  EXPECT_EQ(out.str(), "Menu\nUi/Title = \"Say \\\"hola\\\"\\nñ\"\n");
  EXPECT_EQ(shots, (std::vector<std::string>{"out/a.png"}));
}

TEST_F(ScriptRunnerTest, CommentsAndBlankLinesAreSkipped) {
  EXPECT_EQ(Run("# heading\n\n   \nframes 2 # two\n\t\n"), 0) << err.str();
  EXPECT_EQ(steps, 2);
  // A '#' inside a word is not a comment.
  EXPECT_EQ(Run("frames 2#\n"), 2);
}

// A script and how it must end: code 1 when a line is understood but fails, 2 when it cannot be
// understood.
struct ExitCase {
  const char* name;
  const char* script;
  int code;
  const char* message;  // part of stderr
  // Failure messages name the case instead of dumping its bytes.
  friend void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's own.
class ScriptExitTest : public ScriptRunnerTest, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ScriptExitTest, StopsAtTheFirstBadLineWithItsCode) {
  const ExitCase& c = GetParam();
  // A shot after the bad line shows whether the script went on.
  EXPECT_EQ(Run(std::string(c.script) + "\nshot after.png\n"), c.code);
  EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
  // The list need not be empty, since ShotFails leaves its own refused file in it; only the added
  // shot must be missing.
  for (const auto& s : shots) EXPECT_NE(s, "after.png") << "the script went on after the bad line";
}

INSTANTIATE_TEST_SUITE_P(
    Script, ScriptExitTest,
    ::testing::Values(ExitCase{"WrongScene", "frames 1\nexpect-scene Elsewhere", 1,
                               "test.txt:2: expected scene Elsewhere, found Menu"},
                      ExitCase{"TapMissingObject", "tap Ui/Nobody", 1, "test.txt:1: no visible object at Ui/Nobody"},
                      ExitCase{"TapInactiveObject", "tap Ui/Hidden", 1, "no visible object"},
                      ExitCase{"TapObjectWithoutRect", "tap Logic", 1, "no visible object"},
                      ExitCase{"TextWithoutLabel", "text Ui/Play", 1, "no label at Ui/Play"},
                      ExitCase{"RectWithoutObject", "rect Ui/Nobody", 1,
                               "test.txt:1: no object with a layout rect at Ui/Nobody"},
                      ExitCase{"RectOfObjectWithoutRect", "rect Logic", 1, "no object with a layout rect at Logic"},
                      ExitCase{"RectWithoutPath", "rect", 2, "cannot understand"},
                      ExitCase{"DumpWithAWord", "dump Ui", 2, "cannot understand"},
                      ExitCase{"ShotFails", "shot full/x.png", 1, "cannot save full/x.png: no space left"},
                      ExitCase{"UnknownWord", "\n# ok\nsummon 3", 2, "test.txt:3: cannot understand \"summon 3\""},
                      ExitCase{"WaitWithoutSeconds", "wait", 2, "cannot understand"},
                      ExitCase{"NegativeWait", "wait -1", 2, "cannot understand"},
                      ExitCase{"WaitTooLong", "wait 3601", 2, "cannot understand"},
                      ExitCase{"WaitNotANumber", "wait 1s", 2, "cannot understand"},
                      ExitCase{"WaitInfinite", "wait inf", 2, "cannot understand"},
                      ExitCase{"WaitNan", "wait nan", 2, "cannot understand"},
                      ExitCase{"TooManyFrames", "frames 1000001", 2, "cannot understand"},
                      ExitCase{"TapWithThreeNumbers", "tap 1 2 3", 2, "cannot understand"},
                      ExitCase{"OtherKey", "key menu", 2, "cannot understand"},
                      ExitCase{"SceneWithArgument", "scene Menu", 2, "cannot understand"},
                      ExitCase{"DragShort", "drag 1 2 3", 2, "cannot understand"}),
    [](const auto& p) { return std::string(p.param.name); });
}  // namespace

// Hidden has no anchor of its own and sits in the middle of the 1080 x 1920 canvas: (1080 - 10) /
// 2 = 535 and (1920 - 10) / 2 = 955. Unlike tap, rect answers for an inactive object. In the dump,
// two spaces of indent mark each level and [-] an object without a rect.
TEST_F(ScriptRunnerTest, RectAndDumpReadTheLayoutFromTheScene) {
  EXPECT_EQ(Run("rect Ui/Play\nrect Ui/Hidden\nrect Ui/List/Content\n"), 0) << err.str();
  EXPECT_EQ(out.str(), "Ui/Play = 100 100 200 100\nUi/Hidden = 535 955 10 10\nUi/List/Content = 0 1000 400 1000\n");
  EXPECT_EQ(Run("dump\n"), 0) << err.str();
  EXPECT_EQ(out.str(),
            "scene Menu\n"
            "Logic [-] TestCounter\n"
            "Ui [0 0 1080 1920]\n"
            "  Play [100 100 200 100] Image Button\n"
            "  Back [800 100 200 100] Image Button\n"
            "  Title [340 910 400 100] Label\n"
            "  Hidden (off) [535 955 10 10]\n"
            "  List [0 1000 400 400] ScrollView\n"
            "    Content [0 1000 400 1000]\n");
  // A switched-off component and a kept object show as such.
  Scenes::Find("Play")->Get<Button>()->SetEnabled(false);
  // A kept object is listed under its own heading, so the text looked for below includes the line
  // "kept" right before Logic.
  Scenes::Keep(*Scenes::Find("Logic"));
  EXPECT_EQ(Run("dump\n"), 0) << err.str();
  EXPECT_NE(out.str().find("  Play [100 100 200 100] Image Button(off)\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("\nkept\nLogic [-] TestCounter\n"), std::string::npos) << out.str();
}
