// Labels: the preferred height follows the wrapped lines, the layout and rendered lines are cached,
// and only lines inside the clip are rendered.
#include "engine/core/SceneLoader.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Drawing.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRect.h"
#include "support/EngineTest.h"

#include <string>

using namespace engine;

namespace {
// Forwards to the fake backend, counting measurements and letting the test change the generation.
class CountingGraphics final : public Graphics {
 public:
  // Holds a reference only, so the wrapped fake must outlive this object. Renders and draws pass
  // straight through, which is why the tests read those counts from the fake and only measurements
  // from here.
  explicit CountingGraphics(testing_support::FakeGraphics& inner) : inner_(inner) {}
  void Clear(Rgba c) override { inner_.Clear(c); }
  void DrawPicture(const PictureAsset& p, const RectF& r, Rgba t) override { inner_.DrawPicture(p, r, t); }
  void FillRect(const RectF& r, Rgba c) override { inner_.FillRect(r, c); }
  void PushClip(const RectF& r) override { inner_.PushClip(r); }
  void PopClip() override { inner_.PopClip(); }
  std::optional<RectF> Clip() const override { return inner_.Clip(); }
  float Measure(const FontKey& f, std::string_view t) override {
    ++measures;
    return inner_.Measure(f, t);
  }
  float LineHeight(const FontKey& f) override { return inner_.LineHeight(f); }
  std::shared_ptr<TextImage> RenderText(const FontKey& f, std::string_view t, Rgba c) override {
    return inner_.RenderText(f, t, c);
  }
  void DrawText(const TextImage& t, Vec2 p, float a) override { inner_.DrawText(t, p, a); }
  // Answered from the field here rather than from the fake, so a test can make rendered text stale
  // by changing one number.
  int TextGeneration() const override { return generation; }
  int measures = 0;
  int generation = 0;

 private:
  testing_support::FakeGraphics& inner_;
};

class LabelTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, then the counting backend becomes the current one. Draw
    // below hands the label the plain fake, so measurements and the generation can reach the label
    // only through the current backend; without this line the caching test would count nothing.
    EngineTest::SetUp();
    Graphics::SetCurrent(&counting_);
  }
  // A label 200 wide (ten code points of the fake font) and 1000 high at the canvas's top-left.
  Label& MakeLabel(const std::string& text) {
    // The text is copied into the builder, so the scene does not depend on how long the caller's
    // string lives.
    AddScene("S", [text](Scene& s) {
      auto& o = s.CreateObject("L");
      auto* r = o.Add<LayoutRect>();
      r->SetAnchors({0, 0}, {0, 0});
      r->SetPivot({0, 0});
      r->SetSizeDelta({200, 1000});
      o.Add<Label>()->SetText(text);
    });
    Load("S");
    return *Scenes::Find("L")->Get<Label>();
  }
  void Draw(Label& l) { l.Draw(graphics_, l.GetComponent<LayoutRect>()->WorldRect()); }
  // The fake it wraps is a member of the base fixture and so is constructed before this one.
  CountingGraphics counting_{graphics_};
};

// --- preferred height ---------------------------------------------------------------------------

struct HeightCase {
  const char* name;
  std::string text;
  // Lines after wrapping, counting blank ones; zero for an empty text.
  int lines;
  // Failure messages name the case instead of dumping its bytes.
  friend void PrintTo(const HeightCase& c, std::ostream* os) { *os << c.name; }
};

class LabelHeightTest : public LabelTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(LabelHeightTest, GrowsByOneLineHeightPerLine) {
  const HeightCase& c = GetParam();
  Label& l = MakeLabel(c.text);
  // A line of the fake font is 50 high. Three words of four letters need 14 code points, 280 wide,
  // so they break after the second word: 2 lines, 100 high. 25 letters without a space split into
  // 10, 10 and 5, and "a\nb\n\nc" gives 4 because the blank line has height too.
  EXPECT_FLOAT_EQ(l.PreferredHeight(), 50.0f * static_cast<float>(c.lines));
  // Checked beside the height so that the two cannot disagree; the cast keeps the comparison
  // between unsigned values.
  EXPECT_EQ(l.Layout().lines.size(), static_cast<std::size_t>(c.lines));
}

