// Decoded pictures kept within a byte budget: the least recently drawn go first, what the current
// frame drew stays even above the budget, and the real backend keeps to it with the real assets.
#include "engine/core/OnDemandFiles.h"
#include "engine/platform/sdl/PictureBudget.h"
#include "engine/platform/sdl/SdlGraphics.h"
#include "support/EngineTest.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
// Each picture is listed as name, bytes and the frame that last drew it. "frame" is the current
// frame, whose pictures may not be freed, and "freed" is the expected result in order of removal.
struct BudgetCase {
  const char* name;
  std::vector<CachedPicture> pictures;
  std::size_t budget;
  long long frame;
  std::vector<std::string_view> freed;
};

TEST(PictureBudget, FreesTheLeastRecentlyDrawnUntilTheRestFit) {
  const BudgetCase cases[] = {
      {"within the budget nothing goes", {{"a", 40, 1}, {"b", 60, 2}}, 100, 3, {}},
      {"the oldest goes first", {{"new", 50, 9}, {"old", 50, 2}, {"mid", 50, 5}}, 100, 10, {"old"}},
      {"as many as it takes, oldest first",
       {{"a", 50, 3}, {"b", 50, 1}, {"c", 50, 2}, {"d", 50, 4}},
       60,
       10,
       {"b", "c", "a"}},
      {"what this frame drew stays above the budget", {{"a", 80, 7}, {"b", 80, 7}, {"c", 10, 6}}, 100, 7, {"c"}},
      {"a large old picture may free room for several",
       {{"big", 500, 1}, {"s1", 10, 2}, {"s2", 10, 3}},
       100,
       4,
       {"big"}},
  };
  for (const auto& c : cases) EXPECT_EQ(PicturesToFree(c.pictures, c.budget, c.frame), c.freed) << c.name;
}

// The real backend on the software renderer, with the generated UI pieces.
class SdlPictureCacheTest : public ::testing::Test {
 protected:
  static constexpr std::size_t kButton = 880 * 220 * 4, kTopbar = 1080 * 220 * 4, kBorder = 920 * 260 * 4;
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    graphics_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  void Make(std::size_t budget) {
    graphics_ = std::make_unique<SdlGraphics>(renderer_, testing_support::AssetsDir(), FontFiles{}, budget);
  }
  // One frame drawing these pictures at their own size.
  void Frame(std::vector<std::pair<std::string, RectF>> pictures) {
    graphics_->BeginFrame();
    for (auto& [path, rect] : pictures) graphics_->DrawPicture(PictureAsset{path}, rect, Rgba{});
    graphics_->EndFrame();
  }
  std::string Decoded() {
    std::string s;
    for (const char* p : {"ui/button.png", "ui/topbar.png", "ui/border.png"}) s += graphics_->IsDecoded(p) ? '1' : '0';
    return s;
  }
  const std::pair<std::string, RectF> button{"ui/button.png", {0, 0, 880, 220}},
      topbar{"ui/topbar.png", {0, 300, 1080, 220}}, border{"ui/border.png", {0, 600, 920, 260}};
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlGraphics> graphics_;
};

TEST_F(SdlPictureCacheTest, KeepsPicturesAcrossFramesWithinTheBudgetAndEvictsTheLeastRecentlyDrawn) {
  // The budget is 1908200 bytes, room for any two of the pictures but not for all three, which
  // take 2681600. Drawing the third one therefore forces out exactly one.
  Make(kTopbar + kBorder + 1000);
  Frame({button});
  Frame({});
  Frame({});
  Frame({});
  EXPECT_EQ(Decoded(), "100") << "kept, undrawn, for as long as there is room";
  EXPECT_EQ(graphics_->DecodedBytes(), kButton);
  Frame({topbar});
  Frame({border});
  EXPECT_EQ(Decoded(), "011") << "the button was drawn least recently";
  EXPECT_LE(graphics_->DecodedBytes(), kTopbar + kBorder + 1000);
  Frame({topbar});
  Frame({button});
  EXPECT_EQ(Decoded(), "110") << "drawing the top bar again made the border the oldest";
}

TEST_F(SdlPictureCacheTest, WhatAFrameDrawsStaysDecodedEvenAboveTheBudget) {
  // Smaller than any single picture, so whatever stays decoded does so because the latest frame
  // drew it. The empty frame at the end draws nothing and so releases the last one.
  Make(1000);
  Frame({button, topbar, border});
  EXPECT_EQ(Decoded(), "111");
  EXPECT_EQ(graphics_->DecodedBytes(), kButton + kTopbar + kBorder);
  Frame({topbar});
  EXPECT_EQ(Decoded(), "010");
  Frame({});
  EXPECT_EQ(Decoded(), "000");
}
}  // namespace

