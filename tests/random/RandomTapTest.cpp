// The real app in process, driven by a seeded stream of random events: taps at random points and on
// active buttons (or an overlay's controls), drags, wheel turns and the back key, with 1 to 20
// frames of 1/60 s after each. After every event the app's invariants are checked. The house
// adverts are the real source with no latency; consent is the on-device source on a file store in
// memory, in a region where the form is shown.
//
// The long run has 100,000 events in an optimised build (fewer in debug and sanitizer builds, see
// below). TAROT_RANDOM_SEED and TAROT_RANDOM_EVENTS override its seed and length, for runs by hand.
#include "app/AppTest.h"

#include "Scripts/DatosGenerales.h"
#include "Scripts/Herramientas.h"
#include "Scripts/LogicaEscenas/LogicaEscenaTiradaCartas.h"
#include "engine/core/Component.h"
#include "engine/core/Options.h"
#include "engine/core/Random.h"
#include "engine/core/Scenes.h"
#include "engine/platform/posix/PosixFileStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Overlay.h"
#include "services/ads/HouseAdOverlay.h"
#include "services/ads/HouseSource.h"
#include "services/consent/Consent.h"
#include "services/consent/FormOverlay.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace engine;

namespace {
const std::array<std::string, 12> kScenes = {
    "Presentacion", "MenuInicio", "MenuTiradas", "EscenaTiradaCartas", "EscenaOpciones", "EscenaExplicacionArcanos",
    "EscenaIntermediaIntersticial",
    // the journal
    "EscenaDiario", "EscenaLecturaGuardada", "EscenaCartaDelDia", "EscenaGaleria",
    // from the options
    "EscenaAcercaDe"};
constexpr std::uint64_t kSeed = 0x7a40'5eedULL;
// An event costs about 0.2 ms in an optimised build and 25 times that in the debug build with the
// sanitizers, most of it the app loading scene files; there the runs are shorter, to stay within a
// minute.
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TAROT_SLOW_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define TAROT_SLOW_BUILD 1
#endif
#endif
#ifdef TAROT_SLOW_BUILD
constexpr int kLongRunEvents = 6'000;
constexpr int kShortRunEvents = 1'500;
#else
constexpr int kLongRunEvents = 100'000;
constexpr int kShortRunEvents = 5'000;
#endif

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtoull(v, nullptr, 0) : fallback;
}

Vec2 Centre(const RectF& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// Hands the app's fetches to the house source only between frames and waits for its answers, so
// that the frame an answer arrives in never depends on the worker thread's timing.
class BetweenFrames final : public ads::Source {
 public:
  explicit BetweenFrames(std::shared_ptr<ads::HouseSource> house) : house_(std::move(house)) {}
  void Fill(const std::string& unit, const ads::LoadRequest& request, ads::FillReply reply) override {
    waiting_.push_back({unit, request, std::move(reply)});
  }
  void Forward() {
    if (waiting_.empty()) return;
    auto batch = std::move(waiting_);
    waiting_.clear();
    for (auto& w : batch) house_->Fill(w.unit, w.request, std::move(w.reply));
    house_->WaitUntilSettled();
    forwarded_ += batch.size();
  }
  std::size_t Forwarded() const { return forwarded_; }

 private:
  struct Waiting {
    std::string unit;
    ads::LoadRequest request;
    ads::FillReply reply;
  };
  std::shared_ptr<ads::HouseSource> house_;
  std::vector<Waiting> waiting_;
  std::size_t forwarded_ = 0;
};

struct RunResult {
  std::uint64_t hash = 0;
  std::size_t events = 0, frames = 0, loads = 0, fetches = 0, consentAnswers = 0, adsClosed = 0;
  std::map<std::string, std::size_t> visits;  // loads per scene
  double seconds = 0;
};
}  // namespace

