// Keyboard focus: the reading order, which buttons the ring visits, the keys, and the ring itself.
#include "engine/core/Registry.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Drawing.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/SceneOverlay.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {
// Drives keyboard focus through small scenes written as JSON and checks which object holds the
// focus, which buttons fired and what was filled on the graphics object. A button's tap ends in
// Pick, which appends that button's number, so the list shows both who was pressed and in what
// order. The fixture registers the component, loads a base scene and sends each key through the
// queue and one frame; several tests then load a scene of their own over it. The two plain tests
// pass rectangles straight to the geometry functions and need no scene.
struct Pressed : Component {
  std::vector<int> args;
  void Pick(int n) { args.push_back(n); }
};

// Builds one 200 x 150 button placed from the top left corner, whose tap calls Pick(arg) on the
// object named Logic, so a scene using it needs a Logic with a Pressed. The extra text is spliced
// into the Image component after its type and must therefore begin with a comma.
std::string ButtonJson(const std::string& name, int x, int y, int arg, const std::string& extra = "") {
  return R"({"name": ")" + name + R"(", "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [)" + std::to_string(x) +
         ", " + std::to_string(y) + R"(], "size": [200, 150]}, "components": [{"type": "Image")" + extra +
         R"(}, {"type": "Button", "onTap": {"target": "Logic", "component": "Pressed", "op": "Pick", "arg": )" +
         std::to_string(arg) + "}}]}";
}

// Two rows of buttons given out of order (the right one first, one a little lower as a card in
// flight would be), a spent button that no longer catches taps, and a hidden one.
std::string SceneJson() {
  // The arguments 1 to 4 follow the expected reading order while the objects are listed as 3, 2,
  // 1, 9, 4, so an order taken from the file would show up. RowOneRight starts 20 below
  // RowOneLeft, well within half its height of 75, and still counts as the same row.
  return R"({"objects": [{"name": "Logic", "components": [{"type": "Pressed"}]}, )" +
         ButtonJson("RowTwoLeft", 100, 700, 3) + ", " + ButtonJson("RowOneRight", 600, 120, 2) + ", " +
         ButtonJson("RowOneLeft", 100, 100, 1) + ", " + ButtonJson("Spent", 350, 700, 9, R"(, "catchesTaps": false)") +
         ", " + ButtonJson("RowTwoRight", 600, 700, 4) + R"(, {"name": "Hidden", "active": false, "children": [)" +
         ButtonJson("Inside", 100, 1200, 8) + "]}]}";
}

class FocusTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The type has to be registered before Load, because the scene names it as a component and its
    // buttons name the op "Pick".
    Registry::Define<Pressed>("Pressed").Op("Pick", &Pressed::Pick);
    AddSceneJson("S", SceneJson());
    Load("S");
  }
  // Looks Logic up on each call, so after another scene is loaded it gives that scene's list.
  // Don't hold the reference across a Load.
  std::vector<int>& Args() { return Scenes::Find("Logic")->Get<Pressed>()->args; }
  // Queueing alone moves nothing; the frame that follows handles the key, so the focus can be
  // checked as soon as this returns.
  void Key(Focus::Key k) {
    Focus::QueueKey(k);
    Frames(1);
  }
  std::string FocusedName() { return Focus::Current() ? Focus::Current()->Object().Name() : "-"; }
};
}  // namespace

