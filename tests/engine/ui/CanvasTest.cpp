// The canvas takes the screen's shape (a phone keeps a short side of 1080 units, other shapes the
// least canvas holding their layouts), root rects follow it at once, and text never drops below the
// size a small screen can show.
#include "engine/core/Changes.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRect.h"
#include "support/EngineTest.h"

using namespace engine;

TEST(Canvas, APhoneKeepsAShortSideOf1080AndOtherShapesGetTheLeastCanvasHoldingTheirLayouts) {
  struct Case {
    int w, h;
    Vec2 canvas;
    float pointsPerUnit;
  };
  const Case cases[] = {
      {1080, 1920, {1080, 1920}, 1},           // the portrait default, a unit a pixel
      {450, 800, {1080, 1920}, 450.f / 1080},  // any 9:16 portrait is exactly the old canvas
      {390, 844, {1080, 1080.f * 844 / 390}, 390.f / 1080},
      {320, 568, {1080, 1080.f * 568 / 320}, 320.f / 1080},  // 1917 high: still a phone's canvas
      {844, 390, {1080.f * 844 / 390, 1080}, 390.f / 1080},
      {1920, 1080, {1920, 1080}, 1},
      // Between a tall phone and a wide landscape the layouts' 1900 units fit the long side.
      {820, 1180, {1900.f * 820 / 1180, 1900}, 1180.f / 1900},
      {500, 500, {1900, 1900}, 500.f / 1900},
      {1280, 800, {1900, 1900.f * 800 / 1280}, 800.f / (1900.f * 800 / 1280)},
      {1024, 768, {1900, 1900.f * 768 / 1024}, 768.f / (1900.f * 768 / 1024)},
      {0, -3, {1900, 1900}, 1.f / 1900},  // a window being closed reports nothing sensible
  };
  for (const Case& c : cases) {
    Canvas::SetScreen(c.w, c.h);
    EXPECT_FLOAT_EQ(Canvas::Size().x, c.canvas.x) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(Canvas::Size().y, c.canvas.y) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(Canvas::PointsPerUnit(), c.pointsPerUnit) << c.w << "x" << c.h;
    // The screen's frame has the canvas's shape: no bars, whatever the pixel density.
    const CanvasFit fit = CanvasFit::For(c.w * 2, c.h * 2);
    if (c.w > 0 && c.h > 0) {
      EXPECT_NEAR(fit.offsetX, 0, 0.01) << c.w << "x" << c.h;
      EXPECT_NEAR(fit.offsetY, 0, 0.01) << c.w << "x" << c.h;
      EXPECT_FLOAT_EQ(fit.scale, 2 * c.pointsPerUnit) << c.w << "x" << c.h;
    }
  }
  Canvas::Reset();
}

TEST(Canvas, APictureOfAnotherShapeKeepsTheCanvasCentredWithBars) {
  Canvas::Reset();
  const CanvasFit fit = CanvasFit::For(1080, 2120);  // 200 px more than the canvas's height
  EXPECT_FLOAT_EQ(fit.scale, 1);
  EXPECT_FLOAT_EQ(fit.offsetY, 100);
  EXPECT_FLOAT_EQ(fit.ToCanvas({540, 100}).y, 0);
}

TEST(Canvas, WideLayoutsApplyFromASixToFiveLandscapeOn) {
  const struct {
    int w, h;
    bool wide;
  } cases[] = {{1080, 1920, false}, {820, 1180, false}, {768, 1024, false}, {500, 500, false}, {1200, 1000, false},
               {1201, 1000, true},  {1024, 768, true},  {844, 390, true},   {1920, 1080, true}};
  for (const auto& c : cases) {
    Canvas::SetScreen(c.w, c.h);
    EXPECT_EQ(Canvas::Wide(), c.wide) << c.w << "x" << c.h;
    // The layouts of the class fit whole: 1080 x 1900 upright, 1900 x 1080 wide.
    const Vec2 frame = c.wide ? Vec2{1900, 1080} : Vec2{1080, 1900};
    EXPECT_GE(Canvas::Size().x, frame.x - 0.01f) << c.w << "x" << c.h;
    EXPECT_GE(Canvas::Size().y, frame.y - 0.01f) << c.w << "x" << c.h;
  }
  Canvas::Reset();
}

class CanvasSceneTest : public testing_support::EngineTest {};

TEST_F(CanvasSceneTest, ARotationReLaysRootRectsAtOnceAndMarksAChange) {
  AddSceneJson("S", R"({"objects": [
    {"name": "Bar", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 220]}},
    {"name": "Middle", "rect": {"anchor": [0.5, 0.5], "size": [1000, 100]}}]})");
  Load("S");
  auto rect = [](const char* name) { return Scenes::Find(name)->Get<LayoutRect>()->WorldRect(); };
  EXPECT_EQ(rect("Bar"), (RectF{0, 0, 1080, 220}));
  EXPECT_EQ(rect("Middle"), (RectF{40, 910, 1000, 100}));
  auto before = Changes::Count();
  Canvas::SetScreen(1920, 1080);
  EXPECT_NE(Changes::Count(), before);
  EXPECT_EQ(rect("Bar"), (RectF{0, 0, 1920, 220}));
  EXPECT_EQ(rect("Middle"), (RectF{460, 490, 1000, 100}));
  before = Changes::Count();
  Canvas::SetScreen(1920, 1080);
  EXPECT_EQ(Changes::Count(), before) << "the same shape again is no change";
}