class RandomTaps : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    if (HasFatalFailure()) return;
    Options::Set("ads-latency", "0");
    Options::Set("consent-region", "eea");
    consent::Configure(files_, "/mem/config", testing_support::AssetsDir());
    gate_ = std::make_shared<BetweenFrames>(ads::HouseSource::FromAssets(disk_, testing_support::AssetsDir()));
    ads::UseSource(gate_);
    life_ = std::make_shared<int>(0);
    loads_.clear();
    Scenes::Loaded().Connect(life_, [this](Scene& s, LoadMode) { loads_.push_back({s.Name(), event_}); });
  }
  void TearDown() override {
    ads::UseSource(nullptr);
    consent::UseSource(nullptr);
    gate_.reset();  // the house source's worker stops here
    life_.reset();
    AppTest::TearDown();
  }
  // A fresh app with nothing saved, for a second run in the same test.
  void Restart() {
    TearDown();
    files_.files.clear();
    ForgetWarnings();
    SetUp();
  }

  // Frames one at a time, fetches forwarded between them.
  void Step(int n) {
    for (int i = 0; i < n; ++i) {
      Frames(1);
      gate_->Forward();
      ++frames_;
    }
  }
  void TapAt(Vec2 p) {
    Input::QueuePointerDown(p);
    Input::QueuePointerUp(p);
  }

  // What a finger would aim at: the open overlay's controls, or the centres of the active buttons.
  std::vector<Vec2> Targets() const {
    std::vector<Vec2> out;
    if (Overlay* top = Overlays::Top()) {
      // Its buttons: the form's two answers; the advert's close control and its veil (the creative).
      if (Scene* tree = top->Tree())
        for (auto& o : tree->Objects())
          if (o->Get<Button>() && o->ActiveInHierarchy())
            if (auto* r = o->Get<LayoutRect>()) out.push_back(Centre(r->WorldRect()));
      return out;
    }
    for (Button* b : Scenes::FindAll<Button>())
      if (b->ActiveAndEnabled() && b->Interactable())
        if (auto* r = b->GetComponent<LayoutRect>()) out.push_back(Centre(r->WorldRect()));
    return out;
  }

  // Empty when every invariant holds, otherwise what broke.
  std::string Broken() const {
    Scene* s = Scenes::Active();
    if (!s) return "no active scene";
    if (std::find(kScenes.begin(), kScenes.end(), s->Name()) == kScenes.end()) return "unknown scene " + s->Name();
    if (Scenes::LoadPending()) return "a scene load is still pending between frames";
    if (Overlays::Count() > 1) return std::to_string(Overlays::Count()) + " overlays open";
    for (auto* reading : Scenes::FindAll<LogicaEscenaTiradaCartas>()) {
      const auto& cards = reading->CartasSeleccionadas();
      const int deck = reading->NumeroCartasBaraja();
      const int expectedDeck = DatosGenerales::tipo_baraja == TipoBaraja::baraja_22_cartas ? 22 : 78;
      // The deck is read when the screen starts; a card drawn means it has.
      if (!cards.empty() && deck != expectedDeck) return "a reading draws from " + std::to_string(deck) + " cards";
      const int spread = DatosGenerales::GetNumeroCartasTirada();
      if (cards.size() > static_cast<std::size_t>(spread))
        return std::to_string(cards.size()) + " cards in a spread of " + std::to_string(spread);
      std::set<std::int32_t> seen;
      for (std::size_t i = 0; i < cards.size(); ++i) {
        if (cards[i] < 0 || cards[i] >= deck) return "card index " + std::to_string(cards[i]) + " out of range";
        if (!seen.insert(cards[i]).second) return "card index " + std::to_string(cards[i]) + " twice in one reading";
        if (DatosGenerales::array_indices_tirada[i] != cards[i])
          return "the shared reading state disagrees at " + std::to_string(i);
      }
    }
    if (Herramientas::cargando_escena) {
      bool running = false;
      Scenes::ForEachObject([&](SceneObject& o) {
        for (auto& c : o.Components()) running = running || c->RunningSequences() > 0;
      });
      if (!running) return "the load guard is taken while no sequence runs";
    }
    if (!Warnings().empty()) return "engine warnings: " + Warnings().front();
    return {};
  }

  // Records the first broken invariant with the events that led to it; true when all hold.
  bool Holds(std::uint64_t seed) {
    std::string broken = Broken();
    if (broken.empty()) return true;
    std::string recent;
    for (auto& e : recent_) recent += "\n  " + e;
    ADD_FAILURE() << "seed " << seed << ", event " << event_ << ", in " << SceneName() << ": " << broken
                  << "\nlast events:" << recent;
    return false;
  }
  void Note(std::string what) {
    if (recent_.size() == 12) recent_.pop_front();
    recent_.push_back("#" + std::to_string(event_) + " in " + SceneName() + ": " + what);
  }

  RunResult Run(std::uint64_t seed, std::size_t events) {
    const auto start = std::chrono::steady_clock::now();
    RunResult r;
    Random::Seed(seed);
    std::mt19937 rng(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)));
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto point = [&]() -> Vec2 {
      // Now and then outside the canvas, as a letterboxed window reports.
      if (uniform(0, 49) == 0)
        return {static_cast<float>(uniform(-200, 1280)), static_cast<float>(uniform(-200, 2120))};
      return {static_cast<float>(uniform(0, 1079)), static_cast<float>(uniform(0, 1919))};
    };
    frames_ = 0;
    recent_.clear();
    event_ = 0;
    Launch();
    Step(1);
    if (!Holds(seed)) return r;
    for (event_ = 1; event_ <= events; ++event_) {
      const std::size_t overlaysBefore = Overlays::Count();
      const bool formBefore = Overlays::Top() && dynamic_cast<consent::FormOverlay*>(Overlays::Top());
      const int kind = uniform(0, 99);
      if (kind < 50) {
        auto targets = Targets();
        if (!targets.empty()) {
          Vec2 p = targets[static_cast<std::size_t>(uniform(0, static_cast<int>(targets.size()) - 1))];
          Note("tap target " + std::to_string(p.x) + "," + std::to_string(p.y));
          TapAt(p);
        }
      } else if (kind < 75) {
        Vec2 p = point();
        Note("tap " + std::to_string(p.x) + "," + std::to_string(p.y));
        TapAt(p);
      } else if (kind < 85) {
        Vec2 from = point();
        Vec2 to{from.x + static_cast<float>(uniform(-60, 60)), from.y + static_cast<float>(uniform(-1200, 1200))};
        const int steps = uniform(2, 8);
        Note("drag " + std::to_string(from.y) + " to " + std::to_string(to.y) + " in " + std::to_string(steps));
        Input::QueuePointerDown(from);
        for (int i = 1; i <= steps; ++i) {
          Step(1);
          float f = static_cast<float>(i) / static_cast<float>(steps);
          Input::QueuePointerMove({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
        }
        Input::QueuePointerUp(to);
      } else if (kind < 90) {
        Vec2 p = point();
        int notches = uniform(1, 3) * (uniform(0, 1) ? 1 : -1);
        Note("wheel " + std::to_string(notches));
        Input::QueueWheel(p, static_cast<float>(notches));
      } else {
        Note("back");
        Input::QueueBack();
      }
      Step(uniform(1, 20));
      if (Overlays::Count() < overlaysBefore) (formBefore ? r.consentAnswers : r.adsClosed)++;
      if (!Holds(seed)) break;
    }
    r.events = std::min(events, event_);
    r.frames = frames_;
    r.loads = loads_.size();
    r.fetches = gate_->Forwarded();
    // FNV-1a over the scenes in load order and the event at which each came.
    std::uint64_t h = 0xcbf29ce484222325ULL;
    auto mix = [&h](unsigned char c) { h = (h ^ c) * 0x100000001b3ULL; };
    for (const auto& [name, at] : loads_) {
      for (char c : name) mix(static_cast<unsigned char>(c));
      mix(0);
      for (int b = 0; b < 8; ++b) mix(static_cast<unsigned char>(at >> (8 * b)));
      ++r.visits[name];
    }
    r.hash = h;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return r;
  }

  // A tap on the object at PATH, which must be active, then a frame.
  void TapPath(const std::string& path) {
    SceneObject* o = Object(path);
    ASSERT_TRUE(o && o->ActiveInHierarchy()) << "no active object at " << path << " in " << SceneName();
    TapAt(Centre(o->Get<LayoutRect>()->WorldRect()));
    Step(1);
  }
  // Answers a consent form or closes an advert, if one is open.
  void ClearOverlay() {
    if (Overlay* top = Overlays::Top()) {
      if (auto* form = dynamic_cast<consent::FormOverlay*>(top))
        TapAt(Centre(form->AcceptRect()));
      else if (auto* ad = dynamic_cast<ads::HouseAdOverlay*>(top))
        TapAt(Centre(ad->RectOf(ads::HouseAdOverlay::kClosePath)));
      Step(1);
    }
  }
  void ExpectScene(const std::string& name, std::uint64_t seed) {
    ASSERT_EQ(SceneName(), name);
    ASSERT_TRUE(Holds(seed));
  }
  // From wherever a run ended, by the app's own controls: back to the main menu, then every screen.
  void WalkEverywhere(std::uint64_t seed) {
    const std::size_t firstLoad = loads_.size();
    Step(60);  // lets a move already asked for finish
    for (int tries = 0; tries < 20 && (SceneName() != "MenuInicio" || Overlays::Top()); ++tries) {
      if (Overlays::Top()) {
        ClearOverlay();
      } else if (SceneName() == "Presentacion" || SceneName() == "EscenaIntermediaIntersticial") {
        Step(130);  // both move on by themselves after 2 seconds
      } else {
        Input::QueueBack();
        Step(30);
      }
      ASSERT_TRUE(Holds(seed));
    }
    ASSERT_NO_FATAL_FAILURE(ExpectScene("MenuInicio", seed));
    struct Move {
      const char* tap;  // nullptr: the back key
      const char* to;
    };
    const Move road[] = {{"Canvas/BotonArcanos", "EscenaExplicacionArcanos"},
                         {"Canvas/BarraSuperior/BotonAtras", "MenuInicio"},
                         {"Canvas/BotonOpciones", "EscenaOpciones"},
                         {nullptr, "MenuInicio"},
                         {"Canvas/BotonBaraja78", "MenuTiradas"},
                         {"Canvas/Cuerpo/BotonTirada7", "EscenaTiradaCartas"}};
    for (const Move& m : road) {
      if (m.tap) {
        ASSERT_NO_FATAL_FAILURE(TapPath(m.tap));
      } else {
        Input::QueueBack();
        Step(1);
      }
      Step(30);
      ASSERT_NO_FATAL_FAILURE(ExpectScene(m.to, seed));
    }
    for (int i = 0; i < 7; ++i) ASSERT_NO_FATAL_FAILURE(TapPath("Canvas/Cuerpo/PanelBaraja/Carta" + std::to_string(i)));
    Step(130);
    auto readings = Scenes::FindAll<LogicaEscenaTiradaCartas>();
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_TRUE(readings[0]->TiradaCompletada());
    EXPECT_EQ(readings[0]->CartasSeleccionadas().size(), 7u);
    ASSERT_TRUE(Holds(seed));
    ASSERT_NO_FATAL_FAILURE(TapPath("Canvas/BarraSuperior/BotonAtras"));
    Step(30);
    ASSERT_NO_FATAL_FAILURE(ExpectScene("EscenaIntermediaIntersticial", seed));
    ClearOverlay();
    Step(130);
    ASSERT_NO_FATAL_FAILURE(ExpectScene("MenuInicio", seed));
    // The reading just kept, reopened from the journal.
    const Move journal[] = {{"Canvas/BotonDiario", "EscenaDiario"},
                            {"Canvas/Cuerpo/Panel/Vista/Contenido/Fila0", "EscenaLecturaGuardada"},
                            {nullptr, "EscenaDiario"},
                            {"Canvas/BarraSuperior/BotonAtras", "MenuInicio"},
                            {"Canvas/BotonCartaDelDia", "EscenaCartaDelDia"},
                            {nullptr, "MenuInicio"},
                            {"Canvas/BotonArcanos", "EscenaExplicacionArcanos"},
                            {"Canvas/BarraSuperior/BotonGaleria", "EscenaGaleria"},
                            {nullptr, "EscenaExplicacionArcanos"},
                            {nullptr, "MenuInicio"},
                            {"Canvas/BotonOpciones", "EscenaOpciones"},
                            {"Canvas/BarraSuperior/BotonAcercaDe", "EscenaAcercaDe"},
                            {nullptr, "EscenaOpciones"},
                            {nullptr, "MenuInicio"}};
    for (const Move& m : journal) {
      if (m.tap) {
        ASSERT_NO_FATAL_FAILURE(TapPath(m.tap));
      } else {
        Input::QueueBack();
        Step(1);
      }
      Step(30);
      ASSERT_NO_FATAL_FAILURE(ExpectScene(m.to, seed));
    }
    // The start-up screen has no way back in the app: a cold start, with what the run saved.
    ASSERT_TRUE(Scenes::LoadImmediately("Presentacion"));
    Step(1);
    ClearOverlay();
    Step(130);
    ASSERT_NO_FATAL_FAILURE(ExpectScene("MenuInicio", seed));
    std::set<std::string> walked;
    for (std::size_t i = firstLoad; i < loads_.size(); ++i) walked.insert(loads_[i].first);
    EXPECT_EQ(walked, std::set<std::string>(kScenes.begin(), kScenes.end()));
  }

  static void Print(const char* what, std::uint64_t seed, const RunResult& r) {
    std::printf(
        "%s: seed %llu, %zu events, %zu frames, %zu scene loads, %zu advert fetches, %zu consent answers, "
        "%zu adverts closed, %.1f s, hash %016llx\n  visits:",
        what, static_cast<unsigned long long>(seed), r.events, r.frames, r.loads, r.fetches, r.consentAnswers,
        r.adsClosed, r.seconds, static_cast<unsigned long long>(r.hash));
    for (const auto& [name, n] : r.visits) std::printf(" %s %zu", name.c_str(), n);
    std::printf("\n");
  }

  engine::PosixFileStore disk_;
  std::shared_ptr<BetweenFrames> gate_;
  std::shared_ptr<int> life_;
  std::vector<std::pair<std::string, std::size_t>> loads_;  // scene, event
  std::deque<std::string> recent_;
  std::size_t event_ = 0, frames_ = 0;
};

