// Screens with the top bar lay their content out in the body under it (pieces/Cuerpo.json), not at
// offsets that repeat the bar's height: the body starts where the bar ends, and beside the bar and
// the background only overlays that cover the whole screen hang from the canvas.
#include "AppTest.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/ui/LayoutRect.h"

#include <set>

using namespace engine;

namespace {
RectF WorldRect(const SceneObject* o) {
  const LayoutRect* r = o ? o->Get<LayoutRect>() : nullptr;
  return r ? r->WorldRect() : RectF{};
}
}  // namespace

TEST_F(AppTest, EveryScreenWithTheTopBarHangsItsContentInTheBodyUnderTheBar) {
  int withBar = 0;
  for (const std::string& name : Scenes::Names()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Scenes::LoadImmediately(name));
    SceneObject* bar = Object("Canvas/BarraSuperior");
    if (!bar) continue;
    ++withBar;
    SceneObject* canvas = Object("Canvas");
    SceneObject* body = Object("Canvas/Cuerpo");
    ASSERT_NE(body, nullptr) << "a screen with the bar has no body";
    const RectF screen = WorldRect(canvas), top = WorldRect(bar), under = WorldRect(body);
    EXPECT_GT(top.h, 0);
    EXPECT_EQ(under.y, top.y + top.h) << "the body does not start where the bar ends";
    EXPECT_EQ(under.y + under.h, screen.y + screen.h);
    EXPECT_EQ(under.x, screen.x);
    EXPECT_EQ(under.w, screen.w);
    for (const SceneObject* child : canvas->Children()) {
      static const std::set<std::string> kFrame = {"Fondo", "BarraSuperior", "Cuerpo"};
      if (kFrame.count(child->Name())) continue;
      EXPECT_EQ(WorldRect(child), screen) << child->Name() << " sits beside the bar instead of in the body";
    }
  }
  EXPECT_GE(withBar, 8) << "the screens with the bar were not all found";
}
