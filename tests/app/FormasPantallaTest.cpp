// A rotation in the middle of a reading: the screen re-lays at once and keeps what it holds (the
// cards drawn, where they landed, the slot each one flies to, the scroll of the interpretation).
#include "AppTest.h"

#include "Scripts/DatosGenerales.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {
RectF WorldRect(SceneObject* o) { return o->Get<LayoutRect>()->WorldRect(); }
}  // namespace

TEST_F(AppTest, ARotationMidReadingKeepsTheCardsOnTheirSlotsAndTheScroll) {
  LaunchToMenu();
  Tap("Canvas/BotonBaraja78");
  Wait(0.5);
  Frames(1);
  Tap("Canvas/Cuerpo/BotonTirada7");
  Wait(0.5);
  ASSERT_EQ(SceneName(), "EscenaTiradaCartas");
  Frames(1);
  for (int i = 0; i < 3; ++i) Tap("Canvas/Cuerpo/PanelBaraja/Carta" + std::to_string(i));
  Wait(4);  // the three have landed
  const std::string slot = "Canvas/Cuerpo/PanelTirada/Tirada7/Hueco";
  for (int i = 0; i < 3; ++i)
    ASSERT_EQ(WorldRect(Object("Canvas/Cuerpo/PanelTirada/Carta" + std::to_string(i))),
              WorldRect(Object(slot + std::to_string(i))));

  Canvas::SetScreen(844, 390);  // the phone turns
  Frames(1);
  EXPECT_EQ(SceneName(), "EscenaTiradaCartas");
  for (int i = 0; i < 3; ++i) {
    const RectF card = WorldRect(Object("Canvas/Cuerpo/PanelTirada/Carta" + std::to_string(i)));
    EXPECT_EQ(card, WorldRect(Object(slot + std::to_string(i)))) << "card " << i << " stays on its slot";
    EXPECT_LE(card.x + card.w, Canvas::Size().x);
    EXPECT_LE(card.y + card.h, Canvas::Size().y);
  }
  // The rest of the reading, drawn on the turned phone, lands on its own slots.
  for (int i = 3; i < 7; ++i) Tap("Canvas/Cuerpo/PanelBaraja/Carta" + std::to_string(i));
  Wait(8);
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(WorldRect(Object("Canvas/Cuerpo/PanelTirada/Carta" + std::to_string(i))),
              WorldRect(Object(slot + std::to_string(i))))
        << "card " << i;
  auto* vista = Object("Canvas/Cuerpo/PanelInterpretacion/Vista")->Get<ScrollView>();
  ASSERT_GT(vista->MaxOffset(), 200);
  vista->SetOffset(200);

  Canvas::SetScreen(390, 844);  // and back
  Frames(1);
  EXPECT_FLOAT_EQ(vista->Offset(), 200) << "the scroll stays";
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(WorldRect(Object("Canvas/Cuerpo/PanelTirada/Carta" + std::to_string(i))),
              WorldRect(Object(slot + std::to_string(i))))
        << "card " << i;
  EXPECT_EQ(DatosGenerales::GetNumeroCartasTirada(), 7);
}
