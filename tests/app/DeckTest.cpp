/*
 * Checks the tarot deck and the three language catalogues it draws on. A catalogue's names are
 * there from the start, while its texts are written into class-wide arrays when its component is
 * created. The deck, also class-wide, combines the images with the names and texts of one language
 * and can be switched to another. Because this state outlives a scene and a test, the tests clear
 * or rebuild what they depend on before checking it.
 */
#include "AppTest.h"

#include "Scripts/CartasTarot.h"
#include "Scripts/Textos/Traducciones/TextoCartasEN.h"
#include "Scripts/Textos/Traducciones/TextoCartasES.h"
#include "Scripts/Textos/Traducciones/TextoCartasFR.h"
#include "engine/core/Device.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"

using namespace engine;

namespace {
// The minor names follow from rank and suit; the catalogues spell them out, so compare the two.
std::string MinorName(int lang, int suit, int rank) {
  // Both tables are indexed by language first. The suit strings carry their own leading space and
  // preposition, so joining needs no separator: language 0, rank 13, suit 3 gives "EL REY DE
  // OROS".
  static const char* ranks[3][14] = {
      {"EL UNO", "EL DOS", "EL TRES", "EL CUATRO", "EL CINCO", "EL SEIS", "EL SIETE", "EL OCHO", "EL NUEVE", "EL DIEZ",
       "LA SOTA", "EL CABALLERO", "LA REINA", "EL REY"},
      {"ACE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE", "TEN", "PAGE", "KNIGHT", "QUEEN",
       "KING"},
      {"L'AS", "LE DEUX", "LE TROIS", "LE QUATRE", "LE CINQ", "LE SIX", "LE SEPT", "L'HUIT", "LE NEUF", "LE DIX",
       "LE VALET", "LE CHEVALIER", "LA DAME", "LE ROI"}};
  static const char* suits[3][4] = {{" DE BASTOS", " DE COPAS", " DE ESPADAS", " DE OROS"},
                                    {" OF WANDS", " OF CUPS", " OF SWORDS", " OF COINS"},
                                    {" DE BÂTONS", " DE COUPES", " D'ÉPÉES", " D'OR"}};
  return std::string(ranks[lang][rank]) + suits[lang][suit];
}
// Returns the address of the catalogue's own array, not a copy. Any number other than 0 or 1
// selects French.
const std::array<std::string, 78>* Names(int lang) {
  return lang == 0   ? &TextoCartasES::NombresCartas
         : lang == 1 ? &TextoCartasEN::NombresCartas
                     : &TextoCartasFR::NombresCartas;
}
}  // namespace

// Minor cards follow the 22 majors in blocks of 14 per suit: suit 1, rank 0 is index 22 + 14 = 36,
// "ACE OF CUPS", and suit 3, rank 13 is 77, the last card.
TEST(CardNames, MinorNamesFollowRankAndSuitAndKeyMajorsSitAtTheirIndices) {
  for (int lang = 0; lang < 3; ++lang)
    for (int suit = 0; suit < 4; ++suit)
      for (int rank = 0; rank < 14; ++rank)
        EXPECT_EQ((*Names(lang))[static_cast<std::size_t>(22 + 14 * suit + rank)], MinorName(lang, suit, rank));
  struct Row {
    int index;
    const char *es, *en, *fr;
  };
  // Decks differ on which of Justice and Strength is 8 and which is 11, so both are pinned here; a
  // swap would put texts and images on the wrong card.
  for (const Row& r : {Row{0, "EL LOCO", "THE FOOL", "LE FOU"}, Row{8, "LA JUSTICIA", "JUSTICE", "LA JUSTICE"},
                       Row{11, "LA FUERZA", "STRENGTH", "LA FORCE"}, Row{16, "LA TORRE", "THE TOWER", "LA MAISON DIEU"},
                       Row{21, "EL MUNDO", "THE WORLD", "LE MONDE"}}) {
    EXPECT_EQ(TextoCartasES::NombresCartas[static_cast<std::size_t>(r.index)], r.es);
    EXPECT_EQ(TextoCartasEN::NombresCartas[static_cast<std::size_t>(r.index)], r.en);
    EXPECT_EQ(TextoCartasFR::NombresCartas[static_cast<std::size_t>(r.index)], r.fr);
  }
}

