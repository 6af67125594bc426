// The advert's and the consent form's scene data: every picture they name ships in the assets,
// and the form's body text keeps inside its place, stepping its font down when it would not.
#include "ServiceTestSupport.h"

#include "services/ads/HouseAdOverlay.h"
#include "services/consent/FormOverlay.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/ui/Label.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Preparation.h"
#include "support/EngineTest.h"

#include <fstream>
#include <sstream>
#include <string>

namespace {
using testing_support::EngineTest;

std::string SourceText(const std::filesystem::path& relative) {
  std::ifstream in(service_tests::SourceRoot() / relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Text as wide and as high as its font is large, unlike the fixed-size fake.
class ScaledGraphics final : public engine::Graphics {
 public:
  void Clear(engine::Rgba) override {}
  void DrawPicture(const engine::PictureAsset&, const engine::RectF&, engine::Rgba) override {}
  void FillRect(const engine::RectF&, engine::Rgba) override {}
  void PushClip(const engine::RectF&) override {}
  void PopClip() override {}
  std::optional<engine::RectF> Clip() const override { return std::nullopt; }
  float Measure(const engine::FontKey& f, std::string_view text) override {
    return static_cast<float>(text.size()) * f.size * 0.5f;
  }
  float LineHeight(const engine::FontKey& f) override { return f.size * 1.25f; }
  std::shared_ptr<engine::TextImage> RenderText(const engine::FontKey&, std::string_view, engine::Rgba) override {
    return nullptr;
  }
  void DrawText(const engine::TextImage&, engine::Vec2, float) override {}
  int TextGeneration() const override { return 0; }
};

class OverlayDataTest : public EngineTest {};

TEST_F(OverlayDataTest, EveryPictureTheOverlaysNameIsInTheShippedAssets) {
  // Constructing one of each registers their controllers.
  std::make_shared<ads::HouseAdOverlay>("ads/house_0.png", "en", ads::AdEvents{});
  std::make_shared<consent::FormOverlay>(consent::FormTexts::For("en"), true, nullptr);
  for (const char* file : {"services/ads/HouseAdvert.json", "services/consent/ConsentForm.json"}) {
    SCOPED_TRACE(file);
    const std::string text = SourceText(file);
    ASSERT_FALSE(text.empty());
    engine::Scene scratch("check");
    // With the assets folder named, the loader checks that each picture exists.
    EXPECT_NO_THROW(engine::SceneLoader::Build(scratch, text, file, testing_support::AssetsDir()));
  }
}

// The advert is prepared before the pause screen shows it: every picture of the overlay at the
// rect it is drawn at, the creative among them, none drawn.
TEST_F(OverlayDataTest, TheAdvertPreparedAheadIsItsPicturesAtTheRectsTheOverlayDrawsThem) {
  ads::HouseAdOverlay::PrepareFor("ads/house_1.png");
  auto shown = std::make_shared<ads::HouseAdOverlay>("ads/house_1.png", "en", ads::AdEvents{});
  const engine::RectF creative = shown->RectOf(ads::HouseAdOverlay::kCreativePath);
  ASSERT_GT(creative.w, 0);
  while (engine::Preparation::Pending()) engine::Preparation::Step(graphics_);
  bool found = false;
  for (const auto& p : graphics_.prepared) {
    EXPECT_NE(p.path, "") << "a picture, not a plain rectangle";
    if (p.path == "ads/house_1.png") {
      found = true;
      EXPECT_EQ(p.rect.x, creative.x);
      EXPECT_EQ(p.rect.y, creative.y);
      EXPECT_EQ(p.rect.w, creative.w);
      EXPECT_EQ(p.rect.h, creative.h);
    }
  }
  EXPECT_TRUE(found);
  EXPECT_TRUE(graphics_.pictures.empty());
  EXPECT_EQ(engine::Overlays::Top(), nullptr) << "preparing opens nothing";
}

TEST_F(OverlayDataTest, TheFormsBodyStepsItsFontDownOnlyAsFarAsItMustToFit) {
  ScaledGraphics g;
  engine::Graphics::SetCurrent(&g);
  const std::string english = consent::FormTexts::For("en").body;
  const struct {
    const char* name;
    std::string body;
    float size;  // the font the body is drawn with
  } cases[] = {
      {"the English text", english, 42},
      {"twice as long", english + " " + english, 30},  // the smallest step, even though it overflows
      {"a little longer", english + " " + english.substr(0, 60), 38},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    consent::FormTexts texts = consent::FormTexts::For("en");
    texts.body = c.body;
    auto form = std::make_shared<consent::FormOverlay>(texts, true, nullptr);
    form->Draw(g);
    auto* body = form->Get<engine::Label>(consent::FormOverlay::kBodyPath);
    EXPECT_EQ(body->Font().size, c.size);
    if (c.size > 30) {
      EXPECT_LE(body->PreferredHeight(), form->RectOf(consent::FormOverlay::kBodyPath).h);
    }
    form->Draw(g);
    EXPECT_EQ(body->Font().size, c.size) << "a second frame changes nothing";
  }
  engine::Graphics::SetCurrent(&graphics_);
}
}  // namespace
