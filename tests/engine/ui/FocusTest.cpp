// Keyboard focus: the reading order, which buttons the ring visits, the keys, and the ring itself.
#include "engine/core/Registry.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Drawing.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Input.h"
#include "engine/ui/Overlay.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

using namespace engine;

namespace {
struct Pressed : Component {
  std::vector<int> args;
  void Pick(int n) { args.push_back(n); }
};

std::string Button(const std::string& name, int x, int y, int arg, const std::string& extra = "") {
  return R"({"name": ")" + name + R"(", "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [)" + std::to_string(x) +
         ", " + std::to_string(y) + R"(], "size": [200, 150]}, "components": [{"type": "Image")" + extra +
         R"(}, {"type": "Button", "onTap": {"target": "Logic", "component": "Pressed", "op": "Pick", "arg": )" +
         std::to_string(arg) + "}}]}";
}

// Two rows of buttons given out of order (the right one first, one a little lower as a card in
// flight would be), a spent button that no longer catches taps, and a hidden one.
std::string SceneJson() {
  return R"({"objects": [{"name": "Logic", "components": [{"type": "Pressed"}]}, )" +
         Button("RowTwoLeft", 100, 700, 3) + ", " + Button("RowOneRight", 600, 120, 2) + ", " +
         Button("RowOneLeft", 100, 100, 1) + ", " + Button("Spent", 350, 700, 9, R"(, "catchesTaps": false)") + ", " +
         Button("RowTwoRight", 600, 700, 4) + R"(, {"name": "Hidden", "active": false, "children": [)" +
         Button("Inside", 100, 1200, 8) + "]}]}";
}

class FocusTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Registry::Define<Pressed>("Pressed").Op("Pick", &Pressed::Pick);
    AddSceneJson("S", SceneJson());
    Load("S");
  }
  std::vector<int>& Args() { return Scenes::Find("Logic")->Get<Pressed>()->args; }
  void Key(Focus::Key k) {
    Focus::QueueKey(k);
    Frames(1);
  }
  std::string FocusedName() { return Focus::Current() ? Focus::Current()->Object().Name() : "-"; }
};
}  // namespace

TEST(FocusOrder, RowsFromTheTopThenLeftToRight) {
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

  Input::QueuePointerDown({1000, 1800});
  Input::QueuePointerUp({1000, 1800});
  Frames(1);
  EXPECT_FALSE(Focus::RingShown()) << "a pointer hides the ring";
  Key(Focus::Key::Activate);
  EXPECT_EQ(Args().size(), 1u) << "and Return does nothing while it is hidden";
  Key(Focus::Key::Next);
  EXPECT_EQ(FocusedName(), "RowOneLeft") << "the next Tab goes on from where the ring was";
}

TEST_F(FocusTest, TheRingIsDrawnAroundTheFocusedButtonAndGoesWithItsScreen) {
  auto fills = [&] {
    graphics_.fills.clear();
    DrawEverything(graphics_, {0, 0, 0, 255});
    return graphics_.fills;
  };
  const std::size_t scene = fills().size();  // the buttons' plain images
  Key(Focus::Key::Next);
  const std::vector<RectF> drawn = fills();
  ASSERT_EQ(drawn.size(), scene + 4) << "four sides of a ring";
  const RectF top = drawn[scene];
  EXPECT_LT(top.x, 100);
  EXPECT_LT(top.y, 100);
  EXPECT_GT(top.x + top.w, 300) << "it spans the focused button (100..300)";

  Load("S");
  EXPECT_EQ(Focus::Current(), nullptr) << "a new screen starts without focus";
  EXPECT_EQ(fills().size(), scene);
}

TEST_F(FocusTest, KeysDoNothingUnderAnOverlay) {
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
  Key(Focus::Key::Activate);
  EXPECT_TRUE(Args().empty());
}
