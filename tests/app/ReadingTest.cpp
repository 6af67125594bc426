/*
 * Checks a tarot reading from the taps that deal it to the text it shows and the flight of its
 * cards. Tests on the whole app go through AppTest, where ReadSpread deals a spread and leaves its
 * result in static state: the drawn indices in DatosGenerales and the deck in CartasTarot.
 * Expected rebuilds the interpretation from that same state, so it makes sense only once a spread
 * has been dealt. The flight step and the content height are tested apart, in small scenes built
 * by hand, where the starting position, the frame time and the text can be chosen exactly.
 */
#include "AppTest.h"
#include "LecturaEscrita.h"

#include "Scripts/CartasTarot.h"
#include "Scripts/DatosGenerales.h"
#include "Scripts/EfectoCarta.h"
#include "Scripts/InterpretacionTirada.h"
#include "Scripts/LogicaEscenas/LogicaEscenaTiradaCartas.h"
#include "Scripts/PanelContenido.h"
#include "Scripts/Textos/TextoAplicacion.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutRect.h"

#include <iterator>
#include <set>

using namespace engine;

namespace {
const char* kInterpretation = "Canvas/Cuerpo/PanelInterpretacion/Vista/Contenido/TextoInterpretacion";

// The interpretation as it must read for the cards the reading state holds: the titles and the
// markup as written out by hand, the cards' names and texts as the deck holds them.
std::string Expected(int cartas, bool relacion) {
  std::string out;
  for (int k = 0; k < cartas; ++k) {
    // The first `cartas` positions must already be dealt. An empty position holds -1, which the
    // cast would turn into an index far beyond the deck.
    const auto& c = (*CartasTarot::baraja)[static_cast<std::size_t>(
        DatosGenerales::array_indices_tirada[static_cast<std::size_t>(k)])];
    // Language 0 is Spanish, so this holds only while the app runs in that language. The names and
    // texts come from the deck as it stands at the moment of the call.
    out += lectura_escrita::Bloque(c.GetNombre(), lectura_escrita::Titulos(0, cartas)[static_cast<std::size_t>(k)],
                                   relacion ? c.GetTextoCartaRelacion() : c.GetTextoCarta());
  }
  return out;
}
}  // namespace

TEST_F(AppTest, EverySpreadWithEitherDeckComposesTheExactInterpretation) {
  // The spread menu's buttons in order: how many cards each deals and whether they speak with
  // their relationship texts.
  struct Caso {
    int cartas;
    bool relacion;
  };
  // The row number is also the spread number handed to ReadSpread, so the rows must keep the order
  // of the buttons. Rows 1 and 3 both deal three cards and differ only in which text the cards
  // speak with; the same goes for rows 2 and 4 with seven.
  const Caso casos[] = {{2, false}, {3, false}, {7, false}, {3, true}, {7, true}, {10, false}};
  LaunchToMenu();
  for (int deck = 0; deck < 2; ++deck) {
    for (int spread = 0; spread < static_cast<int>(std::size(casos)); ++spread) {
      SCOPED_TRACE("deck " + std::to_string(deck) + " spread " + std::to_string(spread));
      const Caso& caso = casos[spread];
      ReadSpread(deck, spread);
      const int n = DatosGenerales::GetNumeroCartasTirada();
      // Fatal on a mismatch, since the comparisons below rely on n, and Expected would read empty
      // positions if fewer cards than the row states had been dealt.
      ASSERT_EQ(n, caso.cartas);
      auto* logic = Scenes::Find("Logica")->Get<LogicaEscenaTiradaCartas>();
      const auto& drawn = logic->CartasSeleccionadas();
      ASSERT_EQ(static_cast<int>(drawn.size()), n);
      // A set drops duplicates, so it has n members only if no card was drawn twice.
      std::set<int> distinct(drawn.begin(), drawn.end());
      EXPECT_EQ(static_cast<int>(distinct.size()), n);
      // Walks the whole fixed-size array and not just the spread: for two cards, positions 0 and 1
      // must match the draw and every later one must be -1, with nothing left over from the larger
      // spread of an earlier pass.
      for (std::size_t k = 0; k < DatosGenerales::array_indices_tirada.size(); ++k) {
        const int v = DatosGenerales::array_indices_tirada[k];
        if (static_cast<int>(k) < n) {
          EXPECT_EQ(v, drawn[k]) << "position " << k << " in draw order";
          EXPECT_GE(v, 0);
          // Deck 0 is the 22-card deck and deck 1 the 78-card one, so the highest index allowed is
          // 21 or 77.
          EXPECT_LT(v, deck == 0 ? 22 : 78);
        } else {
          EXPECT_EQ(v, -1) << "positions beyond the spread stay empty";
        }
      }
      // Composed at the last tap, into the still hidden panel.
      EXPECT_FALSE(Object("Canvas/Cuerpo/PanelInterpretacion")->ActiveSelf());
      EXPECT_EQ(LabelAt(kInterpretation)->Text(), Expected(caso.cartas, caso.relacion));
      // Just past the two-second wait that separates the last tap from the swap of the panels.
      Wait(2.05);
      EXPECT_TRUE(Object("Canvas/Cuerpo/PanelInterpretacion")->ActiveSelf());
      EXPECT_FALSE(Object("Canvas/Cuerpo/PanelBaraja")->ActiveSelf());
      // The app is launched once for all twelve passes, so each pass has to put the menu back for
      // the next ReadSpread.
      Scenes::LoadImmediately("MenuInicio");
      Frames(1);
    }
  }
}

