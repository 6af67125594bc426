// Getting the next screen ready: its scene file read in a step of its own, then every picture of it
// on the canvas (hidden ones too) at the size it is drawn, a few that take work a step, nothing
// twice, and the active screen untouched.
#include "engine/core/Registry.h"
#include "engine/core/Scene.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Preparation.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

using namespace engine;

namespace {
// Gives a "rect" member without a trailing comma, to be spliced into an object. With anchor and
// pivot at zero, pos is the offset of the top left corner from the parent's, so the expected
// rectangles can be read straight from the scene text.
std::string Box(int x, int y, int w, int h) {
  return R"("rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [)" + std::to_string(x) + ", " + std::to_string(y) +
         R"(], "size": [)" + std::to_string(w) + ", " + std::to_string(h) + "]}";
}

// Sets at its start the picture its screen shows (as a reopened reading does its faces), and the
// same on a copy built ahead.
struct Chooser : Component {
  static inline std::string chosen = "cards/05.png";
  static inline int created = 0;
  void OnCreate() override {
    ++created;
    Dress();
  }
  bool OnPrepareAhead() override {
    Dress();
    return true;
  }
  void Dress() {
    if (auto* image = Object().Get<Image>()) image->SetPicture(PictureNamed(chosen));
    // What the start turns on is shown on the copy too, and runs no hook there.
    if (auto* shown = Object().Child("ShownAtStart")) shown->SetActive(true);
  }
};

class PreparationTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Registry::Define<Chooser>("TestChooser");
    Chooser::created = 0;
    AddSceneJson("Chosen",
                 R"({"objects": [{"name": "Face", )" + Box(100, 100, 300, 516) +
                     R"(, "components": [{"type": "Image", "picture": "cards/back.png"}, {"type": "TestChooser"}],
       "children": [{"name": "ShownAtStart", "active": false, )" +
                     Box(0, 0, 160, 160) +
                     R"(, "components": [{"type": "Image", "picture": "ui/back.png"}, {"type": "TestChooser"}]}]}]})");
    AddSceneJson("Here", R"({"objects": [{"name": "Bg", )" + Box(0, 0, 1080, 1920) +
                             R"(, "components": [{"type": "Image", "picture": "ui/bg.png"}]}]})");
    // Two cards share the back at one size; the panel is hidden until later; the frame holds a
    // child image; a plain rectangle has no picture.
    AddSceneJson("Next", R"({"objects": [
      {"name": "Card1", )" + Box(100, 100, 200, 344) +
                             R"(, "components": [{"type": "Image", "picture": "cards/back.png"}]},
      {"name": "Card2", )" + Box(400, 100, 200, 344) +
                             R"(, "components": [{"type": "Image", "picture": "cards/back.png"}]},
      {"name": "Big", )" + Box(0, 600, 360, 620) +
                             R"(, "components": [{"type": "Image", "picture": "cards/back.png"}]},
      {"name": "Panel", "active": false, )" +
                             Box(30, 1000, 1020, 880) +
                             R"(, "components": [{"type": "Image", "picture": "ui/panel.png"}],
       "children": [{"name": "BackOnIt", )" +
                             Box(30, 1000, 500, 860) +
                             R"(, "components": [{"type": "Image", "picture": "cards/back.png"}]}]},
      {"name": "Frame", )" + Box(0, 0, 500, 500) +
                             R"(, "children": [
        {"name": "Icon", )" + Box(10, 20, 160, 160) +
                             R"(, "components": [{"type": "Image", "picture": "ui/back.png"}]}]},
      {"name": "Plain", )" + Box(0, 0, 10, 10) +
                             R"(, "components": [{"type": "Image"}]},
      {"name": "BelowTheScreen", )" +
                             Box(100, 1920, 200, 344) +
                             R"(, "components": [{"type": "Image", "picture": "cards/00.png"}]},
      {"name": "LeftOfIt", )" +
                             Box(-200, 100, 200, 344) +
                             R"(, "components": [{"type": "Image", "picture": "cards/01.png"}]}
    ]})");
    Load("Here");
  }
  std::vector<std::string> Prepared() {
    std::vector<std::string> out;
    for (const auto& d : graphics_.prepared)
      out.push_back(d.path + " " + std::to_string(static_cast<int>(d.rect.x)) + "," +
                    std::to_string(static_cast<int>(d.rect.y)) + " " + std::to_string(static_cast<int>(d.rect.w)) +
                    "x" + std::to_string(static_cast<int>(d.rect.h)) + (d.soon ? "" : " later"));
    return out;
  }
};

TEST_F(PreparationTest, PreparesEveryPictureOfTheNextSceneOnTheCanvasAtItsDrawnSizeAFewAStep) {
  Preparation::PrepareScene("Next");
  EXPECT_TRUE(Preparation::Pending());
  EXPECT_TRUE(graphics_.prepared.empty()) << "asking reads nothing yet: the caller's frame is not slowed";
  Preparation::Step(graphics_);
  EXPECT_TRUE(graphics_.prepared.empty()) << "the first step reads the scene file";
  // The hidden panel after what the first frame shows, yielding to what is drawn; the back on it is
  // left out: at that size it would replace a copy the first frame draws.
  const std::vector<std::string> all = {"cards/back.png 100,100 200x344", "cards/back.png 0,600 360x620",
                                        "ui/back.png 10,20 160x160", "ui/panel.png 30,1000 1020x880 later"};
  static_assert(Preparation::kPicturesPerStep == 3, "the steps below");
  for (std::size_t upTo : {std::size_t{3}, all.size()}) {
    ASSERT_TRUE(Preparation::Pending()) << upTo;
    Preparation::Step(graphics_);
    EXPECT_EQ(Prepared(), std::vector<std::string>(all.begin(), all.begin() + static_cast<long>(upTo)));
  }
  Preparation::Step(graphics_);
  EXPECT_FALSE(Preparation::Pending()) << "nothing left that takes work";
  EXPECT_EQ(Prepared(), all);
  EXPECT_EQ(Scenes::Active()->Name(), "Here") << "looking ahead loads nothing";
  EXPECT_TRUE(graphics_.pictures.empty()) << "and draws nothing";
}

