// Input routing: which object a tap lands on, what a button then calls, drags and the wheel in a scroll
// view, the back key, and overlays taking everything.
#include "engine/core/Registry.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"

#include <string>
#include <utility>
#include <vector>

using namespace engine;

namespace {
// The target of every button: records the argument and the selection at the time of the call.
struct TapLog : Component {
  std::vector<std::pair<int, std::string>> taps;
  void Pick(int n) {
    SceneObject* sel = Input::CurrentSelected();
    taps.emplace_back(n, sel ? sel->Path() : "-");
  }
};

std::string Box(int x, int y, int w, int h) {
  return R"("rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [)" + std::to_string(x) + ", " + std::to_string(y) +
         R"(], "size": [)" + std::to_string(w) + ", " + std::to_string(h) + "]}";
}
std::string Tap(int arg) {
  return R"({"type": "Button", "onTap": {"target": "Logic", "component": "TapLog", "op": "Pick", "arg": )" +
         std::to_string(arg) + "}}";
}

// Regions on the canvas (x0, y0)-(x1, y1), later objects on top:
//   Back   (100,100)-(500,500)  button 1
//   Front  (300,300)-(700,700)  button 2, above Back where they overlap
//   Glass  (0,0)-(1080,250)     an image that lets taps through, above Back's top strip
//   Card   (700,900)-(900,1100) button 3 without an image; its child Face is the image that catches
//   Muted  (600,600)-(700,700)  catches taps, but its button is disabled
//   Stiff  (800,100)-(1000,300) button 4, not interactable
//   List   (100,1000)-(500,1400) a scroll view; its content is 1000 high with button 5 on top and
//          button 6 at the bottom (900..1000 in the content)
//   Close  (900,1800)-(1000,1900) button 9, the back button
//   Upright (600,1300)-(700,1500) button 10; Across, button 11, has the same rect turned a quarter:
//          drawn, and so tapped, at (550,1350)-(750,1450), leaving Upright's ends to it
//   Cover  the whole canvas: a disabled image; Ghost the whole canvas: inactive
std::string SceneJson() {
  return R"({"objects": [
    {"name": "Logic", "components": [{"type": "TapLog"}]},
    {"name": "Back", )" +
         Box(100, 100, 400, 400) + R"(, "components": [{"type": "Image"}, )" + Tap(1) + R"(]},
    {"name": "Front", )" +
         Box(300, 300, 400, 400) + R"(, "components": [{"type": "Image"}, )" + Tap(2) + R"(]},
    {"name": "Glass", )" +
         Box(0, 0, 1080, 250) + R"(, "components": [{"type": "Image", "catchesTaps": false}]},
    {"name": "Card", )" +
         Box(700, 900, 200, 200) + R"(, "components": [)" + Tap(3) + R"(],
     "children": [{"name": "Face", "rect": {"fill": true}, "components": [{"type": "Image"}]}]},
    {"name": "Muted", )" +
         Box(600, 600, 100, 100) + R"(, "components": [{"type": "Image"},
      {"type": "Button", "enabled": false, "onTap": {"target": "Logic", "component": "TapLog", "op": "Pick", "arg": 7}}]},
    {"name": "Stiff", )" +
         Box(800, 100, 200, 200) + R"(, "components": [{"type": "Image"},
      {"type": "Button", "interactable": false, "onTap": {"target": "Logic", "component": "TapLog", "op": "Pick", "arg": 4}}]},
    {"name": "List", )" +
         Box(100, 1000, 400, 400) + R"(, "components": [{"type": "ScrollView", "content": "List/Content"}],
     "children": [{"name": "Content", "rect": {"anchor": [0.5, 0], "pivot": [0.5, 0], "size": [400, 1000]},
       "children": [
         {"name": "Top", "rect": {"anchor": [0.5, 0], "pivot": [0.5, 0], "size": [400, 100]},
          "components": [{"type": "Image"}, )" +
         Tap(5) + R"(]},
         {"name": "Bottom", "rect": {"anchor": [0.5, 0], "pivot": [0.5, 0], "pos": [0, 900], "size": [400, 100]},
          "components": [{"type": "Image"}, )" +
         Tap(6) + R"(]}]}]},
    {"name": "Close", )" +
         Box(900, 1800, 100, 100) + R"(, "components": [{"type": "Image"},
      {"type": "Button", "back": true, "onTap": {"target": "Logic", "component": "TapLog", "op": "Pick", "arg": 9}}]},
    {"name": "Upright", )" +
         Box(600, 1300, 100, 200) + R"(, "components": [{"type": "Image"}, )" + Tap(10) + R"(]},
    {"name": "Across", )" +
         Box(600, 1300, 100, 200) + R"(, "components": [{"type": "Image", "quarterTurns": 1}, )" + Tap(11) + R"(]},
    {"name": "Cover", )" +
         Box(0, 0, 1080, 1920) + R"(, "components": [{"type": "Image", "enabled": false}]},
    {"name": "Ghost", "active": false, )" +
         Box(0, 0, 1080, 1920) + R"(, "components": [{"type": "Image"}, )" + Tap(8) + R"(]}
  ]})";
}

class InputTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Registry::Define<TapLog>("TapLog").Op("Pick", &TapLog::Pick);
    AddSceneJson("S", SceneJson());
    Load("S");
  }
  TapLog& Log() { return *Scenes::Find("Logic")->Get<TapLog>(); }
  ScrollView& List() { return *Scenes::Find("List")->Get<ScrollView>(); }
  // A press and release in one place, one event a frame as a finger would give them.
  void TapAt(Vec2 p) {
    Input::QueuePointerDown(p);
    Frames(1);
    Input::QueuePointerUp(p);
    Frames(1);
  }
  void Drag(Vec2 from, Vec2 to, int steps, bool release = true) {
    Input::QueuePointerDown(from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      float f = static_cast<float>(i) / static_cast<float>(steps);
      Input::QueuePointerMove({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
      Frames(1);
    }
    if (release) {
      Input::QueuePointerUp(to);
      Frames(1);
    }
  }
};

// --- hit testing and buttons ------------------------------------------------------------------------

struct HitCase {
  const char* name;
  Vec2 point;
  int arg;               // 0: no button is pressed
  const char* selected;  // the selection while the handler runs
  // Failure messages name the case instead of dumping its bytes.
  friend void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }
};

class InputHitTest : public InputTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(InputHitTest, TapPressesTheButtonOfTheTopmostCatcher) {
  const HitCase& c = GetParam();
  TapAt(c.point);
  if (c.arg == 0) {
    EXPECT_TRUE(Log().taps.empty()) << Log().taps.front().first;
    return;
  }
  ASSERT_EQ(Log().taps.size(), 1u);
  EXPECT_EQ(Log().taps[0].first, c.arg);
  EXPECT_EQ(Log().taps[0].second, c.selected);
  EXPECT_EQ(Input::CurrentSelected(), Scenes::Active()->FindPath(c.selected));
}