// Three known cards, each language: the names as the deck's fixed table spells them, the titles
// of the language, the relationship texts.
TEST_F(AppTest, TheComposerWritesTheNamesAndTitlesOfTheCurrentLanguage) {
  LaunchToMenu();
  ReadSpread(1, 3);  // builds the deck
  // The first card of the deck, the last of the 22-card deck and the last of the 78-card deck; the
  // other seven positions are empty, as in a real three-card spread.
  const IndicesTirada indices{0, 21, 77, -1, -1, -1, -1, -1, -1, -1};
  struct Caso {
    int idioma;
    const char* nombres[3];
  };
  const Caso casos[] = {
      {0, {"EL LOCO", "EL MUNDO", "EL REY DE OROS"}},
      {1, {"THE FOOL", "THE WORLD", "KING OF COINS"}},
      {2, {"LE FOU", "LE MONDE", "LE ROI D'OR"}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.idioma);
    // The interface and the deck are switched separately, and both must agree before composing.
    // The card texts in the expected string are read back from the switched deck, so they check
    // which text is picked and in what order; the names are the ones compared with spellings
    // written out here.
    TextoAplicacion::EstablecerIdioma(caso.idioma);
    CartasTarot::EstablecerTextosCartas(caso.idioma);
    std::string esperada;
    for (std::size_t k = 0; k < 3; ++k)
      esperada +=
          lectura_escrita::Bloque(caso.nombres[k], lectura_escrita::Titulos(caso.idioma, 3)[k],
                                  (*CartasTarot::baraja)[static_cast<std::size_t>(indices[k])].GetTextoCartaRelacion());
    EXPECT_EQ(InterpretacionTirada::Componer(NumeroCartasTirada::tres, TipoTirada::tirada_relacion, indices), esperada);
  }
}

TEST_F(AppTest, TapsAfterTheLastCardAndDuringTheWaitDoNothingAndADrawnCardCannotBeTappedAgain) {
  LaunchToMenu();
  Tap("Canvas/BotonBaraja22");
  Wait(0.5);
  Tap("Canvas/Cuerpo/BotonTirada3");
  Wait(0.5);
  Frames(1);
  Tap("Canvas/Cuerpo/PanelBaraja/Carta4");
  auto* logic = Scenes::Find("Logica")->Get<LogicaEscenaTiradaCartas>();
  ASSERT_EQ(logic->CartasSeleccionadas().size(), 1u);
  // The card now flies under the spread panel; tapping where it is does not draw again.
  Tap("Canvas/Cuerpo/PanelTirada/Carta4");
  EXPECT_EQ(logic->CartasSeleccionadas().size(), 1u);
  Tap("Canvas/Cuerpo/PanelBaraja/Carta0");
  Tap("Canvas/Cuerpo/PanelBaraja/Carta1");
  ASSERT_TRUE(logic->TiradaCompletada());
  // Taken right after the third tap, so that the comparison at the end shows whether the later
  // taps made the text change.
  const std::string composed = LabelAt(kInterpretation)->Text();
  Tap("Canvas/Cuerpo/PanelBaraja/Carta2");  // during the 2-second wait
  Wait(1.0);
  Tap("Canvas/Cuerpo/PanelBaraja/Carta3");
  EXPECT_EQ(logic->CartasSeleccionadas().size(), 3u);
  EXPECT_EQ(LabelAt(kInterpretation)->Text(), composed) << "composed once";
  EXPECT_TRUE(Object("Canvas/Cuerpo/PanelBaraja/Carta3")->Get<Image>()->CatchesTaps())
      << "still catches taps; nothing follows";
}