TEST(FocusOrder, RowsFromTheTopThenLeftToRight) {
  // Each order lists indices into rects, not positions. In the case of the lower cards the tops
  // are 30, 0 and 45, all above the first card's middle at 50, so they form one row and are sorted
  // by x: 0, 200, 400 gives 1, 2, 0.
  const struct {
    const char* name;
    std::vector<RectF> rects;
    std::vector<std::size_t> order;
  } cases[] = {
      {"one column", {{0, 300, 100, 100}, {0, 0, 100, 100}, {0, 150, 100, 100}}, {1, 2, 0}},
      {"a row given right to left", {{500, 0, 100, 100}, {0, 0, 100, 100}}, {1, 0}},
      {"a row whose cards sit a little lower", {{400, 30, 100, 100}, {0, 0, 100, 100}, {200, 45, 100, 100}}, {1, 2, 0}},
      {"below the first's middle is the next row", {{400, 50, 100, 100}, {0, 0, 100, 100}}, {1, 0}},
      {"nothing", {}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Focus::ReadingOrder(c.rects), c.order) << c.name;
}

TEST_F(FocusTest, TheRingVisitsOnlyButtonsATapCouldPressInReadingOrderAndWraps) {
  std::vector<std::string> names;
  for (auto* b : Focus::Order()) names.push_back(b->Object().Name());
  EXPECT_EQ(names, (std::vector<std::string>{"RowOneLeft", "RowOneRight", "RowTwoLeft", "RowTwoRight"}));

  EXPECT_FALSE(Focus::RingShown());
  Key(Focus::Key::Next);
  EXPECT_EQ(FocusedName(), "RowOneLeft") << "the first Tab starts at the top";
  EXPECT_TRUE(Focus::RingShown());
  // The ring is on RowOneLeft here, so three steps reach the last button and the fourth has to
  // wrap round to the first.
  for (const char* next : {"RowOneRight", "RowTwoLeft", "RowTwoRight", "RowOneLeft"}) {
    Key(Focus::Key::Next);
    EXPECT_EQ(FocusedName(), next);
  }
  Key(Focus::Key::Previous);
  EXPECT_EQ(FocusedName(), "RowTwoRight") << "back past the first wraps to the last";
}

TEST_F(FocusTest, ReturnPressesTheFocusedButtonOnlyWhileTheRingShows) {
  Key(Focus::Key::Activate);
  EXPECT_TRUE(Args().empty()) << "nothing focused yet";
  Key(Focus::Key::Previous);
  EXPECT_EQ(FocusedName(), "RowTwoRight") << "Shift+Tab first goes to the last";
  Key(Focus::Key::Activate);
  EXPECT_EQ(Args(), std::vector<int>{4});
  EXPECT_EQ(Input::CurrentSelected(), Scenes::Find("RowTwoRight"))
      << "the handler sees the pressed object, as on a tap";

  // The point (1000, 1800) lies clear of every button, so this press and release can hide the ring
  // without adding to the list, which must still hold one entry below.
  Input::QueuePointerDown({1000, 1800});
  Input::QueuePointerUp({1000, 1800});
  Frames(1);
  EXPECT_FALSE(Focus::RingShown()) << "a pointer hides the ring";
  Key(Focus::Key::Activate);
  EXPECT_EQ(Args().size(), 1u) << "and Return does nothing while it is hidden";
  // The ring was on RowTwoRight, the last button, so going on from there wraps to RowOneLeft.
  Key(Focus::Key::Next);
  EXPECT_EQ(FocusedName(), "RowOneLeft") << "the next Tab goes on from where the ring was";
}

TEST_F(FocusTest, TheRingIsDrawnAroundTheFocusedButtonAndGoesWithItsScreen) {
  // Empties the recorded fills before drawing, so each count covers a single picture. The list is
  // returned by value, and an earlier result stays intact when the lambda runs again.
  auto fills = [&] {
    graphics_.fills.clear();
    DrawEverything(graphics_, {0, 0, 0, 255});
    return graphics_.fills;
  };
  const std::size_t scene = fills().size();  // the buttons' plain images
  Key(Focus::Key::Next);
  const std::vector<RectF> drawn = fills();
  ASSERT_EQ(drawn.size(), scene + 4) << "four sides of a ring";
  // The ring is drawn after the scene, so the first index past the plain images is its first side,
  // the top one.
  const RectF top = drawn[scene];
  EXPECT_LT(top.x, 100);
  EXPECT_LT(top.y, 100);
  EXPECT_GT(top.x + top.w, 300) << "it spans the focused button (100..300)";

  Load("S");
  EXPECT_EQ(Focus::Current(), nullptr) << "a new screen starts without focus";
  EXPECT_EQ(fills().size(), scene);
}

TEST_F(FocusTest, APictureTurnedAcrossIsRingedWhereItIsDrawn) {
  // A 200 x 150 button at (400, 400) turned a quarter is drawn 150 x 200 about its centre (500, 475).
  AddSceneJson("T", R"({"objects": [{"name": "Logic", "components": [{"type": "Pressed"}]}, )" +
                        ButtonJson("Across", 400, 400, 1, R"(, "quarterTurns": 1)") + "]}");
  Load("T");
  graphics_.fills.clear();
  Key(Focus::Key::Next);
  DrawEverything(graphics_, {0, 0, 0, 255});
  ASSERT_GE(graphics_.fills.size(), 4u);
  // Counted from the end because the ring's four sides are the last fills: the top is fourth from
  // last and the left is second from last.
  const RectF top = graphics_.fills[graphics_.fills.size() - 4], left = graphics_.fills[graphics_.fills.size() - 2];
  constexpr float out = 18;  // the ring's gap and line
  // The turned picture covers 425..575 across and 375..575 down. With 18 added on each side, the
  // top line starts at (407, 357) and is 186 wide; the left side is 236 less the 16 taken by the
  // top and bottom lines, which makes 220.
  EXPECT_FLOAT_EQ(top.x, 425 - out);
  EXPECT_FLOAT_EQ(top.y, 375 - out);
  EXPECT_FLOAT_EQ(top.w, 150 + 2 * out);
  EXPECT_FLOAT_EQ(left.h, 200 + 2 * out - 16) << "the sides span the drawn height between top and bottom";
}

TEST_F(FocusTest, KeysDoNothingUnderAnOverlay) {
  // An overlay that draws nothing and has no controls of its own, so there is nothing in it for
  // the focus to land on.
  struct Sheet final : Overlay {
    void Draw(Graphics&) override {}
    void Tap(Vec2) override {}
  };
  auto sheet = std::make_shared<Sheet>();
  Overlays::Open(sheet);
  Key(Focus::Key::Next);
  Key(Focus::Key::Activate);
  EXPECT_EQ(Focus::Current(), nullptr);
  EXPECT_FALSE(Focus::HasQueued()) << "dropped, not kept to fire when the overlay closes";
  Overlays::Close(sheet.get());
  // Next was dropped along with Activate, so no button has the focus after closing and this key
  // has nothing to press.
  Key(Focus::Key::Activate);
  EXPECT_TRUE(Args().empty());
}

TEST(FocusArrows, TheNearestControlThatWayAsLaidOut) {
  // A 3 x 2 grid of 100 x 100 cells, 200 apart, and one wide control below it.
  const std::vector<RectF> rects{{0, 0, 100, 100},     {200, 0, 100, 100},   {400, 0, 100, 100}, {0, 200, 100, 100},
                                 {200, 200, 100, 100}, {400, 200, 100, 100}, {0, 400, 500, 100}};
  // Both from and to are indices into rects, and an empty to means that no control lies that way.
  // From the wide control 6, whose centre is at x 250, Up picks cell 4, centred on the same x,
  // rather than 3 or 5.
  const struct {
    std::size_t from;
    Focus::Key arrow;
    std::optional<std::size_t> to;
  } cases[] = {
      {4, Focus::Key::Up, 1},
      {4, Focus::Key::Left, 3},
      {4, Focus::Key::Right, 5},
      {1, Focus::Key::Down, 4},
      {2, Focus::Key::Down, 5},
      {5, Focus::Key::Down, 6},
      {6, Focus::Key::Up, 4},
      {0, Focus::Key::Up, std::nullopt},
      {3, Focus::Key::Left, std::nullopt},
      {6, Focus::Key::Down, std::nullopt},
  };
  for (const auto& c : cases) {
    std::vector<RectF> others;
    std::vector<std::size_t> index;
    // Leaves the starting control out of the candidates and remembers where the others came from.
    // From 4 the candidates are 0, 1, 2, 3, 5, 6, so an answer of 4 for Right means index[4],
    // which is control 5.
    for (std::size_t i = 0; i < rects.size(); ++i)
      if (i != c.from) others.push_back(rects[i]), index.push_back(i);
    const auto got = Focus::Nearest(rects[c.from], others, c.arrow);
    EXPECT_EQ(got ? std::optional<std::size_t>(index[*got]) : std::nullopt, c.to)
        << "from " << c.from << " arrow " << static_cast<int>(c.arrow);
  }
}

TEST_F(FocusTest, ArrowsMoveAsLaidOutAndStopAtTheEdges) {
  Key(Focus::Key::Down);
  EXPECT_EQ(FocusedName(), "RowOneLeft") << "with nothing focused an arrow starts at the top";
  // Each step starts where the one before ended. The second Down and the second Right find nothing
  // further that way and leave the focus in place, where Tab would have wrapped. Right from
  // RowTwoLeft passes over Spent, which lies between the two.
  const struct {
    Focus::Key arrow;
    const char* to;
  } steps[] = {{Focus::Key::Down, "RowTwoLeft"}, {Focus::Key::Down, "RowTwoLeft"},   {Focus::Key::Right, "RowTwoRight"},
               {Focus::Key::Up, "RowOneRight"},  {Focus::Key::Right, "RowOneRight"}, {Focus::Key::Left, "RowOneLeft"}};
  for (const auto& step : steps) {
    Key(step.arrow);
    EXPECT_EQ(FocusedName(), step.to) << static_cast<int>(step.arrow);
  }
}

namespace {
// A dialog made of objects: a veil, and Yes and No side by side.
const char* const kDialog = R"({"objects": [{"name": "Dialog", "rect": {"fill": true},
  "components": [{"type": "Pressed"}],
  "children": [{"name": "Veil", "rect": {"fill": true}, "components": [{"type": "Image", "tint": "#00000080"}],
    "children": [
      {"name": "Yes", "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [100, 900], "size": [300, 150]},
       "components": [{"type": "Image"}, {"type": "Button", "onTap": {"target": "Dialog", "component": "Pressed", "op": "Pick", "arg": 1}}]},
      {"name": "No", "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [600, 900], "size": [300, 150]},
       "components": [{"type": "Image"}, {"type": "Button", "onTap": {"target": "Dialog", "component": "Pressed", "op": "Pick", "arg": 2}}]}]}]}]})";
}  // namespace

