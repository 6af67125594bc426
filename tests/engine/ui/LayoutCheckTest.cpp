// The layout check finds, from the scene tree, what a person on a given screen could not read or
// tap, and passes what is only decoration or scrolled out of view.
#include "engine/core/Registry.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"

#include <algorithm>

using namespace engine;

namespace {
// Yields the "rect" member alone, without a comma after it, placed by its top-left corner from the
// parent's top-left with y growing downwards. Callers add the comma when more members follow.
std::string Box(float x, float y, float w, float h) {
  return R"("rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [)" + std::to_string(x) + ", " + std::to_string(y) +
         R"(], "size": [)" + std::to_string(w) + ", " + std::to_string(h) + "]}";
}
// A button wired to the Logic object that Check puts into the scene. Being a plain character
// pointer, it can be joined with + only when the other side is already a std::string.
const char* kTap = R"({"type": "Button", "onTap": {"target": "Logic", "component": "Pressed", "op": "Hit", "arg": 0}})";

// Does nothing when hit; it exists so that the buttons' onTap has a component and an operation to
// name.
struct Pressed : Component {
  void Hit(int) {}
};

class LayoutCheckTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Graphics::SetCurrent(&graphics_);
    // Defined before a scene is loaded, because the scene's JSON refers to the component and its
    // operation by these names.
    Registry::Define<Pressed>("Pressed").Op("Hit", &Pressed::Hit);
  }
  // Takes one or more JSON objects separated by commas, with none at the end, since they are
  // placed after Logic in the array. The scene stays loaded, so a test can change the screen and
  // call LayoutProblems again.
  std::vector<std::string> Check(const std::string& objects) {
    AddSceneJson("S", R"({"objects": [{"name": "Logic", "components": [{"type": "Pressed"}]}, )" + objects + "]}");
    Load("S");
    return LayoutProblems();
  }
  static bool Has(const std::vector<std::string>& problems, const std::string& start) {
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test; the rest of the message is free to change.
    return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p.rfind(start, 0) == 0; });
  }
};
}  // namespace

TEST_F(LayoutCheckTest, FindsEachKindOfFaultByThePathOfItsObject) {
  Canvas::SetScreen(320, 568);  // 1080 x 1917 units, 0.296 points a unit
  const auto problems =
      Check(R"({"name": "Small", )" + Box(40, 300, 400, 120) + R"(, "components": [{"type": "Image"}, )" + kTap +
            "]}," + R"({"name": "Below", )" + Box(40, 430, 400, 60) + R"(, "components": [{"type": "Image"}, )" + kTap +
            "]}," + R"({"name": "Tall", )" + Box(40, 500, 200, 60) +
            R"(, "components": [{"type": "Label", "size": 60, "text": "three short words"}]},)" +
            R"({"name": "Off", )" + Box(900, 1800, 300, 200) + R"(, "components": [{"type": "Image"}]},)" +
            R"({"name": "Frame", )" + Box(40, 800, 400, 400) + R"(, "components": [{"type": "Image"}], "children": [)" +
            R"({"name": "Spill", "rect": {"size": [440, 100]}, "components": [{"type": "Image"}]}]},)" +
            R"({"name": "A", )" + Box(500, 300, 300, 200) + R"(, "components": [{"type": "Image"}, )" + kTap + "]}," +
            R"({"name": "B", )" + Box(700, 400, 300, 200) + R"(, "components": [{"type": "Image"}, )" + kTap + "]}");
  // Both are drawn lower than 44 points; their touch areas are not, but grown they cover each other.
  EXPECT_TRUE(Has(problems, "Below: overlaps the control Small")) << testing::PrintToString(problems);
  // Reports the height the wrapped text needs against the 60 of its rect.
  EXPECT_TRUE(Has(problems, "Tall: text 150.0 high in 60.0")) << testing::PrintToString(problems);
  // From 900 the picture runs to 1200, past the width of 1080, and from 1800 to 2000, past 1917.
  // Being partly outside is enough.
  EXPECT_TRUE(Has(problems, "Off: outside the canvas")) << testing::PrintToString(problems);
  EXPECT_TRUE(Has(problems, "Frame/Spill: outside its frame")) << testing::PrintToString(problems);
  // A covers 500 to 800 across and 300 to 500 down, B starts at 700 and 400, so they share 100 by
  // 100 as drawn. The later object is the one reported.
  EXPECT_TRUE(Has(problems, "B: overlaps the control A")) << testing::PrintToString(problems);
  // The exact count shows that an overlapping pair is reported once, not from both sides, and that
  // Tall, which is no control, may lie in the grown touch area of Below.
  EXPECT_EQ(problems.size(), 5u) << testing::PrintToString(problems);
}

