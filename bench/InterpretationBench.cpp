// Composing a 7-card reading with the real component and laying it out in the real interpretation
// label, measured through SdlGraphics with the fonts from the assets: what the reading screen pays
// the frame its interpretation panel appears.
//
//   bench_interpretation --assets DIR [Google Benchmark flags]
#include <benchmark/benchmark.h>

#include "App.h"
#include "Scripts/CartasTarot.h"
#include "Scripts/DatosGenerales.h"
#include "Scripts/InterpretacionTirada.h"
#include "Scripts/Textos/TextoAplicacion.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/platform/SceneCatalogue.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/platform/posix/PosixFileStore.h"
#include "engine/platform/sdl/SdlGraphics.h"
#include "engine/ui/Drawing.h"
#include "engine/ui/FrameStep.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;

const char* kLabelPath = "Canvas/Cuerpo/PanelInterpretacion/Vista/Contenido/TextoInterpretacion";

fs::path gAssets;
engine::FontFiles gFonts;
engine::PosixFileStore gDisk;
SDL_Surface* gSurface = nullptr;
SDL_Renderer* gRenderer = nullptr;
std::unique_ptr<engine::SdlGraphics> gGraphics;
engine::Label* gLabel = nullptr;
std::size_t gChars = 0;

void Frames(int n) {
  for (int i = 0; i < n; ++i) engine::StepFrame(1.0 / 60.0);
}

// The seven cards with the longest texts, in deck order among equals: the heaviest 7-card reading
// (about 9,000 characters in English).
void ChooseCards() {
  const auto& deck = *CartasTarot::baraja;
  std::vector<std::size_t> order(deck.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return deck[a].GetTextoCarta().size() > deck[b].GetTextoCarta().size();
  });
  for (std::size_t k = 0; k < 7; ++k) DatosGenerales::array_indices_tirada[k] = static_cast<std::int32_t>(order[k]);
}

bool SetUp(const fs::path& assets) {
  gAssets = assets;
  gFonts = app::Describe().fonts;
  if (SDL_Init(0) != 0 || TTF_Init() != 0) return false;
  gSurface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
  gRenderer = gSurface ? SDL_CreateSoftwareRenderer(gSurface) : nullptr;
  if (!gRenderer) return false;
  gGraphics = std::make_unique<engine::SdlGraphics>(gRenderer, assets, gFonts);
  engine::Graphics::SetCurrent(gGraphics.get());

  const fs::path config = fs::temp_directory_path() / "tarot-bench-interpretation";
  fs::create_directories(config);
  engine::Settings::Open(gDisk, config / "settings.json");
  engine::Input::Install();
  engine::RegisterUiTypes();
  const engine::AppInfo app = app::Describe();
  app.registerTypes();
  // The app's own scene list, as the host reads it (scenes share pieces through it).
  std::string problem;
  if (!engine::LoadSceneCatalogue(assets, gDisk, problem)) return false;
  app.onStart(assets, config);

  // As a user gets there: the start-up screen (card texts read), the menu (deck built), the reading.
  DatosGenerales::SetIdiomaSeleccionadoGuardado(1);  // English
  if (!engine::Scenes::LoadImmediately("Presentacion")) return false;
  Frames(2);
  // The start reads the saved language's card texts only; the options screen reads all three.
  if (!engine::Scenes::LoadImmediately("EscenaOpciones")) return false;
  Frames(2);
  TextoAplicacion::EstablecerIdioma(1);
  if (!engine::Scenes::LoadImmediately("MenuInicio")) return false;
  Frames(2);
  DatosGenerales::tipo_baraja = TipoBaraja::baraja_78_cartas;
  DatosGenerales::tipo_tirada = TipoTirada::tirada_normal;
  DatosGenerales::numero_cartas_tirada = NumeroCartasTirada::siete;
  if (!engine::Scenes::LoadImmediately("EscenaTiradaCartas")) return false;
  Frames(2);
  if (!CartasTarot::baraja) return false;
  engine::SceneObject* o = engine::FindObjectByPath(kLabelPath);
  gLabel = o ? o->Get<engine::Label>() : nullptr;
  if (!gLabel) return false;
  ChooseCards();
  return true;
}

// Card texts and position titles in one language: 0 Spanish, 1 English, 2 French.
void UseLanguage(int language) {
  TextoAplicacion::EstablecerIdioma(language);
  CartasTarot::EstablecerTextosCartas(language);
  ChooseCards();
}

