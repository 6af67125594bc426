/*
 * Checks the card gallery by driving it with taps and the back key, from the main menu to the grid
 * and on to a single card. The fixture walks there through the options screen, so the language is
 * set before any card text is compared. One test walks the grid and holds each cell against the
 * deck at the same index; the other opens three cards in turn and closes each with the back key.
 * Cells are found by object path, so the expected values rest on the cell number matching the deck
 * index.
 */
#include "AppTest.h"

#include "Scripts/CartasTarot.h"
#include "Scripts/Textos/TextoAplicacion.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {
const char* kCaja = "Canvas/Detalle/Cuerpo/Caja";

class GaleriaTest : public AppTest {
 protected:
  void OpenGallery(int idioma = 0) {
    LaunchToMenu();
    // Through the options screen, which also reads the chosen language's card texts.
    Tap("Canvas/BotonOpciones");
    Wait(0.5);
    ASSERT_EQ(SceneName(), "EscenaOpciones");
    Frames(1);
    // A value other than 0 or 1 picks French, so OpenGallery(2) gives the French headings expected
    // below.
    Tap(idioma == 0 ? "Canvas/Cuerpo/BotonEs" : idioma == 1 ? "Canvas/Cuerpo/BotonEn" : "Canvas/Cuerpo/BotonFr");
    Back();
    Wait(0.5);
    ASSERT_EQ(SceneName(), "MenuInicio");
    Frames(1);
    Tap("Canvas/BotonArcanos");
    Wait(0.5);
    ASSERT_EQ(SceneName(), "EscenaExplicacionArcanos");
    Frames(1);
    Tap("Canvas/BarraSuperior/BotonGaleria");
    Wait(0.5);
    ASSERT_EQ(SceneName(), "EscenaGaleria");
    Frames(1);
  }
  std::string Celda(int i) { return "Canvas/Cuerpo/Rejilla/Contenido/Carta" + std::to_string(i); }
  // Scrolls the grid until the cell is in view, then taps it as a finger would.
  void TapCell(int i) {
    auto* rejilla = Object("Canvas/Cuerpo/Rejilla")->Get<ScrollView>();
    // Leaves 100 units above the cell: one placed at y 900 asks for offset 800. The frame that
    // follows runs before the tap.
    rejilla->SetOffset(Object(Celda(i))->Get<LayoutRect>()->AnchoredPosition().y - 100);
    Frames(1);
    Tap(Celda(i));
  }
};
}  // namespace

TEST_F(GaleriaTest, AllSeventyEightFacesInCardOrderRowByRow) {
  OpenGallery();
  // Starts far above and to the left, so cell 0 passes the same comparison as the rest. Cells of
  // one row must have exactly equal y values.
  Vec2 anterior{-1e9f, -1e9f};
  for (int i = 0; i < 78; ++i) {
    SCOPED_TRACE(i);
    SceneObject* celda = Object(Celda(i));
    ASSERT_NE(celda, nullptr);
    EXPECT_EQ(celda->Get<Image>()->GetPicture(), (*CartasTarot::baraja)[static_cast<std::size_t>(i)].GetSprite());
    const Vec2 p = celda->Get<LayoutRect>()->AnchoredPosition();
    EXPECT_TRUE(p.y > anterior.y || (p.y == anterior.y && p.x > anterior.x))
        << "reading order: left to right, then down";
    anterior = p;
  }
  // Index 78 is one past the last card, so an extra cell would be caught here.
  EXPECT_EQ(Object(Celda(78)), nullptr);
  // The grid scrolls to its last row and no further.
  auto* rejilla = Object("Canvas/Cuerpo/Rejilla")->Get<ScrollView>();
  // Far past the end on purpose: the view has to limit the offset itself for the last cell to end
  // inside the frame.
  rejilla->SetOffset(1e9f);
  const RectF ultima = Object(Celda(77))->Get<LayoutRect>()->WorldRect();
  const RectF vista = Object("Canvas/Cuerpo/Rejilla")->Get<LayoutRect>()->WorldRect();
  EXPECT_LE(ultima.y + ultima.h, vista.y + vista.h);
  EXPECT_GE(ultima.y, vista.y);
}

TEST_F(GaleriaTest, ATapShowsTheFaceLargeWithItsNameAndBothTextsAndBackClosesItFirst) {
  OpenGallery(2);
  // Zero is no card's height. Each later card must differ from the one before, which fails if the
  // height measured for an earlier card is kept.
  float alto_anterior = 0;
  for (int i : {0, 40, 77}) {
    SCOPED_TRACE(i);
    TapCell(i);
    const auto& c = (*CartasTarot::baraja)[static_cast<std::size_t>(i)];
    ASSERT_TRUE(Object("Canvas/Detalle")->ActiveSelf());
    EXPECT_EQ(Object(std::string(kCaja) + "/Cara")->Get<Image>()->GetPicture(), c.GetSprite());
    EXPECT_EQ(TextAt(std::string(kCaja) + "/Nombre"), c.GetNombre());
    EXPECT_EQ(TextAt(std::string(kCaja) + "/Vista/Contenido/Texto"),
              "<color=#FFFF96>Signification</color>\n\n" + c.GetTextoCarta() +
                  "\n\n<color=#FFFF96>Amour et relations</color>\n\n" + c.GetTextoCartaRelacion());
    // The scrolling text is measured for this card, from its top.
    Frames(1);
    auto* contenido = Object(std::string(kCaja) + "/Vista/Contenido")->Get<LayoutRect>();
    const float alto = contenido->SizeDelta().y;
    EXPECT_GT(alto, LabelAt(std::string(kCaja) + "/Vista/Contenido/Texto")->PreferredHeight());
    EXPECT_NE(alto, alto_anterior);
    alto_anterior = alto;
    EXPECT_EQ(Object(std::string(kCaja) + "/Vista")->Get<ScrollView>()->Offset(), 0);
    // The next turn taps the grid again, so the card has to be closed first.
    Back();
    Wait(0.5);
    EXPECT_EQ(SceneName(), "EscenaGaleria") << "the back key closed the card, not the screen";
    EXPECT_FALSE(Object("Canvas/Detalle")->ActiveSelf());
  }
  EXPECT_EQ(TextAt("Canvas/BarraSuperior/Titulo"), "Les 78 cartes");
  Back();
  Wait(0.5);
  EXPECT_EQ(SceneName(), "EscenaExplicacionArcanos");
}