TEST_F(AppTest, CardsFlyAt500UnitsPerSecondAndShowTheirFaceOnArrival) {
  LaunchToMenu();
  ReadSpread(1, 0);
  auto* card = Object("Canvas/Cuerpo/PanelTirada/Carta0");
  ASSERT_NE(card, nullptr) << "re-parented under the spread panel";
  auto* rect = card->Get<LayoutRect>();
  auto* effect = card->Get<EfectoCarta>();
  auto* slot = Object("Canvas/Cuerpo/PanelTirada/Tirada2/Hueco0")->Get<LayoutRect>();
  // The target is given as the slot's own local position, although the card hangs from PanelTirada
  // and the slot from Tirada2. That works only while those two frames coincide, which the
  // comparison of world rectangles at the end confirms.
  EXPECT_EQ(effect->PosicionObjetivo(), (Vec2{slot->LocalPosition().x, slot->LocalPosition().y}));
  EXPECT_EQ(card->Get<Image>()->GetPicture()->path, "cards/back.png");
  Vec3 p0 = rect->LocalPosition();
  // Six frames make 0.1 s, and 500 units per second times 0.1 s gives the 50 units expected below.
  Frames(6);  // 0.1 s: 50 units
  Vec3 p1 = rect->LocalPosition();
  float moved = std::hypot(p1.x - p0.x, p1.y - p0.y);
  EXPECT_NEAR(moved, 50.0f, 0.5f);
  Wait(3);
  EXPECT_EQ(rect->LocalPosition(), (Vec3{effect->PosicionObjetivo().x, effect->PosicionObjetivo().y, 0}));
  EXPECT_EQ(card->Get<Image>()->GetPicture(),
            (*CartasTarot::baraja)[static_cast<std::size_t>(effect->IndiceCarta())].GetSprite());
  EXPECT_EQ(rect->WorldRect(), slot->WorldRect()) << "lands exactly on its slot";
}

TEST_F(AppTest, AFinishedReadingAsksForNoFramesWhileEveryFlightStillRunsWhenFramesCome) {
  LaunchToMenu();
  ReadSpread(1, 2);
  EXPECT_TRUE(Scenes::NeedsFrames()) << "cards in flight";
  // Longer than the two-second wait and the flights together, so neither is left to keep the loop
  // awake.
  Wait(5);  // every card landed, the panel swapped
  ASSERT_TRUE(Object("Canvas/Cuerpo/PanelInterpretacion"));
  EXPECT_FALSE(Scenes::NeedsFrames()) << "a still reading screen lets the loop sleep";
  // A landed card pushed off its slot (nothing in the app does it; the step must still correct it).
  auto* card = Object("Canvas/Cuerpo/PanelTirada/Carta3");
  ASSERT_NE(card, nullptr);
  auto* effect = card->Get<EfectoCarta>();
  const Vec2 target = effect->PosicionObjetivo();
  // At 500 units per second, 40 units take 0.08 s, about five frames, so the 30 frames run below
  // are ample for the way back.
  card->Get<LayoutRect>()->SetLocalPosition({target.x + 40, target.y, 0});
  EXPECT_TRUE(Scenes::NeedsFrames()) << "off its slot again";
  Frames(30);
  EXPECT_EQ(card->Get<LayoutRect>()->LocalPosition(), (Vec3{target.x, target.y, 0}));
  EXPECT_FALSE(Scenes::NeedsFrames());
}

namespace {
// Handles into the one-card scene. The scene's builder fills them in, so they are of use only
// after SetUp has loaded it.
struct FlightRig {
  Scene* scene = nullptr;
  EfectoCarta* effect = nullptr;
  LayoutRect* rect = nullptr;
  Image* image = nullptr;
};
}  // namespace

// Holds a single card and its panel, without the reading logic, so that one step of the flight can
// be run with a chosen start, target and frame time.
class FlightStepTest : public AppTest {
 protected:
  FlightRig rig;
  void SetUp() override {
    AppTest::SetUp();
    // Replaces the shared deck with 78 blank cards. Only card 5 gets a picture, the same index
    // that Aim gives the effect, so seeing that picture proves the face was taken from the deck.
    CartasTarot::baraja = std::make_shared<std::vector<CartasTarot::Carta>>(78);
    (*CartasTarot::baraja)[5].SetSprite(PictureNamed("cards/05.png"));
    AddScene("Vuelo", [this](Scene& s) {
      auto& panel = s.CreateObject("Panel");
      panel.Add<LayoutRect>()->SetAnchors({0, 0}, {1, 1});
      // Created inactive and switched on only after the panel and the image are assigned, so the
      // effect never becomes active with those two pointers unset.
      auto& card = s.CreateObject("Carta", nullptr, false);
      rig.rect = card.Add<LayoutRect>();
      rig.image = card.Add<Image>();
      rig.image->SetPicture(PictureNamed("cards/back.png"));
      rig.effect = card.Add<EfectoCarta>();
      rig.effect->panel_tirada = &panel;
      rig.effect->imagen_carta = rig.image;
      card.SetActive(true);
    });
    Load("Vuelo");
  }
  // Places the card at `from` in the panel's frame, aimed at `to`.
  void Aim(Vec3 from, Vec2 to) {
    rig.effect->SetPosicionObjetivo(to);
    rig.rect->SetLocalPosition(from);
    rig.effect->SetIndiceCarta(5);
  }
};