// More positions in the component's own block format, from the next longest cards, until the text
// reaches `chars`: the real content tops out near 7,300 characters for seven cards.
std::string Extension(std::size_t from, std::size_t chars) {
  const auto& deck = *CartasTarot::baraja;
  std::vector<std::size_t> order(deck.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return deck[a].GetTextoCarta().size() > deck[b].GetTextoCarta().size();
  });
  const std::string* titles[] = {
      &TextoAplicacion::titulo_significado_7c_carta_0, &TextoAplicacion::titulo_significado_7c_carta_1,
      &TextoAplicacion::titulo_significado_7c_carta_2, &TextoAplicacion::titulo_significado_7c_carta_3,
      &TextoAplicacion::titulo_significado_7c_carta_4, &TextoAplicacion::titulo_significado_7c_carta_5,
      &TextoAplicacion::titulo_significado_7c_carta_6};
  std::string more;
  for (std::size_t k = 7; k < order.size() && from + more.size() < chars; ++k) {
    const auto& card = deck[order[k]];
    more += "<color=#7557c2>" + card.GetNombre() + "</color>\n\n<color=#FFFF96>" + *titles[k % 7] + "</color>\n\n" +
            card.GetTextoCarta() + "\n\n";
  }
  return more;
}

// One reading's worth: a fresh component composes the text into the label, which lays it out.
std::size_t ComposeAndLayout(const std::string& extension) {
  gLabel->SetText(std::string());  // a new reading screen starts with an empty label
  InterpretacionTirada fresh;
  fresh.texto_interpretacion = gLabel;
  fresh.EstablecerInterpretacion();
  if (!extension.empty()) gLabel->SetText(fresh.Texto() + extension);
  gChars = gLabel->Text().size();
  return gLabel->Layout().lines.size();
}

// Args: language (0 es, 1 en, 2 fr); characters to extend the reading to (0: the reading as it is).
// The fonts are opened anew for every reading, so no width or glyph is known yet: the cost of the
// first reading in a run, the worst case.
void BM_ComposeAndLayoutReading(benchmark::State& state) {
  UseLanguage(static_cast<int>(state.range(0)));
  std::string extension;
  if (state.range(1) > 0) {
    InterpretacionTirada probe;
    probe.EstablecerInterpretacion();
    extension = Extension(probe.Texto().size(), static_cast<std::size_t>(state.range(1)));
  }
  std::size_t lines = 0;
  for (auto _ : state) {
    state.PauseTiming();
    gGraphics = std::make_unique<engine::SdlGraphics>(gRenderer, gAssets, gFonts);
    engine::Graphics::SetCurrent(gGraphics.get());
    state.ResumeTiming();
    lines = ComposeAndLayout(extension);
    benchmark::DoNotOptimize(lines);
  }
  state.counters["chars"] = static_cast<double>(gChars);
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_ComposeAndLayoutReading)
    ->ArgNames({"lang", "extend_to"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({2, 9000})
    ->Unit(benchmark::kMillisecond);

// The same with the fonts kept open from reading to reading, as a later reading in a run finds them.
void BM_ComposeAndLayoutReadingWarmFonts(benchmark::State& state) {
  UseLanguage(static_cast<int>(state.range(0)));
  std::size_t lines = 0;
  for (auto _ : state) {
    lines = ComposeAndLayout({});
    benchmark::DoNotOptimize(lines);
  }
  state.counters["chars"] = static_cast<double>(gChars);
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_ComposeAndLayoutReadingWarmFonts)->ArgName("lang")->Arg(2)->Unit(benchmark::kMillisecond);

// The composing alone, for comparison.
void BM_ComposeReading(benchmark::State& state) {
  UseLanguage(2);
  for (auto _ : state) {
    InterpretacionTirada fresh;
    fresh.EstablecerInterpretacion();
    benchmark::DoNotOptimize(fresh.Texto().data());
  }
}
BENCHMARK(BM_ComposeReading)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) {
  fs::path assets;
  std::vector<char*> rest{argv[0]};
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc)
      assets = argv[++i];
    else
      rest.push_back(argv[i]);
  }
  if (assets.empty()) {
    std::fprintf(stderr, "usage: %s --assets DIR [benchmark flags]\n", argv[0]);
    return 2;
  }
  if (!SetUp(assets)) {
    std::fprintf(stderr, "%s: cannot set up the reading screen from %s\n", argv[0], assets.c_str());
    return 1;
  }
  int n = static_cast<int>(rest.size());
  benchmark::Initialize(&n, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  app::Describe().onQuit();
  engine::Scenes::Reset();
  engine::Graphics::SetCurrent(nullptr);
  gGraphics.reset();
  SDL_DestroyRenderer(gRenderer);
  SDL_FreeSurface(gSurface);
  engine::Settings::Close();
  TTF_Quit();
  SDL_Quit();
  return 0;
}
