// The pressed look of buttons: drawn in the frame of the input that causes it, kept while held and
// briefly after a tap, gone when the pointer wanders off or starts a drag, never on a button that
// cannot be pressed; and a button at rest asks the loop for no frames.
#include "engine/core/Registry.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Drawing.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/PressedLook.h"
#include "support/EngineTest.h"

#include <sstream>
#include <string>
#include <vector>

using namespace engine;

namespace {
struct Presses : Component {
  int count = 0;
  void Hit(int) { ++count; }
};

std::string Box(int x, int y, int w, int h) {
  return R"("rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [)" + std::to_string(x) + ", " + std::to_string(y) +
         R"(], "size": [)" + std::to_string(w) + ", " + std::to_string(h) + "]}";
}
std::string Press(bool back = false, bool interactable = true) {
  return std::string(R"({"type": "Button", "back": )") + (back ? "true" : "false") + R"(, "interactable": )" +
         (interactable ? "true" : "false") +
         R"(, "onTap": {"target": "Logic", "component": "Presses", "op": "Hit", "arg": 1}})";
}

// Play   (100,100)-(500,300): a button with a picture and a picture inside it (its icon)
// Stiff  (100,400)-(500,600): a button that is not interactable
// List   (100,1000)-(500,1400): a scroll view whose content holds the button Row at its top
// Close  (900,1800)-(1000,1900): the back button
std::string SceneJson() {
  return R"({"objects": [
    {"name": "Logic", "components": [{"type": "Presses"}]},
    {"name": "Play", )" +
         Box(100, 100, 400, 200) + R"(, "components": [{"type": "Image", "picture": "ui/button.png"}, )" + Press() +
         R"(],
     "children": [{"name": "Icon", )" +
         Box(20, 20, 100, 100) +
         R"(, "components": [{"type": "Image", "picture": "ui/back.png", "catchesTaps": false}]}]},
    {"name": "Stiff", )" +
         Box(100, 400, 400, 200) + R"(, "components": [{"type": "Image", "picture": "ui/button.png"}, )" +
         Press(false, false) + R"(]},
    {"name": "List", )" +
         Box(100, 1000, 400, 400) + R"(, "components": [{"type": "ScrollView", "content": "List/Content"}],
     "children": [{"name": "Content", "rect": {"anchor": [0.5, 0], "pivot": [0.5, 0], "size": [400, 1000]},
       "children": [{"name": "Row", "rect": {"anchor": [0.5, 0], "pivot": [0.5, 0], "size": [400, 200]},
          "components": [{"type": "Image", "picture": "ui/button.png"}, )" +
         Press() + R"(]}]}]},
    {"name": "Close", )" +
         Box(900, 1800, 100, 100) + R"(, "components": [{"type": "Image", "picture": "ui/back.png"}, )" + Press(true) +
         R"(]}
  ]})";
}

class PressedLookTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Registry::Define<Presses>("Presses").Op("Hit", &Presses::Hit);
    AddSceneJson("S", SceneJson());
    Load("S");
    Frames(1);
  }
  // Draws a frame and tells whether the object's picture came out shaded, unshaded or not at all.
  char Look(const std::string& path) {
    graphics_.pictures.clear();
    DrawEverything(graphics_, Rgba{0, 0, 0, 255});
    const RectF r = Scenes::Active()->FindPath(path)->Get<LayoutRect>()->WorldRect();
    for (const auto& d : graphics_.pictures)
      if (d.rect == r) return d.tint == PressedTint(Rgba{}) ? 'P' : d.tint == Rgba{} ? '-' : '?';
    return 'x';
  }
  int Count() { return Scenes::Find("Logic")->Get<Presses>()->count; }
};

// A case is a line of steps, each followed by the look the watched objects must have after it:
//   down X Y / move X Y / up X Y / back   queued, then one frame;   tap X Y   down and up in one frame;
//   frames N   N more frames of 1/60 s.
struct LookCase {
  const char* name;
  std::vector<const char*> watched;
  std::vector<std::pair<const char*, const char*>> steps;  // step, expected looks (one per watched)
  int presses;
};

class PressedLookCases : public PressedLookTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(PressedLookCases, LookFollowsTheInput) {
  const LookCase& c = GetParam();
  for (const auto& [step, want] : c.steps) {
    std::istringstream in(step);
    std::string verb;
    float x = 0, y = 0;
    in >> verb >> x >> y;
    if (verb == "down") Input::QueuePointerDown({x, y});
    if (verb == "move") Input::QueuePointerMove({x, y});
    if (verb == "up") Input::QueuePointerUp({x, y});
    if (verb == "tap") {
      Input::QueuePointerDown({x, y});
      Input::QueuePointerUp({x, y});
    }
    if (verb == "back") Input::QueueBack();
    Frames(verb == "frames" ? static_cast<int>(x) : 1);
    std::string got;
    for (const char* w : c.watched) got += Look(w);
    EXPECT_EQ(got, want) << c.name << ", after \"" << step << "\"";
  }
  EXPECT_EQ(Count(), c.presses) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, PressedLookCases,
    ::testing::Values(
        LookCase{"TapInOneFrameShowsInThatFrameThenFades",
                 {"Play", "Play/Icon"},
                 {{"tap 300 200", "PP"}, {"frames 7", "PP"}, {"frames 3", "--"}},
                 1},
        LookCase{"HeldStaysPressedUntilReleaseAndAMomentAfter",
                 {"Play"},
                 {{"down 300 200", "P"}, {"frames 60", "P"}, {"up 300 200", "P"}, {"frames 10", "-"}},
                 1},
        LookCase{"WanderingOffTakesTheLookAwayAndPressesNothing",
                 {"Play"},
                 {{"down 300 200", "P"}, {"move 300 260", "-"}, {"up 300 260", "-"}, {"frames 10", "-"}},
                 0},
        LookCase{"ADragInAScrollViewIsNoPress",
                 {"List/Content/Row"},
                 {{"down 300 1100", "P"}, {"move 300 1150", "-"}, {"move 300 1200", "-"}, {"up 300 1200", "-"}},
                 0},
        LookCase{"ANotInteractableButtonNeverLooksPressed", {"Stiff"}, {{"down 300 500", "-"}, {"up 300 500", "-"}}, 0},
        LookCase{"TheBackKeyShowsTheBackButtonPressed", {"Close", "Play"}, {{"back", "P-"}, {"frames 10", "--"}}, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PressedLookTest, AButtonAtRestAsksForNoFramesAndOneShowingItsLookDoes) {
  EXPECT_FALSE(Scenes::NeedsFrames()) << "nothing moves on a still screen of buttons";
  Input::QueuePointerDown({300, 200});
  Input::QueuePointerUp({300, 200});
  Frames(1);
  EXPECT_TRUE(Scenes::NeedsFrames()) << "the look must be taken away on time";
  Frames(10);
  EXPECT_EQ(Look("Play"), '-');
  EXPECT_FALSE(Scenes::NeedsFrames());
}

TEST(PressedTint, DarkensColourAndKeepsAlpha) {
  EXPECT_EQ(PressedTint(Rgba{255, 255, 255, 255}), (Rgba{179, 179, 179, 255}));
  EXPECT_EQ(PressedTint(Rgba{100, 0, 200, 40}), (Rgba{70, 0, 140, 40}));
}
}  // namespace