TEST_F(FocusTest, AnOverlayOfObjectsTakesTheFocusWithItsRingAndGivesItBack) {
  // Two steps put the focus on the second button, so its return after the dialog closes can't be
  // mistaken for a fresh start at the top.
  Key(Focus::Key::Next);
  Key(Focus::Key::Next);
  ASSERT_EQ(FocusedName(), "RowOneRight");
  // The dialog is built into a scene of its own with its own Pressed, so its presses and those of
  // the screen below are recorded in separate lists.
  auto dialog =
      std::make_shared<SceneOverlay>("Dialog", [](Scene& s) { SceneLoader::Build(s, kDialog, "dialog.json", ""); });
  Overlays::Open(dialog);
  Frames(1);
  EXPECT_EQ(FocusedName(), "Yes") << "a dialog opens with its first control focused";
  Key(Focus::Key::Right);
  EXPECT_EQ(FocusedName(), "No");
  Key(Focus::Key::Next);
  EXPECT_EQ(FocusedName(), "Yes") << "Tab goes round the dialog's controls only, never to the screen below";
  graphics_.fills.clear();
  DrawEverything(graphics_, {0, 0, 0, 255});
  ASSERT_GE(graphics_.fills.size(), 4u);
  const RectF top = graphics_.fills[graphics_.fills.size() - 4];  // the ring's four sides come last
  EXPECT_LT(top.x, 100) << "the ring is drawn above the dialog, round Yes (100..400)";
  // Yes spans 100..400 across and starts at 900 down, so a top line reaching past 400 and lying
  // below 850 belongs to it and not to a button of the screen underneath.
  EXPECT_GT(top.x + top.w, 400);
  EXPECT_GT(top.y, 850);
  Key(Focus::Key::Activate);
  EXPECT_EQ(dialog->Get<Pressed>("Dialog")->args, std::vector<int>{1});
  EXPECT_TRUE(Args().empty()) << "nothing below was pressed";
  Overlays::Close(dialog.get());
  Frames(1);
  EXPECT_EQ(FocusedName(), "RowOneRight") << "the focus goes back where it was";
  EXPECT_TRUE(Focus::RingShown());
}