TEST_F(AppTest, ACatalogueHasNamesAtOnceAndItsTextsOnlyOnceAComponentIsCreated) {
  // This test runs in a process of its own? No: the arrays are class-wide; clear them to see the
  // state before any component existed.
  TextoCartasEN::TextosCartas.fill("");
  TextoCartasEN::TextosCartasRelacion.fill("");
  // Emptying the texts leaves the names alone, as they are a separate array.
  EXPECT_EQ(TextoCartasEN::NombresCartas[77], "KING OF COINS");
  for (const auto& t : TextoCartasEN::TextosCartas) EXPECT_TRUE(t.empty());
  AddScene("Catalogo",
           [](Scene& s) { s.CreateObject("c").AddComponent(std::make_unique<TextoCartasEN>(), "TextoCartasEN"); });
  Load("Catalogo");
  // A copy by value, so the comparison after the second load is with the earlier contents and not
  // with the array itself.
  auto first = TextoCartasEN::TextosCartas;
  for (std::size_t i = 0; i < 78; ++i) {
    EXPECT_FALSE(TextoCartasEN::TextosCartas[i].empty()) << i;
    EXPECT_FALSE(TextoCartasEN::TextosCartasRelacion[i].empty()) << i;
    // Guards against one kind of text being written into both arrays.
    EXPECT_NE(TextoCartasEN::TextosCartas[i], TextoCartasEN::TextosCartasRelacion[i]) << i;
  }
  EXPECT_EQ(TextoCartasEN::TextosCartas[0].rfind("You leap into the unknown", 0), 0u);
  EXPECT_EQ(TextoCartasEN::TextosCartasRelacion[0].rfind("Love gets lighter under the Fool", 0), 0u);
  Load("Catalogo");  // a second component writes the same texts again
  EXPECT_EQ(TextoCartasEN::TextosCartas, first);
}

TEST_F(AppTest, DeckSwitchesLanguageKeepsImagesAndRebuildsAsNewRecords) {
  LaunchToMenu();  // the start-up screen writes every catalogue; the main menu builds the deck
  ASSERT_TRUE(CartasTarot::baraja);
  ASSERT_EQ(CartasTarot::baraja->size(), 78u);
  // Taken before any language change, to show that switching replaces names and texts but leaves
  // each image at its index.
  std::vector<Picture> images;
  for (auto& c : *CartasTarot::baraja) images.push_back(c.GetSprite());
  EXPECT_EQ(images[8]->path, "cards/08.png");
  struct Row {
    int index;
    const char* name8;
    const std::array<std::string, 78>* texts;
  };
  // 7 and -1 match no language; the deck is expected to read in French with them, as it does after
  // the 2 just before.
  for (const Row& r :
       {Row{0, "LA JUSTICIA", &TextoCartasES::TextosCartas}, Row{1, "JUSTICE", &TextoCartasEN::TextosCartas},
        Row{2, "LA JUSTICE", &TextoCartasFR::TextosCartas}, Row{7, "LA JUSTICE", &TextoCartasFR::TextosCartas},
        Row{-1, "LA JUSTICE", &TextoCartasFR::TextosCartas}}) {
    CartasTarot::EstablecerTextosCartas(r.index);
    EXPECT_EQ((*CartasTarot::baraja)[8].GetNombre(), r.name8) << r.index;
    for (std::size_t i = 0; i < 78; ++i) {
      EXPECT_EQ((*CartasTarot::baraja)[i].GetTextoCarta(), (*r.texts)[i]);
      EXPECT_EQ((*CartasTarot::baraja)[i].GetSprite(), images[i]) << "images keep their index";
    }
  }
  auto before = CartasTarot::baraja;
  // The deck was last in French, so the Spanish name expected after this load can only come from a
  // new build.
  Scenes::LoadImmediately("MenuInicio");
  Frames(1);
  EXPECT_NE(CartasTarot::baraja, before) << "a new build replaces the records";
  EXPECT_EQ((*CartasTarot::baraja)[8].GetNombre(), "LA JUSTICIA") << "built in the saved language (nothing saved: 0)";
}

