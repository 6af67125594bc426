/*
 * Checks the enlarged view of a card, opened by a tap on its face in a fresh reading or in one
 * reopened from the journal. Both tests tap a card, compare the name and picture shown with the
 * deck, close the view and make sure the reading is still on screen. The order matters in the
 * fresh reading: the cards answer taps only once the interpretation shows.
 */
#include "AppTest.h"

#include "Scripts/CartasTarot.h"
#include "Scripts/DatosGenerales.h"
#include "Scripts/EfectoCarta.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"

using namespace engine;

namespace {
class VistaCercanaTest : public AppTest {
 protected:
  // `carta` is an index into the deck, not a position in the spread; callers turn the position
  // into the index first.
  void ExpectCloserLookAt(int carta) {
    ASSERT_TRUE(Object("Canvas/VistaCercana")->ActiveSelf());
    const auto& c = (*CartasTarot::baraja)[static_cast<std::size_t>(carta)];
    EXPECT_EQ(TextAt("Canvas/VistaCercana/Cuerpo/Nombre"), c.GetNombre());
    EXPECT_EQ(Object("Canvas/VistaCercana/Cuerpo/Cara")->Get<Image>()->GetPicture(), c.GetSprite());
  }
  void TapAt(Vec2 p) {
    // Press and release are queued together, so the one frame that follows handles the whole tap.
    Input::QueuePointerDown(p);
    Input::QueuePointerUp(p);
    Frames(1);
  }
};
}  // namespace

TEST_F(VistaCercanaTest, OnceTheInterpretationShowsATappedCardIsShownLargeAndAnyTapOrBackClosesIt) {
  LaunchToMenu();
  ReadSpread(1, 2);
  // Drawn, but the interpretation is not shown yet: taps on the cards still do nothing.
  Tap("Canvas/Cuerpo/PanelTirada/Carta3");
  EXPECT_FALSE(Object("Canvas/VistaCercana")->ActiveSelf());
  // The interpretation appears some time after the last card is drawn; the assertion below makes
  // sure the wait was long enough before the taps are tried again.
  Wait(2.05);
  ASSERT_TRUE(Object("Canvas/Cuerpo/PanelInterpretacion")->ActiveSelf());
  Frames(1);
  // Card 6 is closed with the back key and the other two with a tap, so both ways are tried in one
  // reading.
  for (int k : {0, 6, 3}) {
    SCOPED_TRACE(k);
    SceneObject* carta = Object("Canvas/Cuerpo/PanelTirada/Carta" + std::to_string(k));
    ASSERT_NE(carta, nullptr);
    Tap("Canvas/Cuerpo/PanelTirada/Carta" + std::to_string(k));
    ExpectCloserLookAt(carta->Get<EfectoCarta>()->IndiceCarta());
    if (k == 6) {
      Back();
      // Leaves time for a scene change to happen, so that one wrongly started by the back key
      // would be seen.
      Wait(0.5);
      EXPECT_EQ(SceneName(), "EscenaTiradaCartas") << "the back key closes the look, not the reading";
    } else {
      TapAt({540, 1700});  // on the name, or anywhere
    }
    EXPECT_FALSE(Object("Canvas/VistaCercana")->ActiveSelf());
  }
  // The reading itself is untouched: no card drawn twice, the face still the drawn one.
  EXPECT_EQ(Object("Canvas/Cuerpo/PanelTirada/Carta3")->Get<Image>()->GetPicture(),
            (*CartasTarot::baraja)[static_cast<std::size_t>(
                                       Object("Canvas/Cuerpo/PanelTirada/Carta3")->Get<EfectoCarta>()->IndiceCarta())]
                .GetSprite());
  // With the view closed, the same key now has to leave the reading.
  Back();
  Wait(0.5);
  EXPECT_EQ(SceneName(), "EscenaIntermediaIntersticial") << "the top bar's back works again";
}

TEST_F(VistaCercanaTest, AReopenedReadingsFacesOpenTheCloserLookToo) {
  LaunchToMenu();
  ReadSpread(0, 1);
  // A copy, taken before the reading is left, so the faces in the journal are compared with the
  // cards as they were drawn.
  const auto indices = DatosGenerales::array_indices_tirada;
  Scenes::LoadImmediately("MenuInicio");
  Frames(1);
  Tap("Canvas/BotonDiario");
  Wait(0.5);
  Frames(1);
  Tap("Canvas/Cuerpo/Panel/Vista/Contenido/Fila0");
  Wait(0.5);
  ASSERT_EQ(SceneName(), "EscenaLecturaGuardada");
  Frames(1);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    Tap("Canvas/Cuerpo/PanelTirada/Tirada3/Cara" + std::to_string(k));
    ExpectCloserLookAt(indices[static_cast<std::size_t>(k)]);
    // The back key must close just the view. If it also left the scene, the next pass would find
    // no faces to tap.
    Back();
    Wait(0.5);
    EXPECT_EQ(SceneName(), "EscenaLecturaGuardada");
    EXPECT_FALSE(Object("Canvas/VistaCercana")->ActiveSelf());
  }
}
