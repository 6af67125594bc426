// The journal screen's export and import: a file the user keeps, in the documents folder, merged
// back into another journal with the same readings (their reopened interpretations byte for byte),
// without duplicates, and a damaged or foreign file refused with the journal left as it was.
#include "AppTest.h"
#include "ZonaHorariaUtc.h"

#include "Scripts/CartasTarot.h"
#include "Scripts/Diario/DiarioLecturas.h"
#include "Scripts/Diario/RelojPared.h"
#include "Scripts/Tiradas.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sharing.h"
#include "services/journal/Exchange.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <numeric>
#include <sstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {
// Files as the desktop writes them, into a documents folder of the test's own.
class DocumentosFalsos final : public Sharing {
 public:
  std::optional<fs::path> documents;
  std::optional<fs::path> SavePicture(int, const std::function<float(Graphics&)>&,
                                      const std::function<void(Graphics&)>&, const fs::path&, const std::string&,
                                      std::string* problem) override {
    *problem = "no pictures here";
    return std::nullopt;
  }
  std::optional<fs::path> SaveFile(const fs::path& folder, const std::string& stem, const std::string& ext,
                                   const std::string& data, std::string*) override {
    auto f = folder / (stem + "." + ext);
    for (int n = 2; fs::exists(f); ++n) f = folder / (stem + "-" + std::to_string(n) + "." + ext);
    std::ofstream(f, std::ios::binary) << data;
    return f;
  }
  std::optional<fs::path> PicturesFolder() override { return std::nullopt; }
  std::optional<fs::path> DocumentsFolder() override { return documents; }
  bool CopyText(const std::string&) override { return false; }
};

class DiarioExportarTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    documentos_ = carpeta_datos_.parent_path() / (carpeta_datos_.filename().string() + "-documentos");
    fs::create_directories(documentos_);
    falso_.documents = documentos_;
    Sharing::SetCurrent(&falso_);
    RelojPared::fuente = [] { return std::int64_t{1'798'154'100}; };  // 2026-12-24 23:15 UTC
  }
  void TearDown() override {
    Sharing::SetCurrent(nullptr);
    std::error_code ec;
    fs::remove_all(documentos_, ec);
    fs::remove_all(otra_, ec);
    AppTest::TearDown();
  }
  void AbrirDiario() {
    Scenes::LoadImmediately("MenuInicio");
    Frames(1);
    Tap("Canvas/BotonDiario");
    Wait(0.5);
    ASSERT_EQ(SceneName(), "EscenaDiario");
    Frames(1);
  }
  // Every kept entry reopened as its screen shows it, newest first: the interpretation of a
  // reading, the name and text of a card of the day.
  std::vector<std::string> Reabiertas() {
    std::vector<std::string> out;
    const auto entradas = DiarioLecturas::Diario().Newest(0, 1000);
    for (const auto& e : entradas) {
      DiarioLecturas::entrada_abierta = e.id;
      const bool diaria = e.kind == journal::Kind::DailyCard;
      Scenes::LoadImmediately(diaria ? "EscenaCartaDelDia" : "EscenaLecturaGuardada");
      Frames(1);
      out.push_back(diaria ? TextAt("Canvas/Cuerpo/Nombre") + "\n" + TextAt("Canvas/Cuerpo/Panel/Vista/Contenido/Texto")
                           : TextAt("Canvas/Cuerpo/PanelInterpretacion/Vista/Contenido/TextoInterpretacion"));
    }
    return out;
  }
  DocumentosFalsos falso_;
  fs::path documentos_, otra_;
  ZonaHorariaUtc utc_;
};

// One reading of every spread of both decks, cards drawn at random, and a card of the day.
std::vector<journal::Entry> UnaDeCada() {
  std::vector<journal::Entry> out;
  std::int64_t cuando = 1'798'000'000;
  for (int deck = 0; deck < 2; ++deck)
    for (const Tirada& t : Tiradas::Todas()) {
      std::vector<int> mazo(deck == 0 ? 22 : 78);
      std::iota(mazo.begin(), mazo.end(), 0);
      for (std::size_t k = 0; k + 1 < mazo.size(); ++k)
        std::swap(mazo[k], mazo[k + static_cast<std::size_t>(Random::Range(0, static_cast<int>(mazo.size() - k)))]);
      journal::Entry e;
      e.when = cuando += 3600;
      e.deck = deck;
      e.spread = t.codigo;
      e.cards.assign(mazo.begin(), mazo.begin() + t.cartas);
      out.push_back(e);
    }
  journal::Entry dia;
  dia.when = cuando + 60;
  dia.kind = journal::Kind::DailyCard;
  dia.deck = 1;
  dia.cards = {45};
  dia.day = "2026-12-24";
  out.push_back(dia);
  return out;
}
}  // namespace

