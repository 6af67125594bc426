// Getting the next screen ready: its scene file read in a step of its own, then every picture of it
// on the canvas (hidden ones too) at the size it is drawn, a few that take work a step, nothing
// twice, and the active screen untouched.
#include "engine/core/Scenes.h"
#include "engine/ui/Preparation.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

using namespace engine;

namespace {
std::string Box(int x, int y, int w, int h) {
  return R"("rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [)" + std::to_string(x) + ", " + std::to_string(y) +
         R"(], "size": [)" + std::to_string(w) + ", " + std::to_string(h) + "]}";
}

class PreparationTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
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
                             R"(, "components": [{"type": "Image", "picture": "ui/panel.png"}]},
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
                    "x" + std::to_string(static_cast<int>(d.rect.h)));
    return out;
  }
};

TEST_F(PreparationTest, PreparesEveryPictureOfTheNextSceneOnTheCanvasAtItsDrawnSizeAFewAStep) {
  Preparation::PrepareScene("Next");
  EXPECT_TRUE(Preparation::Pending());
  EXPECT_TRUE(graphics_.prepared.empty()) << "asking reads nothing yet: the caller's frame is not slowed";
  Preparation::Step(graphics_);
  EXPECT_TRUE(graphics_.prepared.empty()) << "the first step reads the scene file";
  // The hidden panel after what the first frame shows.
  const std::vector<std::string> all = {"cards/back.png 100,100 200x344", "cards/back.png 0,600 360x620",
                                        "ui/back.png 10,20 160x160", "ui/panel.png 30,1000 1020x880"};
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
}  // namespace