TEST_F(RandomTaps, ManyRandomEventsKeepEveryInvariantAndEveryScreenStaysReachable) {
  const std::uint64_t seed = EnvNumber("TAROT_RANDOM_SEED", kSeed);
  const auto events = static_cast<std::size_t>(EnvNumber("TAROT_RANDOM_EVENTS", kLongRunEvents));
  RunResult r = Run(seed, events);
  Print("random run", seed, r);
  ASSERT_EQ(r.events, events) << "the run stopped at a broken invariant";
  for (const auto& name : kScenes) EXPECT_GT(r.visits[name], 0u) << name << " was never visited";
  WalkEverywhere(seed);
}

TEST_F(RandomTaps, TheSameSeedGivesTheSameRunAndAnotherSeedAnother) {
  RunResult a = Run(kSeed, kShortRunEvents);
  ASSERT_EQ(a.events, static_cast<std::size_t>(kShortRunEvents));
  Restart();
  RunResult b = Run(kSeed, kShortRunEvents);
  Restart();
  RunResult c = Run(kSeed + 1, kShortRunEvents);
  Print("first", kSeed, a);
  Print("again", kSeed, b);
  Print("other", kSeed + 1, c);
  // Enough happens in a short run for the comparison to mean something.
  EXPECT_GT(a.loads, 100u);
  EXPECT_EQ(a.hash, b.hash);
  EXPECT_EQ(a.frames, b.frames);
  EXPECT_EQ(a.visits, b.visits);
  EXPECT_NE(a.hash, c.hash);
}