TEST_F(AppTest, DeckUsesOnlyTheFirst78ImagesAndANewDeckCopiesTheSavedLanguage) {
  // Has to be saved before the deck is built, since the build is what picks the language up.
  Settings::SetInt("Idioma", 2);
  CartasTarot deck;
  // Two images more than there are cards. The last card must get "x77", which shows that the
  // surplus is dropped from the end and nothing shifts.
  for (int i = 0; i < 80; ++i) deck.array_imagenes_cartas.push_back(PictureNamed("x" + std::to_string(i)));
  deck.ConstruirBaraja();
  ASSERT_EQ(CartasTarot::baraja->size(), 78u);
  EXPECT_EQ((*CartasTarot::baraja)[77].GetSprite()->path, "x77");
  EXPECT_EQ((*CartasTarot::baraja)[0].GetNombre(), "LE FOU");
}

TEST(DeckWithoutBuild, EstablecerTextosCartasDoesNothing) {
  // The deck is class-wide and an earlier test may have left one behind.
  CartasTarot::baraja.reset();
  CartasTarot::EstablecerTextosCartas(1);
  EXPECT_FALSE(CartasTarot::baraja);
}

TEST_F(AppTest, StartReadsOnlyTheSavedLanguagesCardTextsAndTheOptionsScreenReadsEveryLanguage) {
  struct Row {
    const char* device;
    bool es, en, fr;  // whose texts are written once the start-up screen has started
  };
  for (const Row& r :
       {Row{"es_ES", true, false, false}, Row{"en_GB", false, true, false}, Row{"fr_FR", false, true, false}}) {
    SCOPED_TRACE(r.device);
    // The previous pass ended with all three catalogues filled, so without this the emptiness
    // checks below would fail from the second pass on.
    for (auto* a : {&TextoCartasES::TextosCartas, &TextoCartasEN::TextosCartas, &TextoCartasFR::TextosCartas})
      a->fill("");
    // A settings file per device keeps a language chosen in one pass from being read in the next.
    Settings::Open(files_, "/cfg/" + std::string(r.device) + ".json");  // nothing saved
    Device::OverrideLanguage(r.device);
    Launch();
    Frames(1);
    // Card 3 stands for its whole catalogue: empty means that no component has written the texts
    // since they were cleared.
    EXPECT_EQ(!TextoCartasES::TextosCartas[3].empty(), r.es);
    EXPECT_EQ(!TextoCartasEN::TextosCartas[3].empty(), r.en);
    EXPECT_EQ(!TextoCartasFR::TextosCartas[3].empty(), r.fr) << "a French device starts in English";
    // Long enough for the start-up screen to give way to the menu, where the deck is built.
    Wait(2.1);
    ASSERT_EQ(SceneName(), "MenuInicio");
    EXPECT_EQ((*CartasTarot::baraja)[3].GetTextoCarta(),
              r.es ? TextoCartasES::TextosCartas[3] : TextoCartasEN::TextosCartas[3]);
    Frames(1);
    Tap("Canvas/BotonOpciones");
    Wait(0.5);
    ASSERT_EQ(SceneName(), "EscenaOpciones");
    Frames(1);
    for (auto* a : {&TextoCartasES::TextosCartas, &TextoCartasEN::TextosCartas, &TextoCartasFR::TextosCartas})
      EXPECT_FALSE((*a)[3].empty()) << "every language is ready before one is chosen";
    // The deck must change as soon as the button is tapped, without a rebuild or a change of
    // scene.
    Tap("Canvas/Cuerpo/BotonFr");
    EXPECT_EQ((*CartasTarot::baraja)[3].GetTextoCarta(), TextoCartasFR::TextosCartas[3]);
    // Clears the scenes so that the next pass can launch the app again within the same test.
    Scenes::Reset();
  }
}