TEST_F(FlightStepTest, StepTable) {
  EXPECT_FALSE(rig.effect->Enabled()) << "dormant from creation";
  struct Row {
    const char* what;
    Vec3 from;
    Vec2 to;
    float dt;
    bool arrives;
    Vec3 after;
  };
  // A step covers 500 units per second times the frame time, and the card arrives when less than
  // 0.2 is left. With 0.02 s it moves 10: a target at 10.19 leaves 0.19, so it snaps there, while
  // 10.25 leaves 0.25 and it stops at 10. The last row could move 500 units toward a target 5 away
  // and must not overshoot.
  const Row rows[] = {
      {"already on the slot", {10, 20, 0}, {10, 20}, 1.0f / 60, true, {10, 20, 0}},
      {"ends 0.19 short", {0, 0, 0}, {10.19f, 0}, 0.02f, true, {10.19f, 0, 0}},
      {"ends exactly 0.2 short keeps flying", {0, 0, 0}, {0.2f, 0}, 0.0f, false, {0, 0, 0}},
      {"ends 0.25 short after a step keeps flying", {0, 0, 0}, {10.25f, 0}, 0.02f, false, {10, 0, 0}},
      {"zero delta does not move, z reset", {3, 4, 7}, {100, 4}, 0.0f, false, {3, 4, 0}},
      {"z reset on the first step", {0, 0, 9}, {0, 500}, 0.1f, false, {0, 50, 0}},
      {"the last step lands exactly", {0, 0, 0}, {3, 4}, 1.0f, true, {3, 4, 0}},
  };
  for (const Row& r : rows) {
    // An earlier row may have turned the card over, and the picture is what tells arrival from
    // flight below.
    rig.image->SetPicture(PictureNamed("cards/back.png"));
    Aim(r.from, r.to);
    Time::Reset();
    // Sets the frame time the step will read. The step is then called directly, so exactly one is
    // taken and no frame loop adds its own.
    Time::BeginFrame(r.dt);
    rig.effect->AplicarEfectoCartaSeleccionada();
    Vec3 p = rig.rect->LocalPosition();
    EXPECT_NEAR(p.x, r.after.x, 1e-3) << r.what;
    EXPECT_NEAR(p.y, r.after.y, 1e-3) << r.what;
    EXPECT_EQ(p.z, 0.0f) << r.what;
    EXPECT_EQ(rig.image->GetPicture()->path, r.arrives ? "cards/05.png" : "cards/back.png") << r.what;
  }
}

TEST_F(AppTest, ContentHeightIsPreferredHeightPlusTheLabelOffsetMeasuredOnceAfterThePanelShows) {
  struct Row {
    float offset;
    std::string text;
  };
  // Offsets of -40 and 40 must give the same height, since the size of the offset counts and not
  // its sign. The empty text checks that the offset is added even then.
  for (const Row& r : {Row{-40, ""}, Row{40, ""}, Row{40, "uno dos tres"}}) {
    Label* label = nullptr;
    LayoutRect* content = nullptr;
    SceneObject* panel = nullptr;
    // The builder fills this pass's local pointers, so the scene is registered anew for each row.
    AddScene("Panel", [&](Scene& s) {
      panel = &s.CreateObject("Panel", nullptr, false);
      panel->Add<LayoutRect>();
      auto& c = s.CreateObject("Contenido", panel);
      content = c.Add<LayoutRect>();
      content->SetAnchors({0, 0}, {1, 0});
      content->SetSizeDelta({-17, 100});
      auto& t = s.CreateObject("Texto", &c);
      auto* tr = t.Add<LayoutRect>();
      tr->SetAnchors({0, 0}, {1, 0});
      tr->SetSizeDelta({1000, 10});  // 1000 + width of content
      tr->SetAnchoredPosition({0, r.offset});
      label = t.Add<Label>();
      auto* pc = c.Add<PanelContenido>();
      pc->contentRect = content;
      pc->texto = label;
    });
    Load("Panel");
    label->SetText(r.text);
    Frames(2);
    EXPECT_EQ(content->SizeDelta(), (Vec2{-17, 100})) << "not measured while hidden";
    panel->SetActive(true);
    Frames(1);
    const float expected = label->PreferredHeight() + 40;
    EXPECT_EQ(content->SizeDelta(), (Vec2{-17, expected})) << r.offset;
    // Hiding and showing the panel again with a text that needs more lines would give a larger
    // height if the measuring were repeated.
    label->SetText("a much longer text that wraps onto several lines of the label for sure, yes indeed it does");
    panel->SetActive(false);
    panel->SetActive(true);
    Frames(2);
    EXPECT_EQ(content->SizeDelta(), (Vec2{-17, expected})) << "measured once only";
  }
}