// "abcd abcd" is 180 wide; a third word no longer fits in 200.
INSTANTIATE_TEST_SUITE_P(Label, LabelHeightTest,
                         ::testing::Values(HeightCase{"Empty", "", 0}, HeightCase{"OneWord", "abcd", 1},
                                           HeightCase{"TwoWords", "abcd abcd", 1},
                                           HeightCase{"ThreeWords", "abcd abcd abcd", 2},
                                           HeightCase{"FourWords", "abcd abcd abcd abcd", 2},
                                           HeightCase{"FiveWords", "abcd abcd abcd abcd abcd", 3},
                                           HeightCase{"SevenWords", "abcd abcd abcd abcd abcd abcd abcd", 4},
                                           HeightCase{"LongWordSplits", std::string(25, 'x'), 3},
                                           HeightCase{"Newlines", "a\nb\n\nc", 4},
                                           HeightCase{"WrapAndNewline", "abcd abcd abcd\nabcd", 3},
                                           HeightCase{"MultiByteCountsAsOne", "ñññññññññññ", 2}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(LabelTest, NarrowerRectWrapsMoreAndLineSpacingScalesTheHeight) {
  Label& l = MakeLabel("abcd abcd abcd abcd");
  EXPECT_FLOAT_EQ(l.PreferredHeight(), 100);
  // Five code points fit in 100, so "abcd" at 80 stays whole and "abcd abcd" at 180 does not.
  // Nothing tells the label to lay out again: the next height request has to notice the new width.
  l.GetComponent<LayoutRect>()->SetSizeDelta({100, 1000});  // one word a line
  EXPECT_FLOAT_EQ(l.PreferredHeight(), 200);

  AddSceneJson("Spaced", R"({"objects": [{"name": "L", "rect": {"size": [200, 500]},
    "components": [{"type": "Label", "text": "abcd abcd abcd", "lineSpacing": 1.5}]}]})");
  Load("Spaced");
  // Two lines of 50 times 1.5: the spacing scales each line's full height, the last one included,
  // instead of adding a gap between lines.
  EXPECT_FLOAT_EQ(Scenes::Find("L")->Get<Label>()->PreferredHeight(), 150);
}

TEST_F(LabelTest, LineSpacingThatIsNotPositiveIsRejectedByTheSceneFile) {
  // Pasted into the JSON without quotes, so the loader sees numbers and must refuse them for their
  // value, not their type.
  for (const char* spacing : {"0", "-1"}) {
    Scene scene("x");
    scene.SetLoading(true);
    try {
      // Built directly instead of through Load, so the SceneError arrives in the catch below.
      SceneLoader::Build(scene,
                         std::string(R"({"objects": [{"name": "L", "components": [{"type": "Label", "lineSpacing": )") +
                             spacing + "}]}]}",
                         "spacing.json", "");
      // Reached only when Build returns normally. It records a failure without leaving the loop,
      // so the other value is still tried.
      ADD_FAILURE() << "lineSpacing " << spacing << " was accepted";
    } catch (const SceneError& e) {
      // The message has to name the field; otherwise a slip in the JSON above would also throw and
      // pass as a rejection.
      EXPECT_NE(std::string(e.what()).find("Label.lineSpacing"), std::string::npos) << e.what();
    }
  }
}

// --- caching --------------------------------------------------------------------------------------

