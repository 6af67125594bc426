// Overlays made of scene objects: drawn, tapped and found by path like a screen's own objects,
// and safe when a button's handler closes the overlay it belongs to.
#include "engine/core/Registry.h"
#include "engine/core/SceneLoader.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/SceneOverlay.h"
#include "support/EngineTest.h"

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {
struct Controls : Component {
  std::vector<std::string> calls;
  std::weak_ptr<Overlay> closeOnNext;
  void Ok() { calls.push_back("ok"); }
  void Dismiss() {
    calls.push_back("dismiss");
    if (auto o = closeOnNext.lock()) Overlays::Close(o.get());
  }
};

// A veil that swallows taps, a panel with an OK button and a back-marked dismiss button.
const char* const kDialog = R"({"objects": [{"name": "Dialog", "rect": {"fill": true},
  "components": [{"type": "TestOverlayControls"}],
  "children": [{"name": "Veil", "rect": {"fill": true}, "components": [{"type": "Image", "tint": "#00000080"}],
    "children": [
      {"name": "Ok", "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [100, 100], "size": [200, 150]},
       "components": [{"type": "Image", "picture": "ui/ok.png"},
                      {"type": "Button", "onTap": {"target": "Dialog", "component": "TestOverlayControls", "op": "Ok"}}],
       "children": [{"name": "Text", "rect": {"fill": true}, "components": [{"type": "Label", "text": "OK"}]}]},
      {"name": "Dismiss", "rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [400, 100], "size": [200, 150]},
       "components": [{"type": "Image"},
                      {"type": "Button", "back": true,
                       "onTap": {"target": "Dialog", "component": "TestOverlayControls", "op": "Dismiss"}}]}]}]}]})";

class SceneOverlayTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Registry::Define<Controls>("TestOverlayControls").Op("Ok", &Controls::Ok).Op("Dismiss", &Controls::Dismiss);
    // A screen below with a button where the overlay's OK is: it must never be pressed.
    Registry::Define<Widget>("TestOverlayScreen").Op("Hit", &Widget::Hit);
    AddSceneJson("Below", R"({"objects": [{"name": "Screen", "rect": {"fill": true},
      "components": [{"type": "Image"}, {"type": "TestOverlayScreen"},
                     {"type": "Button", "onTap": {"target": "Screen", "component": "TestOverlayScreen", "op": "Hit"}}]}]})");
    Load("Below");
    overlay_ =
        std::make_shared<SceneOverlay>("Dialog", [](Scene& s) { SceneLoader::Build(s, kDialog, "dialog.json", ""); });
    Overlays::Open(overlay_);
  }
  struct Widget : Component {
    int hits = 0;
    void Hit() { ++hits; }
  };
  Controls& TheControls() { return *overlay_->Get<Controls>("Dialog"); }
  int ScreenHits() { return FindObjectByPath("Screen")->Get<Widget>()->hits; }
  void TapAt(Vec2 p) {
    Input::QueuePointerDown(p);
    Input::QueuePointerUp(p);
    Frames(1);
  }
  std::shared_ptr<SceneOverlay> overlay_;
};

TEST_F(SceneOverlayTest, TapsGoToTheOverlaysButtonsAndNeverToTheScreenBelow) {
  const struct {
    const char* name;
    Vec2 at;
    std::vector<std::string> calls;
  } cases[] = {
      {"the OK button", {200, 175}, {"ok"}},
      {"the label on the OK button", {110, 110}, {"ok"}},  // a label catches nothing: its button's image does
      {"the veil", {900, 1800}, {}},
      {"between the buttons", {350, 175}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TheControls().calls.clear();
    TapAt(c.at);
    EXPECT_EQ(TheControls().calls, c.calls);
  }
  EXPECT_EQ(ScreenHits(), 0);
}

TEST_F(SceneOverlayTest, PathsReachItsObjectsWhileItIsOpenAndTheBackKeyPressesItsBackButton) {
  SceneObject* ok = FindObjectByPath("Dialog/Veil/Ok");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok, overlay_->Find("Dialog/Veil/Ok"));
  EXPECT_EQ(overlay_->RectOf("Dialog/Veil/Ok"), (RectF{100, 100, 200, 150}));
  EXPECT_NE(FindObjectByPath("Screen"), nullptr) << "the screen's own paths still resolve";
  Input::QueueBack();
  Frames(1);
  EXPECT_EQ(TheControls().calls, (std::vector<std::string>{"dismiss"}));
  Overlays::Close(overlay_.get());
  EXPECT_EQ(FindObjectByPath("Dialog/Veil/Ok"), nullptr);
}

TEST_F(SceneOverlayTest, DrawsItsObjectsInTreeOrderAboveTheScreen) {
  graphics_.pictures.clear();
  graphics_.fills.clear();
  Overlays::DrawAll(graphics_);
  ASSERT_EQ(graphics_.pictures.size(), 1u);
  EXPECT_EQ(graphics_.pictures[0].path, "ui/ok.png");
  EXPECT_EQ(graphics_.pictures[0].rect, (RectF{100, 100, 200, 150}));
  ASSERT_EQ(graphics_.fills.size(), 2u);  // the veil, then the picture-less dismiss button
  EXPECT_EQ(graphics_.fills[0], (RectF{0, 0, 1080, 1920}));
  EXPECT_EQ(graphics_.textDraws, 1);
}

TEST_F(SceneOverlayTest, AHandlerThatClosesItsOwnOverlayIsSafeAndClearsTheSelection) {
  TheControls().closeOnNext = overlay_;
  std::weak_ptr<SceneOverlay> weak = overlay_;
  // After its handler a press tells listeners, which look at the button: it must still be there.
  auto listener = std::make_shared<int>(0);
  std::string pressed;
  Button::Pressed().Connect(listener, [&pressed](Button& b) { pressed = b.Object().Name(); });
  overlay_.reset();                  // the stack holds the only reference, as for a shown advert
  Overlays::Top()->Tap({500, 175});  // straight to the overlay: no caller holds it meanwhile
  EXPECT_EQ(pressed, "Dismiss");
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(Overlays::Count(), 0u);
  EXPECT_EQ(Input::CurrentSelected(), nullptr) << "the pressed object was freed with the overlay";
}

TEST_F(SceneOverlayTest, AFaultInItsDataIsASceneError) {
  EXPECT_THROW(SceneOverlay("Bad",
                            [](Scene& s) {
                              SceneLoader::Build(s, R"({"objects": [{"name": "X",
                 "components": [{"type": "Button", "onTap": {"target": "Nowhere", "component": "TestOverlayControls",
                 "op": "Ok"}}]}]})",
                                                 "bad.json", "");
                            }),
               SceneError);
}
}  // namespace
