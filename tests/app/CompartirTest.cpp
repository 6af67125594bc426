/*
 * Checks that a reading can be shared from the spread screen and from the reopened reading, as a
 * picture file plus plain text on the clipboard. The fixture puts a recording Sharing in the
 * platform's place and fixes the wall clock, so file names, copied text and the notice can be
 * compared exactly. A test sets the fake's folders and its success switches before it shares, then
 * reads back what the screen handed over. The spread screen offers its button only once the
 * interpretation shows, so those tests wait before sharing.
 */
#include "AppTest.h"
#include "ZonaHorariaUtc.h"

#include "Scripts/CartasInvertidas.h"
#include "Scripts/CartasTarot.h"
#include "Scripts/DatosGenerales.h"
#include "Scripts/Diario/CompartirLectura.h"
#include "Scripts/Diario/DiarioLecturas.h"
#include "Scripts/Diario/RelojPared.h"
#include "Scripts/LogicaEscenas/LogicaEscenaGaleria.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sharing.h"

#include <algorithm>
#include <fstream>

using namespace engine;

namespace {
const char* kTexto = "Canvas/Cuerpo/PanelInterpretacion/Vista/Contenido/TextoInterpretacion";

// The platform's side, recorded: the picture is measured and drawn on the test's graphics and a
// file is written only when the write is to succeed.
class SharingFalso final : public Sharing {
 public:
  // Left empty, these mean that the platform names no such folder; a shared picture then goes to
  // the app's data folder.
  std::optional<std::filesystem::path> pictures, documents;
  // Switches for the failures: without writes both save methods return nothing and give a reason,
  // and without clipboard CopyText reports false and leaves copied as it was.
  bool clipboard = true, writes = true;
  int width = 0;
  float height = 0;
  // Set even when the write is refused, so a test can check that no file of that name exists.
  // SaveFile records its files in saved instead.
  std::filesystem::path file;
  std::vector<std::filesystem::path> saved;
  std::string copied;
  // SavePicture uses this without a check, so it must be set before anything is shared; the
  // fixture's SetUp does it.
  Graphics* graphics = nullptr;

  std::optional<std::filesystem::path> SavePicture(int w, const std::function<float(Graphics&)>& measure,
                                                   const std::function<void(Graphics&)>& draw,
                                                   const std::filesystem::path& folder, const std::string& stem,
                                                   std::string* problem) override {
    width = w;
    // Measuring comes before drawing and both use the same graphics, which keeps the drawn
    // pictures for later checks. Both run even when the write is then refused.
    height = measure(*graphics);
    draw(*graphics);
    // The next free name, as the platform's exclusive creation finds it.
    file = folder / (stem + ".png");
    // Numbering starts at 2: a taken "name.png" is followed by "name-2.png", then "name-3.png".
    for (int n = 2; std::filesystem::exists(file); ++n) file = folder / (stem + "-" + std::to_string(n) + ".png");
    if (!writes) {
      *problem = "disk full";
      return std::nullopt;
    }
    // The temporary stream closes at the end of the statement, so the file exists on return. A
    // stream makes no folders, so a missing one must have been created by the code under test.
    std::ofstream(file) << "png";
    return file;
  }
  std::optional<std::filesystem::path> SaveFile(const std::filesystem::path& folder, const std::string& stem,
                                                const std::string& ext, const std::string& data,
                                                std::string* problem) override {
    if (!writes) {
      *problem = "disk full";
      return std::nullopt;
    }
    auto f = folder / (stem + "." + ext);
    for (int n = 2; std::filesystem::exists(f); ++n) f = folder / (stem + "-" + std::to_string(n) + "." + ext);
    // Binary mode keeps the bytes as given, with no line-ending conversion.
    std::ofstream(f, std::ios::binary) << data;
    saved.push_back(f);
    return f;
  }
  std::optional<std::filesystem::path> PicturesFolder() override { return pictures; }
  std::optional<std::filesystem::path> DocumentsFolder() override { return documents; }
  bool CopyText(const std::string& text) override {
    if (clipboard) copied = text;
    return clipboard;
  }
};

class CompartirTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    falso_.graphics = &graphics_;
    Sharing::SetCurrent(&falso_);
    RelojPared::fuente = [] { return std::int64_t{1'798'154'100}; };  // 2026-12-24 23:15 UTC
  }
  // Sharing holds a plain pointer to falso_, which dies with the fixture, so it is withdrawn
  // first.
  void TearDown() override {
    Sharing::SetCurrent(nullptr);
    AppTest::TearDown();
  }
  // Needs the share button in view and no earlier notice open; callers close the last notice by
  // tapping its veil before sharing again.
  void Share() {
    Tap("Canvas/BarraSuperior/BotonCompartir");
    ASSERT_TRUE(Object("Canvas/AvisoCompartir")->ActiveSelf());
  }
  std::string Aviso() { return TextAt("Canvas/AvisoCompartir/Caja/Texto"); }
  SharingFalso falso_;
  ZonaHorariaUtc utc_;
};
}  // namespace