TEST_F(FocusTest, ALayerOnTheScreenCoversTheFocusAndAStaleRingIsNeverDrawn) {
  // A layer of the screen itself: a full-screen veil that closes it, with one button on it.
  AddSceneJson("L", R"({"objects": [{"name": "Logic", "components": [{"type": "Pressed"}]}, )" +
                        ButtonJson("Open", 100, 100, 1) +
                        R"(, {"name": "Layer", "active": false, "rect": {"fill": true},
     "components": [{"type": "Image"}, {"type": "Button", "back": true,
                     "onTap": {"target": "Logic", "component": "Pressed", "op": "Pick", "arg": 9}}],
     "children": [)" + ButtonJson("Confirm", 400, 900, 2) +
                        "]}]}");
  Load("L");
  Key(Focus::Key::Next);
  ASSERT_EQ(FocusedName(), "Open");
  Scenes::Active()->FindPath("Layer")->SetActive(true);
  // Draws before any frame has run since the layer was switched on, so the focus has had no chance
  // to move off Open yet and its ring must already be left out.
  graphics_.fills.clear();
  DrawEverything(graphics_, {0, 0, 0, 255});
  // A ring round Open, which starts at (100, 100), would have a side beginning above and left of
  // it. The width limit spares the layer's own full-screen image, which also starts at the corner.
  for (const RectF& f : graphics_.fills) EXPECT_FALSE(f.x < 100 && f.y < 100 && f.w < 1000) << "a ring round Open";
  Frames(1);
  EXPECT_EQ(FocusedName(), "Confirm") << "the layer's control, not its veil, takes the focus";
  Key(Focus::Key::Next);
  EXPECT_EQ(FocusedName(), "Confirm") << "alone on its layer, Tab keeps it there, off the veil";
  Scenes::Active()->FindPath("Layer")->SetActive(false);
  Frames(1);
  EXPECT_EQ(FocusedName(), "Open");
  // With nothing but its veil, the veil is the way out.
  Scenes::Active()->FindPath("Layer")->SetActive(true);
  // The layer's object carries a button itself, so with Confirm gone there is still one control
  // left on it, and pressing that gives 9.
  Scenes::Active()->FindPath("Layer/Confirm")->SetActive(false);
  Frames(1);
  EXPECT_EQ(FocusedName(), "Layer");
  Key(Focus::Key::Activate);
  EXPECT_EQ(Args(), std::vector<int>{9});
}

