// Fit to width: a label with a fit minimum steps its font down until each line fits, and wraps
// only once the minimum is reached; the size it draws with is the fitted one.
#include "engine/core/SceneLoader.h"
#include "engine/core/Scenes.h"
#include "engine/ui/FitText.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRect.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

using namespace engine;

namespace {
// Text half as wide per code point as the font size, lines 1.25 times the size: widths follow the
// size, as real fonts do. Records the sizes text is rendered at.
class SizedGraphics final : public Graphics {
 public:
  void Clear(Rgba) override {}
  void DrawPicture(const PictureAsset&, const RectF&, Rgba) override {}
  void FillRect(const RectF&, Rgba) override {}
  void PushClip(const RectF&) override {}
  void PopClip() override {}
  std::optional<RectF> Clip() const override { return std::nullopt; }
  float Measure(const FontKey& f, std::string_view t) override {
    float n = 0;
    for (char c : t)
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) n += 1;
    return n * f.size / 2;
  }
  float LineHeight(const FontKey& f) override { return f.size * 1.25f; }
  std::shared_ptr<TextImage> RenderText(const FontKey& f, std::string_view t, Rgba) override {
    renderedSizes.push_back(f.size);
    auto img = std::make_shared<TextImage>();
    img->width = Measure(f, t);
    img->height = LineHeight(f);
    return img;
  }
  void DrawText(const TextImage&, Vec2, float) override {}
  int TextGeneration() const override { return 0; }
  std::vector<float> renderedSizes;
};

class LabelFitTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Graphics::SetCurrent(&sized_);
  }
  Label& MakeLabel(const std::string& text, float width, float size, float fitMin) {
    AddScene("S", [=](Scene& s) {
      auto& o = s.CreateObject("L");
      auto* r = o.Add<LayoutRect>();
      r->SetAnchors({0, 0}, {0, 0});
      r->SetPivot({0, 0});
      r->SetSizeDelta({width, 400});
      auto* l = o.Add<Label>();
      l->SetFont({"serif", size});
      l->SetFitMinSize(fitMin);
      l->SetText(text);
    });
    Load("S");
    return *Scenes::Find("L")->Get<Label>();
  }
  SizedGraphics sized_;
};

struct FitCase {
  const char* name;
  std::string text;
  float width, size, fitMin;
  float shown;
  std::size_t lines;
  // Failure messages name the case instead of dumping its bytes.
  friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
};
class LabelFitCases : public LabelFitTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(LabelFitCases, StepsDownToFitOneLineAndWrapsOnlyAtTheMinimum) {
  const FitCase& c = GetParam();
  Label& l = MakeLabel(c.text, c.width, c.size, c.fitMin);
  EXPECT_FLOAT_EQ(l.ShownFont().size, c.shown);
  EXPECT_EQ(l.Font().size, c.size) << "the label's own size is kept";
  EXPECT_EQ(l.Layout().lines.size(), c.lines);
  EXPECT_FLOAT_EQ(l.PreferredHeight(), c.shown * 1.25f * static_cast<float>(c.lines));
}

// 18 code points are 540 wide at 60; 30 are 900 at 60 and 600 at 40.
INSTANTIATE_TEST_SUITE_P(
    Label, LabelFitCases,
    ::testing::Values(FitCase{"FitsAsItIs", "Tirada de 7 cartas", 600, 60, 36, 60, 1},
                      FitCase{"StepsDownToTheLargestThatFits", "Tirada de la relación 7 cartas", 600, 60, 36, 40, 1},
                      FitCase{"MinimumReachedThenWraps", "Tirada de la relación 7 cartas", 600, 60, 44, 44, 2},
                      FitCase{"EachExplicitLineFits", "Draw with the Major Arcana\n(22 Cards)", 600, 54, 30, 46, 2},
                      FitCase{"OffWrapsAtTheOwnSize", "Tirada de la relación 7 cartas", 600, 60, 0, 60, 2},
                      FitCase{"MinimumAboveTheSizeChangesNothing", "Tirada de la relación 7 cartas", 600, 60, 80, 60,
                              2},
                      FitCase{"EmptyText", "", 600, 60, 36, 60, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(LabelFitTest, DrawsAtTheFittedSizeAndGrowsBackWhenTheTextShortens) {
  Label& l = MakeLabel("Tirage relationnel de 7 cartes", 600, 60, 36);
  l.Draw(sized_, l.GetComponent<LayoutRect>()->WorldRect());
  EXPECT_EQ(sized_.renderedSizes, std::vector<float>{40});
  l.SetText("Tirage de 2 cartes");
  EXPECT_FLOAT_EQ(l.ShownFont().size, 60);
  l.GetComponent<LayoutRect>()->SetSizeDelta({300, 400});  // 18 code points fit 300 at 33: below 36
  EXPECT_FLOAT_EQ(l.ShownFont().size, 36);
  EXPECT_EQ(l.Layout().lines.size(), 2u);
}

TEST(FitFontSize, FindsTheLargestWholeSizeThatFitsWhereWidthsAreNotProportional) {
  // Widths jump at 50, wider below it in one font and narrower in the other: the proportional
  // guess (49 for 490) is checked and stepped from, down or up.
  auto wideBelow = [](const FontKey& f, std::string_view t) {
    return static_cast<float>(t.size()) * f.size * (f.size < 50 ? 1.5f : 1.0f);
  };
  auto narrowBelow = [](const FontKey& f, std::string_view t) {
    return static_cast<float>(t.size()) * f.size * (f.size < 50 ? 0.5f : 1.0f);
  };
  std::vector<StyledRun> runs = {{"abcdefghij", Rgba{255, 255, 255, 255}}};
  EXPECT_FLOAT_EQ(FitFontSize(runs, 490, {"sans", 60}, 20, wideBelow), 32);
  EXPECT_FLOAT_EQ(FitFontSize(runs, 490, {"sans", 60}, 20, narrowBelow), 49);
  EXPECT_FLOAT_EQ(FitFontSize(runs, 600, {"sans", 60}, 20, wideBelow), 60);
  EXPECT_FLOAT_EQ(FitFontSize(runs, 10, {"sans", 60}, 20, narrowBelow), 20);
  EXPECT_FLOAT_EQ(FitFontSize(runs, 0, {"sans", 60}, 20, narrowBelow), 60) << "no width: nothing to fit";
}

TEST_F(LabelFitTest, SceneFieldSetsTheMinimumAndRejectsSizesOutOfRange) {
  AddSceneJson("Fit", R"({"objects": [{"name": "L", "rect": {"size": [600, 100]},
    "components": [{"type": "Label", "text": "Tirada de la relación 7 cartas", "size": 60, "fitMinSize": 36}]}]})");
  Load("Fit");
  EXPECT_FLOAT_EQ(Scenes::Find("L")->Get<Label>()->ShownFont().size, 40);
  for (const char* bad : {"0", "-5", "500", "\"big\""}) {
    Scene scene("x");
    scene.SetLoading(true);
    try {
      SceneLoader::Build(
          scene,
          std::string(R"({"objects": [{"name": "L", "components": [{"type": "Label", "fitMinSize": )") + bad + "}]}]}",
          "fit.json", "");
      ADD_FAILURE() << "fitMinSize " << bad << " was accepted";
    } catch (const SceneError& e) {
      EXPECT_NE(std::string(e.what()).find("Label.fitMinSize"), std::string::npos) << e.what();
    }
  }
}
}  // namespace