TEST_F(LabelTest, LayoutAndRenderedLinesAreCachedUntilSomethingChanges) {
  Label& l = MakeLabel("abcd abcd abcd");
  Draw(l);
  // Baselines taken after the first draw. Later expectations are all relative to these two
  // numbers, so the steps of this test depend on their order.
  const int renders = graphics_.textRenders, measures = counting_.measures;
  EXPECT_EQ(renders, 2);  // one per line of one colour
  EXPECT_GT(measures, 0);
  Draw(l);
  // Asking for the height between two draws must reuse the same layout and not disturb the
  // rendered lines.
  l.PreferredHeight();
  Draw(l);
  EXPECT_EQ(graphics_.textRenders, renders);
  EXPECT_EQ(counting_.measures, measures);
  // Three draws of two lines each: caching saves the rendering, not the drawing.
  EXPECT_EQ(graphics_.textDraws, 6);  // drawn every time all the same

  l.SetText("abcd abcd abcd");  // the same text: nothing to redo
  Draw(l);
  EXPECT_EQ(graphics_.textRenders, renders);

  l.SetText("abcd");
  Draw(l);
  // The new text is a single line, so exactly one more render.
  EXPECT_EQ(graphics_.textRenders, renders + 1);
  EXPECT_GT(counting_.measures, measures);

  // The colour is an argument of RenderText and so part of the finished image; a new one means
  // rendering the line again.
  l.SetColor({10, 20, 30, 255});
  Draw(l);
  EXPECT_EQ(graphics_.textRenders, renders + 2);

  counting_.generation = 1;  // e.g. a new pixel scale
  Draw(l);
  EXPECT_EQ(graphics_.textRenders, renders + 3);
  // A second draw under the same generation shows that the label remembered the new number;
  // otherwise it would render again on each draw.
  Draw(l);
  EXPECT_EQ(graphics_.textRenders, renders + 3);
}

TEST_F(LabelTest, WidthChangeLaysOutAndRendersAgain) {
  Label& l = MakeLabel("abcd abcd abcd abcd");
  Draw(l);
  const int renders = graphics_.textRenders;
  l.GetComponent<LayoutRect>()->SetSizeDelta({100, 1000});
  Draw(l);
  // The four lines hold the same word, yet each is rendered for itself: an image belongs to a line
  // and is not shared by equal text.
  EXPECT_EQ(graphics_.textRenders, renders + 4);  // four one-word lines
}

// --- only visible lines -------------------------------------------------------------------------

struct ClipCase {
  const char* name;
  // In canvas units, which here equal the label's own because it sits at the top-left.
  float y, h;  // the clip, over the full width
  int lines;   // lines rendered and drawn
  // Failure messages name the case instead of dumping its bytes.
  friend void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }
};

class LabelClipTest : public LabelTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(LabelClipTest, RendersOnlyTheLinesInsideThePushedClip) {
  const ClipCase& c = GetParam();
  std::string text;
  // Twenty lines of 50 fill the label's 1000 exactly, and the longest, "line19", is 120 wide, so
  // no line wraps.
  for (int i = 0; i < 20; ++i) text += (i ? "\nline" : "line") + std::to_string(i);  // lines i*50 to i*50+50
  Label& l = MakeLabel(text);
  // Pushed before drawing on the same backend that Draw passes to the label, which has to ask it
  // for the clip.
  graphics_.PushClip({0, c.y, 200, c.h});
  Draw(l);
  graphics_.PopClip();
  EXPECT_EQ(graphics_.textRenders, c.lines);
  EXPECT_EQ(graphics_.textDraws, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Label, LabelClipTest,
    ::testing::Values(ClipCase{"OnLineEdges", 100, 100, 2}, ClipCase{"AcrossLineEdges", 110, 100, 3},
                      ClipCase{"InsideOneLine", 120, 10, 1}, ClipCase{"FirstLine", 0, 50, 1},
                      ClipCase{"AboveTheLabel", -500, 500, 0}, ClipCase{"BelowTheLabel", 1000, 300, 0},
                      ClipCase{"LastLineAndBeyond", 975, 500, 1}, ClipCase{"Everything", -100, 5000, 20}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(LabelTest, InsideAScrollViewOnlyTheLinesInTheViewportAreRendered) {
  std::string text;
  // The backslash is doubled because this text goes into JSON, where a raw line break inside a
  // string is not allowed; the parser turns it into the newline.
  for (int i = 0; i < 40; ++i) text += (i ? "\\nline" : "line") + std::to_string(i);
  AddSceneJson("S", R"({"objects": [
    {"name": "View", "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [0, 300], "size": [200, 150]},
     "components": [{"type": "ScrollView", "content": "View/Text"}],
     "children": [{"name": "Text", "rect": {"anchor": [0, 0], "pivot": [0, 0], "size": [200, 2000]},
                   "components": [{"type": "Label", "text": ")" +
                        text + R"("}]}]}]})");
  Load("S");
  DrawEverything(graphics_, {});
  EXPECT_EQ(graphics_.textRenders, 3);
  EXPECT_TRUE(graphics_.clips.empty());  // pushed and popped
}
}  // namespace