TEST_F(DiarioExportarTest, AnExportImportedIntoANewJournalReopensEveryReadingByteForByteAndOnlyOnce) {
  LaunchToMenu();
  ASSERT_TRUE(DiarioLecturas::Diario().AddAll(UnaDeCada(), nullptr));
  const auto antes = Reabiertas();
  ASSERT_EQ(antes.size(), 2 * Tiradas::Todas().size() + 1);
  for (const auto& t : antes) EXPECT_GT(t.size(), 100u);

  AbrirDiario();
  Tap("Canvas/Cuerpo/BotonExportar");
  const fs::path archivo = documentos_ / "tarot-journal-20261224-2315.json";
  EXPECT_EQ(TextAt("Canvas/Cuerpo/Aviso"),
            "Se ha exportado el diario como tarot-journal-20261224-2315.json en la "
            "carpeta " +
                documentos_.filename().string() + ".");
  ASSERT_TRUE(fs::exists(archivo));

  // Another journal, empty: the import brings every entry, which reopens exactly as before.
  DiarioLecturas::Cerrar();
  otra_ = carpeta_datos_.parent_path() / (carpeta_datos_.filename().string() + "-otra");
  DiarioLecturas::Abrir(otra_);
  AbrirDiario();
  EXPECT_FALSE(Object("Canvas/Cuerpo/BotonExportar")->ActiveSelf()) << "nothing to export yet";
  Tap("Canvas/Cuerpo/BotonImportar");
  const std::string n = std::to_string(antes.size());
  EXPECT_EQ(TextAt("Canvas/Cuerpo/Aviso"),
            "De " + archivo.filename().string() + ": entradas nuevas: " + n + "; ya guardadas: 0.");
  EXPECT_TRUE(Object("Canvas/Cuerpo/BotonExportar")->ActiveSelf());
  EXPECT_EQ(Reabiertas(), antes) << "byte for byte";

  // Again: nothing is added twice.
  AbrirDiario();
  Tap("Canvas/Cuerpo/BotonImportar");
  EXPECT_EQ(TextAt("Canvas/Cuerpo/Aviso"),
            "De " + archivo.filename().string() + ": entradas nuevas: 0; ya guardadas: " + n + ".");
  EXPECT_EQ(DiarioLecturas::Diario().Count(), static_cast<std::int64_t>(antes.size()));
}

TEST_F(DiarioExportarTest, ADamagedOrForeignFileIsRefusedAndTheJournalStaysAsItWas) {
  LaunchToMenu();
  ASSERT_TRUE(DiarioLecturas::Diario().AddAll(UnaDeCada(), nullptr));
  const auto antes = DiarioLecturas::Diario().All();
  const std::string buena = journal::Exchange::Write({antes.front()}, 1);
  const struct {
    const char* que;
    std::string texto, motivo;
  } casos[] = {
      {"cut short", buena.substr(0, buena.size() / 2), "not JSON"},
      {"another program's file", R"({"language": 1})", "not a journal export"},
      {"a newer format", R"({"format": "tarot-journal", "version": 7, "entries": []})",
       "written by a newer version (format 7)"},
      {"a spread this app does not have",
       R"({"format": "tarot-journal", "version": 1, "entries": [{"kind": "reading", "when": 1, "deck": 0,)"
       R"( "spread": 99, "cards": [1, 2]}]})",
       "entry 1 is not a reading of this app"},
      {"a card twice",
       R"({"format": "tarot-journal", "version": 1, "entries": [{"kind": "reading", "when": 1, "deck": 1,)"
       R"( "spread": 0, "cards": [5, 5]}]})",
       "entry 1 is not a reading of this app"},
  };
  auto registro = std::make_shared<CaptureSink>();
  Log::AddSink(registro);
  AbrirDiario();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    registro->Clear();
    // Newer by its name than any export before it: the one the button takes.
    const fs::path archivo = documentos_ / (std::string("tarot-journal-2099") + std::to_string(&c - casos) + ".json");
    std::ofstream(archivo, std::ios::binary) << c.texto;
    Tap("Canvas/Cuerpo/BotonImportar");
    // The file's name and plain words on the screen; the program's reason, with the folder, in the log.
    EXPECT_EQ(TextAt("Canvas/Cuerpo/Aviso"), "No se ha importado " + archivo.filename().string() +
                                                 ": no es una exportación del diario o está dañado. El diario "
                                                 "sigue como estaba.");
    const auto lineas = registro->Entries();
    EXPECT_TRUE(std::any_of(lineas.begin(), lineas.end(), [&](const LogEntry& l) {
      return l.message.find(c.motivo) != std::string::npos &&
             l.message.find(archivo.filename().string()) != std::string::npos;
    })) << c.motivo;
    EXPECT_EQ(DiarioLecturas::Diario().All(), antes);
  }
  // No export at all in the folder.
  fs::remove_all(documentos_);
  fs::create_directories(documentos_);
  Tap("Canvas/Cuerpo/BotonImportar");
  EXPECT_EQ(TextAt("Canvas/Cuerpo/Aviso"),
            "No hay ninguna exportación del diario en la carpeta " + documentos_.filename().string() + ".");
  Log::RemoveSink(registro);
}