TEST_F(CanvasSceneTest, TextIsNeverSmallerThanFourteenPointsOnTheScreen) {
  AddSceneJson("S", R"({"objects": [
    {"name": "Body", "rect": {"size": [900, 400]}, "components": [{"type": "Label", "size": 38}]},
    {"name": "Fitted", "rect": {"size": [100, 100]},
     "components": [{"type": "Label", "size": 60, "fitMinSize": 30, "text": "a long title that cannot fit"}]}]})");
  Load("S");
  Graphics::SetCurrent(&graphics_);
  auto shown = [](const char* name) { return Scenes::Find(name)->Get<Label>()->ShownFont().size; };
  EXPECT_FLOAT_EQ(shown("Body"), 38) << "a 1080-unit screen shows the scene's size";
  EXPECT_FLOAT_EQ(shown("Fitted"), 30);
  // A 320-point phone: 14 points are 47.25 units. The fake backend's generation stays put, so
  // the labels are told as a real backend's rescale would tell them.
  Canvas::SetScreen(320, 568);
  Scenes::Find("Body")->Get<Label>()->SetText("x");
  Scenes::Find("Fitted")->Get<Label>()->SetText("a long title that cannot fit at all");
  EXPECT_FLOAT_EQ(shown("Body"), 47.25f);
  EXPECT_FLOAT_EQ(shown("Fitted"), 47.25f) << "fitting stops at the floor too";
}

TEST_F(CanvasSceneTest, AWideVariantSwapsOnlyItsOwnKeysWithTheShape) {
  AddSceneJson("S", R"({"objects": [
    {"name": "Panel", "rect": {"anchor": [0.5, 0], "pivot": [0.5, 0], "pos": [0, 300], "size": [1000, 800],
                               "wide": {"anchor": [1, 0], "pivot": [1, 0], "pos": [-40, 240]}}}]})");
  Load("S");
  LayoutRect& r = *Scenes::Find("Panel")->Get<LayoutRect>();
  EXPECT_EQ(r.WorldRect(), (RectF{40, 300, 1000, 800}));
  r.SetSizeDelta({1000, 1200});  // a height the code measured: no key of the variant
  Canvas::SetScreen(2338, 1080);
  EXPECT_EQ(r.WorldRect(), (RectF{2338 - 40 - 1000, 240, 1000, 1200}));
  r.SetAnchoredPosition({-40, 100});  // moved by the code while wide
  Canvas::SetScreen(1080, 1920);
  EXPECT_EQ(r.WorldRect(), (RectF{40, 300, 1000, 1200})) << "portrait's place back, the measured height kept";
  Canvas::SetScreen(1920, 1080);
  EXPECT_EQ(r.WorldRect(), (RectF{1920 - 40 - 1000, 100, 1000, 1200})) << "the wide place the code gave it";
}

TEST_F(CanvasSceneTest, ATabletVariantSwapsItsKeysAndFollowsThePhoneOnTheOthers) {
  AddSceneJson("S", R"({"objects": [
    {"name": "Grid", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "pos": [0, 10],
                              "size": [0, 1690], "tablet": {"anchorMax": [1, 1], "size": [0, -10]},
                              "wide": {"pos": [0, 50]}}}]})");
  Load("S");
  LayoutRect& r = *Scenes::Find("Grid")->Get<LayoutRect>();
  r.SetAnchoredPosition({0, 20});  // the code moved it on the phone: a key the tablet does not name
  Canvas::SetScreen(820, 1180);    // 1319.3 x 1900: as tall as its body
  EXPECT_EQ(Canvas::CurrentShape(), Canvas::Shape::Tablet);
  EXPECT_FLOAT_EQ(r.WorldRect().y, 20) << "the phone's place, as the code left it";
  EXPECT_FLOAT_EQ(r.WorldRect().h, 1890);
  EXPECT_FLOAT_EQ(r.WorldRect().w, Canvas::Size().x);
  Canvas::SetScreen(1920, 1080);
  EXPECT_EQ(r.WorldRect(), (RectF{0, 50, 1920, 1690})) << "wide: its own place, the phone's size";
  Canvas::SetScreen(820, 1180);
  EXPECT_FLOAT_EQ(r.WorldRect().y, 20);
  Canvas::SetScreen(390, 844);
  EXPECT_EQ(r.WorldRect(), (RectF{0, 20, 1080, 1690})) << "a phone of any height: the fixed height back";
}

TEST_F(CanvasSceneTest, ASceneLoadedOnAWideCanvasStartsInItsWideShape) {
  Canvas::SetScreen(844, 390);
  AddSceneJson("S",
               R"({"objects": [{"name": "A", "rect": {"pos": [0, 0], "size": [10, 10], "wide": {"pos": [5, 7]}}}]})");
  Load("S");
  EXPECT_EQ(Scenes::Find("A")->Get<LayoutRect>()->AnchoredPosition(), (Vec2{5, 7}));
}

TEST_F(CanvasSceneTest, AShapesVariantNamesOnlyPlaceAndSizeKeys) {
  for (const char* key : {"wide", "tablet"})
    for (const char* bad : {R"({"z": [1, 2]})", R"({})", R"([1, 2])", R"({"pos": 3})"}) {
      AddSceneJson("Bad", std::string(R"({"objects": [{"name": "A", "rect": {")") + key + "\": " + bad + "}}]}");
      EXPECT_FALSE(Scenes::LoadImmediately("Bad")) << key << " " << bad;
    }
}