// Needs no running app. The title and a blank line go first, and the result ends in exactly one
// line break: the two after "Texto." shrink to one, and "d", which has none, gains one.
TEST(CompartirLectura, ThePlainTextIsTheTitleAndTheInterpretationWithoutItsColourTags) {
  EXPECT_EQ(CompartirLectura::TextoPlano(
                "Tirada de 2 cartas", "<color=#7557c2>EL LOCO</color>\n\n<color=#FFFF96>Pasado</color>\n\nTexto.\n\n"),
            "Tirada de 2 cartas\n\nEL LOCO\n\nPasado\n\nTexto.\n");
  // Tags nest; what is not a tag stays, so a typo in a text is not hidden.
  EXPECT_EQ(CompartirLectura::TextoPlano("T", "<color=#112233>a<color=#445566>b</color>c</color> <colour=#1>d"),
            "T\n\nabc <colour=#1>d\n");
}

TEST_F(CompartirTest, TheSpreadScreenSharesOnceTheInterpretationShowsIntoThePicturesFolder) {
  falso_.pictures = carpeta_datos_ / "Imágenes";
  LaunchToMenu();
  ReadSpread(1, 2);
  EXPECT_FALSE(Object("Canvas/BarraSuperior/BotonCompartir")->ActiveInHierarchy())
      << "not before the interpretation shows";
  Wait(2.05);
  Frames(1);
  ASSERT_TRUE(Object("Canvas/BarraSuperior/BotonCompartir")->ActiveInHierarchy());
  const std::string interpretacion = LabelAt(kTexto)->Text();
  Share();
  const auto archivo = *falso_.pictures / "tarot-20261224-2315.png";
  EXPECT_EQ(falso_.file, archivo);
  EXPECT_TRUE(std::filesystem::exists(archivo)) << "the folder is made when missing";
  EXPECT_EQ(falso_.width, 1080);
  EXPECT_GT(falso_.height, 1920) << "the whole interpretation, not one screen of it";
  EXPECT_EQ(falso_.copied, CompartirLectura::TextoPlano("Tirada de 7 cartas", interpretacion));
  EXPECT_EQ(falso_.copied.find("<color"), std::string::npos);
  EXPECT_EQ(Aviso(), "Imagen guardada como " + archivo.filename().string() +
                         ". El texto de la lectura está copiado, listo para pegar.");
  // A tap anywhere closes the notice; a second share in the same minute takes a new name.
  Tap("Canvas/AvisoCompartir/Velo");
  EXPECT_FALSE(Object("Canvas/AvisoCompartir")->ActiveSelf());
  Share();
  // The clock stands still, so the second share asks for the same name, finds it taken and gets
  // the suffix.
  EXPECT_EQ(falso_.file, *falso_.pictures / "tarot-20261224-2315-2.png");
  Back();
  Wait(0.2);
  EXPECT_EQ(SceneName(), "EscenaTiradaCartas") << "back closes the notice first";
}