INSTANTIATE_TEST_SUITE_P(Input, InputHitTest,
                         ::testing::Values(HitCase{"BackAlone", {150, 400}, 1, "Back"},
                                           HitCase{"FrontAboveBackWhereTheyOverlap", {400, 400}, 2, "Front"},
                                           HitCase{"FrontAlone", {650, 350}, 2, "Front"},
                                           HitCase{"ThroughAnImageThatDoesNotCatch", {150, 150}, 1, "Back"},
                                           HitCase{"ThroughADisabledImageAndAnInactiveObject", {450, 450}, 2, "Front"},
                                           HitCase{"ChildImageTriggersTheButtonAbove", {800, 1000}, 3, "Card"},
                                           HitCase{"DisabledButtonOnTopBlocksWithoutPressing", {650, 650}, 0, ""},
                                           HitCase{"ButtonNotInteractable", {900, 200}, 0, ""},
                                           HitCase{"RightEdgeIsOutside", {700, 350}, 0, ""},
                                           HitCase{"LeftEdgeIsInside", {300, 650}, 2, "Front"},
                                           HitCase{"NothingThere", {1000, 1500}, 0, ""},
                                           HitCase{"ClippedOutOfTheScrollView", {300, 1950}, 0, ""},
                                           HitCase{"InsideTheScrollView", {300, 1050}, 5, "List/Content/Top"},
                                           HitCase{"UprightEndBeyondTheTurnedOne", {650, 1320}, 10, "Upright"},
                                           HitCase{"UprightOtherEnd", {650, 1480}, 10, "Upright"},
                                           HitCase{"TurnedOneOnTopWhereTheyCross", {650, 1400}, 11, "Across"},
                                           HitCase{"TurnedOneOutsideItsOwnRect", {560, 1400}, 11, "Across"},
                                           HitCase{"TurnedOneOtherArm", {740, 1400}, 11, "Across"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(InputTest, PressAndReleaseFurtherApartThanTheSlopIsNoTap) {
  Input::QueuePointerDown({150, 400});
  Frames(1);
  Input::QueuePointerUp({150 + Input::kTapSlop + 1, 400});
  Frames(1);
  EXPECT_TRUE(Log().taps.empty());
  Input::QueuePointerDown({150, 400});
  Input::QueuePointerUp({150 + Input::kTapSlop - 1, 400});
  Frames(1);
  EXPECT_EQ(Log().taps.size(), 1u);
}

TEST_F(InputTest, ButtonWhoseTargetWasDestroyedDoesNothing) {
  Scenes::Destroy(*Scenes::Find("Logic"));
  Frames(1);  // the target is freed now
  TapAt({400, 400});
  // Still the pressed object, but no call into the freed component.
  EXPECT_EQ(Input::CurrentSelected(), Scenes::Find("Front"));
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(InputTest, SelectionIsDroppedWhenTheSelectedObjectIsDestroyed) {
  TapAt({400, 400});
  ASSERT_EQ(Input::CurrentSelected(), Scenes::Find("Front"));
  Scenes::Destroy(*Scenes::Find("Front"));
  Frames(1);
  EXPECT_EQ(Input::CurrentSelected(), nullptr);
}

// --- the scroll view -----------------------------------------------------------------------------

TEST_F(InputTest, DragInsideTheScrollViewFollowsTheFingerAndIsNotATap) {
  ASSERT_FLOAT_EQ(List().MaxOffset(), 600);
  // Up by 300 in steps of 30: the first step already leaves the slop, so every step scrolls.
  Drag({300, 1050}, {300, 750}, 10, /*release=*/false);
  EXPECT_FLOAT_EQ(List().Offset(), 300);
  EXPECT_FLOAT_EQ(List().Content()->AnchoredPosition().y, -300);
  Input::QueuePointerUp({300, 750});
  Frames(60);
  // Inertia carries it on in the same direction, within the end.
  EXPECT_GE(List().Offset(), 300);
  EXPECT_LE(List().Offset(), 600);
  EXPECT_TRUE(Log().taps.empty()) << "the drag started on button 5 and was taken as a tap";
}

TEST_F(InputTest, AFlickGlidesOnUnlessMotionIsReduced) {
  for (bool reduced : {false, true}) {
    SCOPED_TRACE(reduced);
    Motion::SetReduced(reduced);
    List().SetOffset(0);
    Drag({300, 1050}, {300, 750}, 10, /*release=*/false);
    Input::QueuePointerUp({300, 750});
    Frames(60);
    if (reduced)
      EXPECT_FLOAT_EQ(List().Offset(), 300) << "stops where the finger left it";
    else
      EXPECT_GT(List().Offset(), 310) << "inertia carries it on";
  }
  Motion::SetReduced(false);
}

TEST_F(InputTest, DragThatComesBackToItsStartIsStillNotATap) {
  Drag({300, 1050}, {300, 900}, 5, /*release=*/false);
  Drag({300, 900}, {300, 1050}, 5, /*release=*/false);  // no second press: the finger stays down
  Input::QueuePointerUp({300, 1050});
  Frames(1);
  EXPECT_TRUE(Log().taps.empty());
}

TEST_F(InputTest, DragMovesTheContentByTheFingerOnceTheSlopIsPassed) {
  Input::QueuePointerDown({300, 1200});
  Frames(1);
  Input::QueuePointerMove({300, 1190});  // inside the slop: nothing moves yet
  Frames(1);
  EXPECT_FLOAT_EQ(List().Offset(), 0);
  Input::QueuePointerMove({300, 1100});
  Frames(1);
  const float started = List().Offset();
  EXPECT_GT(started, 0);
  EXPECT_LE(started, 100);
  Input::QueuePointerMove({300, 1000});
  Frames(1);
  EXPECT_FLOAT_EQ(List().Offset(), started + 100);
}

TEST_F(InputTest, DragIsClampedAtBothEnds) {
  // Two drags of 380 up each: more than the 600 there is to scroll.
  Drag({300, 1390}, {300, 1010}, 4);
  Drag({300, 1390}, {300, 1010}, 4);
  Frames(60);
  EXPECT_FLOAT_EQ(List().Offset(), 600);
  // The bottom button is inside the viewport now and takes taps.
  TapAt({300, 1350});
  ASSERT_EQ(Log().taps.size(), 1u);
  EXPECT_EQ(Log().taps[0].first, 6);

  Drag({300, 1010}, {300, 1390}, 4);
  Drag({300, 1010}, {300, 1390}, 4);
  Frames(60);
  EXPECT_FLOAT_EQ(List().Offset(), 0);
  EXPECT_FLOAT_EQ(List().Content()->AnchoredPosition().y, 0);
}

TEST_F(InputTest, WheelScrollsInSteppedNotchesClamped) {
  Input::QueueWheel({300, 1200}, -1);
  Frames(1);
  EXPECT_FLOAT_EQ(List().Offset(), 120);
  Input::QueueWheel({300, 1200}, -10);
  Frames(1);
  EXPECT_FLOAT_EQ(List().Offset(), 600);
  Input::QueueWheel({300, 1200}, 2);
  Frames(1);
  EXPECT_FLOAT_EQ(List().Offset(), 360);
  Input::QueueWheel({800, 1200}, -1);  // outside the view
  Frames(1);
  EXPECT_FLOAT_EQ(List().Offset(), 360);
}

// --- back key ---------------------------------------------------------------------------------------

TEST_F(InputTest, BackKeyPressesTheBackButtonOnlyWhileItCanBePressed) {
  Input::QueueBack();
  Frames(1);
  ASSERT_EQ(Log().taps.size(), 1u);
  EXPECT_EQ(Log().taps[0], (std::pair<int, std::string>{9, "Close"}));

  Scenes::Find("Close")->Get<Button>()->SetInteractable(false);
  Input::QueueBack();
  Frames(1);
  Scenes::Find("Close")->Get<Button>()->SetInteractable(true);
  Scenes::Find("Close")->SetActive(false);
  Input::QueueBack();
  Frames(1);
  EXPECT_EQ(Log().taps.size(), 1u);
}

// --- overlays ---------------------------------------------------------------------------------------

struct RecordingOverlay : Overlay {
  bool covers = true;
  std::vector<Vec2> taps;
  int backs = 0;
  void Draw(Graphics&) override {}
  void Tap(Vec2 p) override { taps.push_back(p); }
  void Back() override { ++backs; }
  bool CoversApp() const override { return covers; }
};

class InputOverlayTest : public InputTest, public ::testing::WithParamInterface<bool> {};

TEST_P(InputOverlayTest, OpenOverlayTakesTapsDragsWheelAndBack) {
  auto overlay = std::make_shared<RecordingOverlay>();
  overlay->covers = GetParam();
  Overlays::Open(overlay);
  TapAt({400, 400});
  Input::QueueBack();
  Frames(1);
  Drag({300, 1390}, {300, 1010}, 4);
  Input::QueueWheel({300, 1200}, -1);
  Frames(1);
  EXPECT_TRUE(Log().taps.empty());
  ASSERT_EQ(overlay->taps.size(), 1u);
  EXPECT_EQ(overlay->taps[0], (Vec2{400, 400}));
  EXPECT_EQ(overlay->backs, 1);
  EXPECT_FLOAT_EQ(List().Offset(), 0);

  Overlays::Close(overlay.get());
  TapAt({400, 400});
  ASSERT_EQ(Log().taps.size(), 1u);
  EXPECT_EQ(Log().taps[0].first, 2);
}

INSTANTIATE_TEST_SUITE_P(Input, InputOverlayTest, ::testing::Bool(),
                         [](const auto& p) { return std::string(p.param ? "CoveringTheApp" : "NotCovering"); });
}  // namespace