namespace {
TEST_F(SdlPictureCacheTest, PicturesPreparedBetweenDrawingsKeepToTheBudgetAndWhatIsOnScreenStays) {
  Make(kButton + kTopbar + 1000);
  Frame({border});
  EXPECT_TRUE(graphics_->Prepare(PictureAsset{button.first}, button.second)) << "decoding is work";
  EXPECT_FALSE(graphics_->Prepare(PictureAsset{button.first}, button.second)) << "ready already";
  EXPECT_TRUE(graphics_->Prepare(PictureAsset{topbar.first}, topbar.second));
  EXPECT_EQ(Decoded(), "111") << "the next screen's pictures and the one on screen stay, over the budget meanwhile";
  Frame({button, topbar});
  EXPECT_EQ(Decoded(), "110") << "once off screen the border goes";
}

TEST_F(SdlPictureCacheTest, WhatIsPreparedAheadKeepsWithinTheBudgetAndTheRestIsDecodedWhenDrawn) {
  Make(kButton);
  Frame({});
  EXPECT_TRUE(graphics_->Prepare(PictureAsset{button.first}, button.second));
  EXPECT_FALSE(graphics_->Prepare(PictureAsset{topbar.first}, topbar.second)) << "the budget is full of prepared ones";
  EXPECT_EQ(Decoded(), "100");
  Frame({button, topbar});
  EXPECT_EQ(Decoded(), "110") << "both on screen, over the budget";
}

// A face shown large over its own small copy (a closer look) is drawn at two sizes each frame: each
// size is resampled once, not once a frame; and a panel shown later does not replace what is drawn.
TEST_F(SdlPictureCacheTest, APictureDrawnAtTwoSizesAtOnceIsResampledOnceForEachAndAHiddenPanelWaits) {
  Make(SdlGraphics::kPictureBudget);
  const RectF small{0, 0, 440, 110}, large{0, 200, 1000, 250}, hidden{0, 600, 600, 150};
  auto both = [&] {
    graphics_->BeginFrame();
    graphics_->DrawPicture(PictureAsset{button.first}, small, Rgba{255, 255, 255, 255});
    graphics_->DrawPicture(PictureAsset{button.first}, large, Rgba{255, 255, 255, 255});
    graphics_->EndFrame();
  };
  both();
  const long long first = graphics_->WorkInDraw();
  EXPECT_GE(first, 3) << "decoded, and each size resampled";
  for (int frame = 0; frame < 5; ++frame) both();
  EXPECT_EQ(graphics_->WorkInDraw(), first) << "the frames after only draw";
  EXPECT_FALSE(graphics_->Prepare(PictureAsset{button.first}, hidden, false)) << "kept at the sizes on screen";
  EXPECT_FALSE(graphics_->Prepare(PictureAsset{button.first}, large, false)) << "ready at a size it is drawn at";
  both();
  EXPECT_EQ(graphics_->WorkInDraw(), first) << "neither copy was replaced";
  EXPECT_TRUE(graphics_->Prepare(PictureAsset{topbar.first}, hidden, false)) << "a picture not on screen is prepared";
}
}  // namespace

namespace {
class PassiveSource final : public FileSource {
 public:
  void Fetch(const OnDemandFile& file) override { asked.push_back(file.path); }
  std::vector<std::string> asked;
};

// A picture whose file is still on its way is not a broken one: nothing is decoded or drawn for
// it, it is asked for, and once it has arrived it decodes like any other.
TEST_F(SdlPictureCacheTest, APictureStillOnItsWayIsAskedForAndDecodedOnceItArrives) {
  PassiveSource source;
  // The button's file is in the assets folder all along, since nothing is written before it
  // decodes later. Being listed here is what holds it back until Arrived is called.
  OnDemandFiles::Use(&source, {{"ui/button.png", 1, std::string(64, 'a')}});
  Make(SdlGraphics::kPictureBudget);
  Frame({button, topbar});
  EXPECT_EQ(Decoded(), "010");
  EXPECT_EQ(source.asked, std::vector<std::string>{"ui/button.png"});
  EXPECT_FALSE(graphics_->Prepare(PictureAsset{"ui/button.png"}, button.second)) << "nothing to prepare yet";
  OnDemandFiles::Arrived("ui/button.png");
  Frame({button, topbar});
  EXPECT_EQ(Decoded(), "110");
  // The index is shared static state that was given a pointer to the local source, so it is reset
  // before the source goes out of scope and before another test draws the button.
  OnDemandFiles::Reset();
}
}  // namespace