TEST_F(PreparationTest, ASecondRequestCostsNoStepAndUnknownScenesQueueNothing) {
  Preparation::PrepareScene("Next");
  while (Preparation::Pending()) Preparation::Step(graphics_);
  const auto first = Prepared();
  Preparation::PrepareScene("Next");
  Preparation::Step(graphics_);
  EXPECT_FALSE(Preparation::Pending()) << "everything already prepared is passed over in one step";
  EXPECT_EQ(Prepared(), first);
  Preparation::PrepareScene("Nowhere");
  EXPECT_FALSE(Preparation::Pending());
}

TEST_F(PreparationTest, APictureChosenAheadIsPreparedAtItsRectInTheNextStep) {
  Preparation::PreparePicture(PictureNamed("ads/house_0.png"), RectF{90, 210, 900, 1500});
  Preparation::PreparePicture(nullptr, RectF{0, 0, 10, 10});
  ASSERT_TRUE(Preparation::Pending());
  Preparation::Step(graphics_);
  EXPECT_EQ(Prepared(), std::vector<std::string>{"ads/house_0.png 90,210 900x1500"});
  EXPECT_FALSE(Preparation::Pending());
}
TEST_F(PreparationTest, WhatAScreensStartSetsIsPreparedAsItWillShowAndLookedAtAfreshEachTime) {
  Preparation::PrepareScene("Chosen");
  while (Preparation::Pending()) Preparation::Step(graphics_);
  // ShownAtStart's own chooser sets its picture too: it is active on the copy, so it is dressed.
  EXPECT_EQ(Prepared(), (std::vector<std::string>{"cards/05.png 100,100 300x516", "cards/05.png 100,100 160x160"}));
  EXPECT_EQ(Chooser::created, 0) << "the copy runs no hook";
  EXPECT_EQ(Scenes::Active()->Name(), "Here");
  Chooser::chosen = "cards/06.png";  // another entry opened later
  Preparation::PrepareScene("Chosen");
  while (Preparation::Pending()) Preparation::Step(graphics_);
  Chooser::chosen = "cards/05.png";
  ASSERT_EQ(graphics_.prepared.size(), 4u);
  EXPECT_EQ(graphics_.prepared[2].path, "cards/06.png") << "a dressed screen is not kept from the first time";
}
// A list 400 high over content of sixteen rows 100 high, each its own picture: a quarter of the
// view (100) beyond either edge counts as near.
class NearbyRowsTest : public PreparationTest {
 protected:
  void SetUp() override {
    PreparationTest::SetUp();
    std::string rows;
    for (int i = 0; i < 16; ++i)
      rows += std::string(i ? ", " : "") + R"({"name": "Row)" + std::to_string(i) + R"(", )" +
              Box(0, 100 * i, 400, 100) + R"(, "components": [{"type": "Image", "picture": "cards/)" +
              (i < 10 ? "0" : "") + std::to_string(i) + R"(.png"}]})";
    AddSceneJson("List", R"({"objects": [{"name": "View", )" + Box(0, 0, 400, 400) +
                             R"(, "components": [{"type": "ScrollView", "content": "View/Content"}],
      "children": [{"name": "Content", )" +
                             Box(0, 0, 400, 1600) + R"(, "children": [)" + rows + "]}]}]}");
    Load("List");
    Frames(1);
  }
  ScrollView& View() { return *Scenes::Find("View")->Get<ScrollView>(); }
  // The rows handed over since the last look, prepared.
  std::vector<std::string> Handed() {
    graphics_.prepared.clear();
    while (Preparation::Pending()) Preparation::Step(graphics_);
    std::vector<std::string> out;
    for (const auto& d : graphics_.prepared) out.push_back(d.path.substr(6, 2));
    return out;
  }
};

TEST_F(NearbyRowsTest, RowsAboutToScrollInAreHandedOverOnceWhileNearAndNotThoseDrawnOrGoingAway) {
  ASSERT_FLOAT_EQ(View().MaxOffset(), 1200);
  EXPECT_EQ(Handed(), std::vector<std::string>{"04"}) << "at the start: the row below the view, not those in it";
  View().SetOffset(50);  // shows 50-450: row 5 comes near, row 4 is drawn now
  EXPECT_EQ(Handed(), std::vector<std::string>{"05"});
  View().SetOffset(60);
  EXPECT_TRUE(Handed().empty()) << "a row still near is not handed over again";
  View().SetOffset(600);  // a fling: shows 600-1000; what it passed and rows 4-5 behind it are not wanted
  EXPECT_EQ(Handed(), std::vector<std::string>{"10"});
  View().SetOffset(550);  // back up: row 4 is near above, row 10 is behind now
  EXPECT_EQ(Handed(), std::vector<std::string>{"04"});
  View().SetOffset(1200);
  EXPECT_TRUE(Handed().empty()) << "the end: rows 12-15 in view, nothing below, row 11 going away";
  View().SetOffset(1150);
  EXPECT_EQ(Handed(), std::vector<std::string>{"10"});
}
}  // namespace