// Each object would break a rule if taken naively: Veil is a control covering all others, Ring is
// 40 larger than its Row, Delete is a control inside a control, and Far lies 3000 down in a view
// 600 high.
TEST_F(LayoutCheckTest, PassesRingsNestedControlsVeilsAndWhatIsScrolledAway) {
  Canvas::SetScreen(320, 568);
  // kTap is wrapped in a std::string here because its neighbour is a bare literal, and two
  // character pointers cannot be added.
  const auto problems = Check(
      R"({"name": "Veil", "rect": {"fill": true}, "components": [{"type": "Image"}, )" + std::string(kTap) + "]}," +
      R"({"name": "Row", )" + Box(40, 300, 1000, 200) + R"(, "components": [{"type": "Image"}, )" + kTap +
      R"(], "children": [{"name": "Ring", "rect": {"fill": true, "size": [40, 40]}, "components": [{"type": "Image"}]},)" +
      R"({"name": "Delete", "rect": {"size": [160, 160]}, "components": [{"type": "Image"}, )" + kTap + "]}]}," +
      R"({"name": "View", )" + Box(40, 600, 1000, 600) +
      R"(, "components": [{"type": "ScrollView", "content": "View/Content"}], "children": [)" +
      R"({"name": "Content", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 4000]},)" +
      R"( "children": [{"name": "Far", )" + Box(0, 3000, 300, 300) + R"(, "components": [{"type": "Image"}]}]}]},)" +
      // A card half scrolled past a viewport that ends at the canvas's edge takes taps only inside.
      R"({"name": "Low", )" + Box(40, 1500, 1000, 417) +
      R"(, "components": [{"type": "ScrollView", "content": "Low/Content"}], "children": [)" +
      R"({"name": "Content", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 4000]},)" +
      R"( "children": [{"name": "Cut", )" + Box(0, 300, 300, 300) + R"(, "components": [{"type": "Image"}, )" + kTap +
      "]}]}]}");
  // Cut runs from 1800 to 2100 while its view and the canvas end at 1917, yet neither its picture
  // nor its touch area is reported.
  EXPECT_TRUE(problems.empty()) << testing::PrintToString(problems);
}

TEST_F(LayoutCheckTest, AControlDrawnSmallOnASmallScreenStillTakesAFingertip) {
  const std::string button =
      R"({"name": "Chip", )" + Box(100, 100, 300, 140) + R"(, "components": [{"type": "Image"}, )" + kTap + "]}";
  EXPECT_TRUE(Check(button).empty()) << "140 points on a 1080-point screen";
  Canvas::SetScreen(390, 844);
  // 140 units times 390 / 1080. Only the screen has changed; the scene is the one loaded above.
  EXPECT_TRUE(LayoutProblems().empty()) << "50.6 points high on a 390-point phone";
  Canvas::SetScreen(320, 568);
  EXPECT_TRUE(LayoutProblems().empty()) << "41.5 points drawn, a touch area of 44";
  const RectF area = Input::TouchArea(*Scenes::Find("Chip"));
  // 44 points at 320 points for 1080 units are 44 * 1080 / 320 = 148.5 units.
  EXPECT_FLOAT_EQ(area.h, 148.5f);
  // The 8.5 units added are split evenly, 4.25 above and 4.25 below, so the area starts at 95.75.
  EXPECT_FLOAT_EQ(area.y, 100 - (148.5f - 140) / 2);
  // The point is at 96.75: above the drawn top of 100 but within the area.
  EXPECT_EQ(Input::HitTest({250, 101 - (148.5f - 140) / 2}), Scenes::Find("Chip")) << "a tap just above it counts";
  // At 94.75 the point is one unit above the area, and nothing else there takes the tap.
  EXPECT_EQ(Input::HitTest({250, 99 - (148.5f - 140) / 2}), nullptr);
}

TEST_F(LayoutCheckTest, ATouchAreaThatLeavesTheCanvasIsReported) {
  Canvas::SetScreen(320, 568);
  const auto problems =
      Check(R"({"name": "Edge", )" + Box(0, 0, 300, 100) + R"(, "components": [{"type": "Image"}, )" + kTap + "]}");
  // The drawn rect lies wholly on the canvas. Its 100 units grow to 148.5, which puts the top of
  // the touch area at -24.25.
  EXPECT_TRUE(Has(problems, "Edge: taps outside the canvas")) << testing::PrintToString(problems);
}