namespace {
// A grid of `n` buttons, two a row, in a 400-high scroll view (`cover` puts a veil over it), and a
// button below the view.
std::string GridScene(int n, bool cover) {
  // Cells go in columns at x 50 and 350 and in rows 200 apart from y 20, each with its index as
  // argument. The content is as high as the rows, rounded up for an odd count, plus 40: 12 cells
  // give 6 * 200 + 40 = 1240, far more than the 400 in view.
  std::string cells;
  for (int i = 0; i < n; ++i)
    cells += (i ? ", " : "") + ButtonJson("Cell" + std::to_string(i), 50 + (i % 2) * 300, 20 + (i / 2) * 200, i);
  return R"({"objects": [{"name": "Logic", "components": [{"type": "Pressed"}]},
    {"name": "View", "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [0, 200], "size": [1080, 400]},
     "components": [{"type": "ScrollView", "content": "View/Content"}],
     "children": [{"name": "Content", "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [0, 0], "size": [1080, )" +
         std::to_string((n + 1) / 2 * 200 + 40) + "]}, \"children\": [" + cells + "]}]}, " +
         ButtonJson("Below", 100, 1500, 99) +
         (cover ? R"(, {"name": "Veil", "rect": {"fill": true}, "components": [{"type": "Image"}]})" : "") + "]}";
}
}  // namespace

TEST_F(FocusTest, EveryControlOfAScrollViewTakesTheFocusAndTheViewFollowsIt) {
  AddSceneJson("G", GridScene(12, false));
  Load("G");
  ASSERT_EQ(Focus::Order().size(), 13u) << "the cells out of sight too, and the one below";
  auto* view = Scenes::Find("View")->Get<ScrollView>();
  const RectF viewport = Scenes::Find("View")->Get<LayoutRect>()->WorldRect();
  for (int i = 0; i < 12; ++i) {
    // Walks the grid in index order. An odd cell is one Right from its neighbour; an even one
    // takes Down and then Left, as from Cell1 to Cell3 to Cell2. The very first cell is reached
    // with Next.
    Key(i % 2 ? Focus::Key::Right : (i ? Focus::Key::Down : Focus::Key::Next));
    if (i % 2 == 0 && i) Key(Focus::Key::Left);
    ASSERT_EQ(FocusedName(), "Cell" + std::to_string(i));
    // Read anew for each cell, since scrolling moves the content and with it the cell's place on
    // the canvas, while the viewport taken before the loop stays put.
    const RectF r = Focus::Current()->Object().Get<LayoutRect>()->WorldRect();
    EXPECT_TRUE(r.y >= viewport.y && r.y + r.h <= viewport.y + viewport.h) << "Cell" << i << " in sight";
  }
  Key(Focus::Key::Activate);
  EXPECT_EQ(Args(), std::vector<int>{11}) << "pressed by its own tap, once in sight";
  // The focus is on Cell11 in the last row, which leaves the viewport when the offset returns to
  // 0, so the focus has to change to a cell that can be seen.
  Key(Focus::Key::Home);
  EXPECT_EQ(view->Offset(), 0);
  EXPECT_EQ(FocusedName(), "Cell0") << "scrolled away, the focus stays in sight";

  AddSceneJson("Covered", GridScene(12, true));
  Load("Covered");
  EXPECT_TRUE(Focus::Order().empty()) << "under a veil no cell is reachable, in sight or not";
}

TEST_F(FocusTest, KeysScrollALongTextThenMoveOn) {
  AddSceneJson("T", R"({"objects": [{"name": "Logic", "components": [{"type": "Pressed"}]}, )" +
                        ButtonJson("Top", 100, 20, 1) + R"(,
    {"name": "View", "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [0, 200], "size": [1080, 1000]},
     "components": [{"type": "ScrollView", "content": "View/Content"}],
     "children": [{"name": "Content", "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [0, 0], "size": [1080, 3000]}}]}, )" +
                        ButtonJson("Bottom", 100, 1500, 2) + "]}");
  Load("T");
  auto* view = Scenes::Find("View")->Get<ScrollView>();
  // The content is 3000 high in a view of 1000, which leaves 2000 to scroll.
  ASSERT_EQ(view->MaxOffset(), 2000);
  // Offsets add up from step to step: an arrow moves 160 and a page 900, so Down and PageDown give
  // 1060 and Up brings it back to 900. Space pages down like PageDown, here from 0 to 900.
  const struct {
    Focus::Key key;
    float offset;
  } steps[] = {{Focus::Key::Down, 160}, {Focus::Key::PageDown, 1060}, {Focus::Key::Up, 900},
               {Focus::Key::End, 2000}, {Focus::Key::Home, 0},        {Focus::Key::Space, 900}};
  for (const auto& step : steps) {
    Key(step.key);
    EXPECT_FLOAT_EQ(view->Offset(), step.offset) << static_cast<int>(step.key);
  }
  EXPECT_EQ(Focus::Current(), nullptr) << "scrolling moves no focus";
  // Puts the text at its end first, because Down would otherwise scroll it instead of moving the
  // focus.
  Key(Focus::Key::End);
  Key(Focus::Key::Down);
  EXPECT_EQ(FocusedName(), "Top") << "at the end of the text an arrow moves the focus, here onto the first";
  // The view lies between Top and Bottom, but its text can't go further down, so the key passes
  // over it to the button at y 1500.
  Key(Focus::Key::Down);
  EXPECT_EQ(view->Offset(), 2000) << "at its end the text stays";
  EXPECT_EQ(FocusedName(), "Bottom") << "and Down goes on to the control below it";
}