TEST_F(CompartirTest, AReopenedReadingSharesItsOwnCardsToTheDataFolderWhenTheDesktopNamesNone) {
  falso_.clipboard = false;
  LaunchToMenu();
  ReadSpread(0, 3);
  const std::string fresca = LabelAt(kTexto)->Text();
  Scenes::LoadImmediately("MenuInicio");
  Frames(1);
  // This is 45,900 seconds, or 12 hours 45 minutes, after the reading; a name taken from the
  // moment of sharing would carry the next day's date.
  RelojPared::fuente = [] { return std::int64_t{1'798'200'000}; };  // later: the picture keeps the reading's time
  Tap("Canvas/BotonDiario");
  Wait(0.5);
  Frames(1);
  Tap("Canvas/Cuerpo/Panel/Vista/Contenido/Fila0");
  Wait(0.5);
  ASSERT_EQ(SceneName(), "EscenaLecturaGuardada");
  Frames(1);
  Share();
  EXPECT_EQ(falso_.file, carpeta_datos_ / "tarot-20261224-2315.png");
  EXPECT_EQ(Aviso(), "Imagen guardada como " + falso_.file.filename().string() + ". No se ha podido copiar el texto.");
  EXPECT_TRUE(falso_.copied.empty());
  // The same text a fresh reading composed.
  falso_.clipboard = true;
  // The first notice has to be closed before the button can be tapped again; this time the
  // clipboard works, so the text can be compared.
  Tap("Canvas/AvisoCompartir/Velo");
  Share();
  EXPECT_EQ(falso_.copied, CompartirLectura::TextoPlano("Tirada de la relación 3 cartas", fresca));
}

TEST_F(CompartirTest, AFailedWriteSaysSoAndLeavesNoFile) {
  falso_.writes = false;
  LaunchToMenu();
  ReadSpread(0, 0);
  Wait(2.05);
  Frames(1);
  Share();
  EXPECT_EQ(Aviso(), "No se ha podido guardar la imagen.") << "the program's reason goes to the log, not to the reader";
  EXPECT_FALSE(std::filesystem::exists(falso_.file));
  // The clipboard would have accepted the text here, so an empty copy shows that the text is
  // copied only after the picture is saved.
  EXPECT_TRUE(falso_.copied.empty()) << "nothing half done";
}

// The picture lays each card as the screen shows it: the Celtic Cross's crossing card across its
// place, a reversed card upside down, on the spread screen and on the reading reopened.
TEST_F(CompartirTest, ThePictureLaysTheCrossingCardAcrossAndReversedCardsUpsideDown) {
  falso_.pictures = carpeta_datos_ / "Imágenes";
  CartasInvertidas::Activar(true);
  LaunchToMenu();
  Random::Seed(77);
  Tap("Canvas/BotonBaraja78");
  Wait(0.5);
  Frames(1);
  Tap("Canvas/Cuerpo/BotonTiradaCruzCelta");
  Wait(0.5);
  Frames(1);
  for (int i = 0; i < 10; ++i) Tap("Canvas/Cuerpo/PanelBaraja/Carta" + std::to_string(i));
  Wait(3);
  // Copies, not references, so both passes are checked against the original deal even if loading a
  // screen changes the static arrays.
  const auto cartas = DatosGenerales::array_indices_tirada;
  const auto invertidas = CartasInvertidas::actuales;
  int volteadas = 0;
  for (bool b : invertidas) volteadas += b ? 1 : 0;
  // Both bounds matter: with all cards reversed or none, the turns checked below could not tell
  // the two orientations apart.
  ASSERT_GT(volteadas, 0) << "this seed reverses some card";
  ASSERT_LT(volteadas, 10) << "and leaves some upright";
  auto comprobar = [&](const char* pantalla) {
    SCOPED_TRACE(pantalla);
    // Drops what was recorded earlier, so the second pass cannot succeed on the first pass's
    // pictures.
    graphics_.pictures.clear();
    Share();
    for (std::size_t k = 0; k < 10; ++k) {
      const std::string cara = (*CartasTarot::baraja)[static_cast<std::size_t>(cartas[k])].GetSprite()->path;
      const auto dibujada = std::find_if(graphics_.pictures.begin(), graphics_.pictures.end(),
                                         [&](const auto& d) { return d.path == cara; });
      ASSERT_NE(dibujada, graphics_.pictures.end()) << "card " << k;
      // Turns add up: the crossing card, position 1, has one quarter turn upright and 1 + 2 = 3
      // reversed; any other card has 0 or 2.
      EXPECT_EQ(dibujada->quarterTurns, (k == 1 ? 1 : 0) + (invertidas[k] ? 2 : 0)) << "card " << k;
    }
    Tap("Canvas/AvisoCompartir/Velo");
  };
  comprobar("spread screen");
  DiarioLecturas::entrada_abierta = DiarioLecturas::Diario().Newest(0, 1).at(0).id;
  Scenes::LoadImmediately("EscenaLecturaGuardada");
  Frames(2);
  comprobar("reopened reading");
  // The option is static, so it is switched off again for the tests that follow.
  CartasInvertidas::Activar(false);
}

// A reading entered from one's own deck is shared as a drawn one, its title saying how it was made.
TEST_F(CompartirTest, AReadingEnteredByHandIsSharedWithItsMark) {
  falso_.pictures = carpeta_datos_;
  LaunchToMenu();
  Tap("Canvas/BotonBaraja22");
  Wait(0.5);
  Frames(1);
  Tap("Canvas/Cuerpo/BotonTirada3");
  Wait(0.5);
  Frames(1);
  Tap("Canvas/Cuerpo/BotonCartasPropias");
  Wait(0.5);
  Frames(1);
  ASSERT_EQ(SceneName(), "EscenaGaleria");
  // Calls the cell's handler directly, so the cards need not be scrolled into view. The third pick
  // completes the spread and leads back to the spread screen by itself.
  for (int carta : {17, 0, 9}) Scenes::Find("Logica")->Get<LogicaEscenaGaleria>()->BotonCarta(carta);
  Wait(0.5);
  ASSERT_EQ(SceneName(), "EscenaTiradaCartas");
  Wait(4);
  Frames(1);
  Share();
  EXPECT_EQ(falso_.copied,
            CompartirLectura::TextoPlano("Tirada de 3 cartas · anotada a mano", LabelAt(kTexto)->Text()));
  EXPECT_NE(falso_.copied.find("LA ESTRELLA"), std::string::npos) << "the card picked first";
}
