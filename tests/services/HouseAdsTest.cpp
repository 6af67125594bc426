// The house advert source: its catalogue, the pictures it accepts, fill and latency, and the
// advert on screen.
#include "ServiceTestSupport.h"

#include "services/ads/AssetPath.h"
#include "services/ads/HouseAdOverlay.h"
#include "services/ads/HouseSource.h"

#include "engine/core/Device.h"
#include "engine/core/Options.h"
#include "engine/core/Timers.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/platform/posix/PosixFileStore.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Overlay.h"
#include "support/EngineTest.h"
#include "support/PngFixture.h"

#include <fstream>
#include <sstream>

using namespace ads;
using namespace std::chrono_literals;
using service_tests::EventRecorder;
using service_tests::ScratchDir;

namespace {
// Has to equal the unit's id in the shipped catalogue, which the first test looks up by this name.
const char* kUnit = "tarot-house-interstitial";

// Creative i is worth 1000 * i micros, so three creatives give 0, 1000 and 2000. The first one is
// therefore free, which is why a shown house_0 reports "earning:0:EUR".
std::string CatalogueText(double fill, double latency, int creatives = 3) {
  std::string list;
  for (int i = 0; i < creatives; ++i) {
    if (i) list += ",";
    list += R"({"picture": "ads/house_)" + std::to_string(i) + R"(.png", "valueMicros": )" + std::to_string(1000 * i) +
            R"(, "currency": "EUR"})";
  }
  return R"({"units": {")" + std::string(kUnit) + R"(": {"fill": )" + std::to_string(fill) + R"(, "latencySeconds": )" +
         std::to_string(latency) + R"(, "creatives": [)" + list + "]}}}";
}

// Holding ad keeps the advert alive for as long as the Answer. As calls starts at 0, a fetch that
// is still waiting can be told from one that was answered.
struct Answer {
  int calls = 0;
  std::shared_ptr<Interstitial> ad;
  std::optional<Failure> failure;
};

// A test starts a source on scratch pictures, fetches into an Answer, and uses Tick to bring the
// answer in. The clock stands still unless a test moves it, so latency costs no real time and
// nothing falls due by accident. Events of a shown advert go to an EventRecorder, which also fills
// when frames drain.
class HouseAdsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Three real pictures, matching the default number of creatives in CatalogueText. They have to
    // be valid PNGs, because an advert with a damaged picture is not ready.
    for (int i = 0; i < 3; ++i) assets_.Write("ads/house_" + std::to_string(i) + ".png", testing_support::MakePng());
  }
  void TearDown() override {
    // The ads layer gives up its share first, so that the reset destroys the source and its worker
    // ends while the engine fixture still stands.
    UseSource(nullptr);
    source_.reset();
    EngineTest::TearDown();
  }

  // A house source on the scratch assets with a manual clock, in use.
  HouseSource& Start(const std::string& catalogueText, std::uint64_t seed = 1) {
    std::vector<std::string> problems;
    std::string error;
    auto catalogue = ParseHouseCatalogue(catalogueText, assets_.Path(), &problems, &error);
    // A function returning a reference cannot use ASSERT. A catalogue that fails to parse is
    // recorded here and an empty one takes its place, so the test goes on without dereferencing
    // nothing.
    EXPECT_TRUE(catalogue) << error;
    EXPECT_TRUE(problems.empty());
    source_ = std::make_shared<HouseSource>(assets_.Path(), catalogue.value_or(HouseCatalogue{}),
                                            HouseSettings{clock_, seed});
    UseSource(source_);
    return *source_;
  }

  // The completion writes into the Answer by reference, so the Answer must neither move nor end
  // before the drain. Tests with many fetches size their vector first and never grow it
  // afterwards.
  void Fetch(Answer& a, const std::string& unit = kUnit) {
    Interstitial::Fetch(unit, {}, [&a](std::shared_ptr<Interstitial> ad, std::optional<Failure> failure) {
      ++a.calls;
      a.ad = std::move(ad);
      a.failure = std::move(failure);
    });
  }

  // One frame of `step` on the clock: the worker answers what has come due, then the frame drains.
  void Tick(std::chrono::nanoseconds step) {
    // The order matters: the clock makes fetches due, the wait lets the worker post their answers,
    // and the frame delivers them. Without the wait the frame could run first and the answer would
    // arrive one frame late on some runs.
    clock_->Advance(step);
    source_->WaitUntilSettled();
    Frames(1);
  }

  // A shown advert, its overlay on top.
  std::shared_ptr<Interstitial> ShowOne(EventRecorder& rec) {
    // A fresh source begins its turns again, so the advert shown is house_0. Fill 1 and latency 0
    // make sure that the first tick brings it.
    Start(CatalogueText(1, 0));
    Answer a;
    Fetch(a);
    Tick(0s);
    EXPECT_TRUE(a.ad);
    if (!a.ad) return nullptr;
    // Attached before Show, so that the opening events are recorded too. The frame after Show puts
    // the overlay up and delivers them.
    rec.Attach(*a.ad);
    a.ad->Show();
    Frames(1);
    return a.ad;
  }

  // The creative's place and the close control's target, as the end-to-end scripts tap them.
  static constexpr engine::RectF kCreative{90, 210, 900, 1500};
  // Covers x from 890 up to 1050 and y from 30 up to 190. The creative begins at y 210, which
  // leaves 20 units between the two.
  static constexpr engine::RectF kCloseTarget{890, 30, 160, 160};

  // Gives nullptr when nothing is open or the top overlay is of another kind, so a null result
  // means no house advert on top.
  static HouseAdOverlay* Shown() { return dynamic_cast<HouseAdOverlay*>(engine::Overlays::Top()); }

  static void TapAt(engine::Vec2 p) {
    engine::Input::QueuePointerDown(p);
    engine::Input::QueuePointerUp(p);
  }

  ScratchDir assets_;
  std::shared_ptr<ManualClock> clock_ = std::make_shared<ManualClock>();
  std::shared_ptr<HouseSource> source_;
};

// Reads the real file from the source tree instead of the scratch folder, so editing the shipped
// catalogue can fail this test. Parsing it against the real assets folder also checks the picture
// names.
TEST_F(HouseAdsTest, TheShippedCatalogueDescribesThreeFreeHouseAdverts) {
  auto root = service_tests::SourceRoot();
  std::ifstream in(root / "app" / "assets" / "ads" / "catalogue.json");
  ASSERT_TRUE(in) << "app/assets/ads/catalogue.json is missing";
  std::stringstream text;
  text << in.rdbuf();
  std::vector<std::string> problems;
  std::string error;
  auto catalogue = ParseHouseCatalogue(text.str(), root / "app" / "assets", &problems, &error);
  ASSERT_TRUE(catalogue) << error;
  EXPECT_TRUE(problems.empty());
  ASSERT_EQ(catalogue->units.count(kUnit), 1u);
  const HouseUnit& unit = catalogue->units.at(kUnit);
  EXPECT_EQ(unit.fill, 1.0);
  EXPECT_GT(unit.latencySeconds, 0);
  ASSERT_EQ(unit.creatives.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(unit.creatives[static_cast<std::size_t>(i)].picture, "ads/house_" + std::to_string(i) + ".png");
    EXPECT_EQ(unit.creatives[static_cast<std::size_t>(i)].value, (Earning{0, "EUR"}));
  }
}

// These faults leave nothing to salvage, so the result is empty and the reason goes to error. "too
// large" is valid JSON apart from its size. The null problems pointer shows that this list is
// optional.
TEST_F(HouseAdsTest, AnUnusableCatalogueIsRefusedWhole) {
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"empty", ""},
      {"not JSON", "{units:"},
      {"a list", "[]"},
      {"no units", "{}"},
      {"units not an object", R"({"units": []})"},
      {"too deep", R"({"units": {"u": {"creatives": [{"picture": {"a": {"b": {}}}}]}}})"},
      {"too large", R"({"units": {}, "pad": ")" + std::string(kMaxCatalogueBytes, 'x') + "\"}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(ParseHouseCatalogue(c.text, assets_.Path(), nullptr, &error));
    EXPECT_FALSE(error.empty());
  }
}

// Where the fault sits decides what is lost. A fill of 1.5 drops the whole unit, while a creative
// worth -1 loses just that creative and leaves its unit known but empty.
TEST_F(HouseAdsTest, AFaultyEntryIsLeftOutAndTheRestStillCounts) {
  const std::string good = R"("good": {"creatives": [{"picture": "ads/house_0.png"}]})";
  const struct {
    const char* name;
    std::string bad;
    bool badUnitKept;  // a unit whose only fault is in its creatives stays known, with none usable
  } cases[] = {
      {"fill above 1", R"("bad": {"fill": 1.5, "creatives": []})", false},
      {"fill as text", R"("bad": {"fill": "1", "creatives": []})", false},
      {"negative latency", R"("bad": {"latencySeconds": -1, "creatives": []})", false},
      {"latency too long", R"("bad": {"latencySeconds": 601, "creatives": []})", false},
      {"no creatives", R"("bad": {"fill": 1})", false},
      {"unit not an object", R"("bad": 3)", false},
      {"unit id with a slash", R"("b/ad": {"creatives": []})", false},
      {"absolute picture", R"("bad": {"creatives": [{"picture": "/etc/passwd"}]})", true},
      {"picture climbing out", R"("bad": {"creatives": [{"picture": "ads/../../secret.png"}]})", true},
      {"picture not text", R"("bad": {"creatives": [{"picture": 7}]})", true},
      {"negative value", R"("bad": {"creatives": [{"picture": "ads/house_1.png", "valueMicros": -1}]})", true},
      {"fractional value", R"("bad": {"creatives": [{"picture": "ads/house_1.png", "valueMicros": 1.5}]})", true},
      {"lower-case currency", R"("bad": {"creatives": [{"picture": "ads/house_1.png", "currency": "eur"}]})", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> problems;
    std::string error;
    // Each faulty unit shares its catalogue with a good one, so the checks show both that the
    // fault gives exactly one problem and that its neighbour survives.
    auto catalogue =
        ParseHouseCatalogue("{\"units\": {" + good + ", " + c.bad + "}}", assets_.Path(), &problems, &error);
    ASSERT_TRUE(catalogue) << error;
    EXPECT_EQ(problems.size(), 1u);
    ASSERT_EQ(catalogue->units.count("good"), 1u);
    EXPECT_EQ(catalogue->units.at("good").creatives.size(), 1u);
    auto bad = catalogue->units.find("bad");
    EXPECT_EQ(bad != catalogue->units.end(), c.badUnitKept);
    if (bad != catalogue->units.end()) {
      EXPECT_TRUE(bad->second.creatives.empty());
    }
  }
}

// Checking the text of a name is not enough: ads/link.png looks harmless but leads outside, while
// ads/alias.png is also a link and stays inside. Names with ".", "..", empty parts, backslashes or
// control characters are refused as well.
TEST_F(HouseAdsTest, OnlyPicturesInsideTheAssetsFolderAreAccepted) {
  ScratchDir outside;
  outside.Write("secret.png", "not an advert");
  std::filesystem::create_symlink(outside.Path() / "secret.png", assets_.Path() / "ads" / "link.png");
  std::filesystem::create_directory_symlink(outside.Path(), assets_.Path() / "ads" / "elsewhere");
  std::filesystem::create_symlink(assets_.Path() / "ads" / "house_1.png", assets_.Path() / "ads" / "alias.png");
  const struct {
    std::string name;
    bool accepted;
  } cases[] = {
      {"ads/house_0.png", true},
      {"ads/not_drawn_yet.png", true},  // may be generated later; shown only if it exists then
      {"ads/alias.png", true},          // a link that stays inside
      {"/etc/passwd", false},
      {(outside.Path() / "secret.png").string(), false},
      {"../secret.png", false},
      {"ads/../../secret.png", false},
      {"ads/./house_0.png", false},
      {"ads//house_0.png", false},
      {"ads/", false},
      {"", false},
      {"ads\\house_0.png", false},
      {std::string("ads/house_0.png\n"), false},
      {"ads/" + std::string(300, 'a') + ".png", false},
      {"ads/link.png", false},              // a link to a file outside
      {"ads/elsewhere/secret.png", false},  // through a linked folder
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    auto resolved = ResolveAsset(assets_.Path(), c.name, &why);
    // A missing file is no reason to refuse: ads/not_drawn_yet.png passes, and whether it exists
    // is settled when the advert is to be shown.
    EXPECT_EQ(resolved.has_value(), c.accepted) << why;
    if (!c.accepted) {
      EXPECT_FALSE(why.empty());
    }
    if (resolved) {
      // The base is made canonical because the scratch folder may itself be reached through a
      // link. The closing slash stops a sibling such as /tmp/ab from passing as inside /tmp/a.
      auto base = std::filesystem::canonical(assets_.Path()).string() + "/";
      // rfind with position 0 can match only at the very start, so this reads as "begins with
      // base".
      EXPECT_EQ(resolved->string().rfind(base, 0), 0u) << resolved->string();
    }
  }
}

TEST_F(HouseAdsTest, APictureLinkedOutsideIsNeverShownEvenIfTheCatalogueNamesIt) {
  ScratchDir outside;
  outside.Write("secret.png", "not an advert");
  // With a single creative the advert is sure to be house_0, the picture that gets swapped below.
  Start(CatalogueText(1, 0, 1));
  Answer a;
  Fetch(a);
  Tick(0s);
  ASSERT_TRUE(a.ad);
  // The picture is swapped for a link out of the folder after the catalogue was read.
  std::filesystem::remove(assets_.Path() / "ads" / "house_0.png");
  // The name is still the one the catalogue was allowed to use; only what it points to has
  // changed. IsReady and Show therefore have to resolve it afresh rather than trust the check made
  // at parsing.
  std::filesystem::create_symlink(outside.Path() / "secret.png", assets_.Path() / "ads" / "house_0.png");
  EventRecorder rec;
  rec.Attach(*a.ad);
  EXPECT_FALSE(a.ad->IsReady());
  a.ad->Show();
  Frames(1);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"show-failed:12"}));
  EXPECT_EQ(engine::Overlays::Count(), 0u);
}

TEST_F(HouseAdsTest, TheCatalogueIsReadFromTheAssetsFolderThroughTheStore) {
  // The catalogue comes through the store, here the in-memory map, under its full path. The
  // pictures stay on the real disk in the scratch folder.
  files_.files[(assets_.Path() / "ads" / "catalogue.json").string()] = CatalogueText(1, 0);
  source_ = HouseSource::FromAssets(files_, assets_.Path(), HouseSettings{clock_, 1});
  UseSource(source_);
  EXPECT_TRUE(Warnings().empty());
  Answer a;
  Fetch(a);
  Tick(0s);
  EXPECT_TRUE(a.ad);
  EXPECT_FALSE(a.failure);
}

TEST_F(HouseAdsTest, AMissingOrBrokenCatalogueTurnsHouseAdvertsOffWithAReport) {
  // The cast gives all three entries the type const char*; a bare nullptr has a type of its own
  // and the list would not compile.
  for (const char* content : {static_cast<const char*>(nullptr), "{\"units\": 5}", "{{{{"}) {
    SCOPED_TRACE(content ? content : "missing");
    ForgetWarnings();
    files_.files.clear();
    if (content) files_.files[(assets_.Path() / "ads" / "catalogue.json").string()] = content;
    // A source is still returned when the catalogue is missing or broken. It knows no units, so
    // fetches fail with kUnknownUnit instead of being left unanswered.
    source_ = HouseSource::FromAssets(files_, assets_.Path(), HouseSettings{clock_, 1});
    UseSource(source_);
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_NE(Warnings()[0].find("ads/catalogue.json"), std::string::npos);
    Answer a;
    Fetch(a);
    Tick(0s);
    EXPECT_EQ(a.calls, 1);
    ASSERT_TRUE(a.failure);
    EXPECT_EQ(a.failure->code, kUnknownUnit);
  }
}

// A unit the catalogue lacks and a unit without a usable creative give different codes, so a wrong
// id can be told from an empty entry.
TEST_F(HouseAdsTest, UnknownAndUnusableUnitsFail) {
  Start(R"({"units": {"empty": {"creatives": []}, ")" + std::string(kUnit) +
        R"(": {"creatives": [{"picture": "ads/house_0.png"}]}}})");
  const struct {
    const char* unit;
    int code;
  } cases[] = {{"no-such-unit", kUnknownUnit}, {"empty", kUnitUnusable}, {"", kUnknownUnit}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.unit);
    Answer a;
    Fetch(a, c.unit);
    // Even a refusal that needs no waiting is held back until a frame drains it.
    EXPECT_EQ(a.calls, 0);
    Tick(0s);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(a.ad, nullptr);
    ASSERT_TRUE(a.failure);
    EXPECT_EQ(a.failure->code, c.code);
  }
}

// At fill 0.5, 40 fetches should bring about 20 adverts with a standard deviation near 3.2, so 10
// to 30 leaves some three deviations on both sides. The seed is the default one, so the outcome
// does not vary between runs.
TEST_F(HouseAdsTest, FillDecidesHowManyFetchesGetAnAdvert) {
  const struct {
    double fill;
    int least, most;
  } cases[] = {{1.0, 40, 40}, {0.0, 0, 0}, {0.5, 10, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fill);
    Start(CatalogueText(c.fill, 0));
    std::vector<Answer> answers(40);
    for (auto& a : answers) Fetch(a);
    Tick(0s);
    int filled = 0;
    for (const auto& a : answers) {
      ASSERT_EQ(a.calls, 1);
      // Compares "no advert" with "no failure", which must differ. With an advert it is false
      // against true; with both or neither the two sides would be equal and the check would fail.
      EXPECT_NE(a.ad == nullptr, a.failure == std::nullopt) << "either an advert or a failure";
      if (a.ad)
        ++filled;
      else
        EXPECT_EQ(*a.failure, (Failure{kNoFill, "no fill"}));
    }
    EXPECT_GE(filled, c.least);
    EXPECT_LE(filled, c.most);
  }
}

TEST_F(HouseAdsTest, FillIsTheSameFromRunToRunForOneSeed) {
  // Turns a run into text, one character per fetch: adverts for the first and third of three
  // fetches would read "x.x". Starting a new source inside the lambda restarts the draws from the
  // seed.
  auto pattern = [this](std::uint64_t seed) {
    Start(CatalogueText(0.5, 0), seed);
    std::vector<Answer> answers(24);
    for (auto& a : answers) Fetch(a);
    Tick(0s);
    std::string p;
    for (const auto& a : answers) p += a.ad ? 'x' : '.';
    return p;
  };
  std::string first = pattern(7);
  EXPECT_EQ(pattern(7), first);
  EXPECT_NE(pattern(8), first) << "another seed should draw another sequence";
}

// The fourth fetch wraps round to house_0. The turn moves on with each fetch that is filled here,
// before any advert has been shown.
TEST_F(HouseAdsTest, CreativesTakeTurns) {
  Start(CatalogueText(1, 0));
  std::vector<Answer> answers(4);
  for (auto& a : answers) Fetch(a);
  Tick(0s);
  std::vector<std::string> pictures;
  for (const auto& a : answers) pictures.push_back(a.ad ? a.ad->Details()->creative : "none");
  EXPECT_EQ(pictures,
            (std::vector<std::string>{"ads/house_0.png", "ads/house_1.png", "ads/house_2.png", "ads/house_0.png"}));
  EXPECT_EQ(answers[1].ad->Details()->ToString(), std::string("house unit=") + kUnit + " creative=ads/house_1.png");
}

// The expected count is the latency divided by the 100 ms step: 0.5 s gives 5 and 0.3 s gives 3. A
// usable option takes the place of the catalogue's latency, and one that is not a number or is
// negative leaves 0.5 s in force.
TEST_F(HouseAdsTest, LatencyIsHonouredToTheFrame) {
  const struct {
    const char* name;
    std::optional<std::string> option;
    int frames;  // frames of 100 ms after the fetch until the answer is heard
  } cases[] = {
      {"the catalogue's 0.5 s", std::nullopt, 5},
      {"the option's 0.3 s", "0.3", 3},
      {"the option's 0 s", "0", 0},
      {"an unusable option is ignored", "soon", 5},
      {"a negative option is ignored", "-2", 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Options::Clear();
    if (c.option) engine::Options::Set("ads-latency", *c.option);
    Start(CatalogueText(1, 0.5));
    Answer a;
    Fetch(a);
    int frame = 0;
    // A tick of no length comes first, so that a latency of 0 is heard while the frame count is
    // still 0.
    Tick(0ms);
    // The limit of 20 turns a lost answer into a failed check instead of an endless loop.
    while (a.calls == 0 && frame < 20) {
      ++frame;
      Tick(100ms);
    }
    EXPECT_EQ(frame, c.frames);
    EXPECT_EQ(a.calls, 1);
  }
}

TEST_F(HouseAdsTest, ReplacingTheSourceAnswersFetchesStillWaiting) {
  Start(CatalogueText(1, 30));
  Answer a;
  Fetch(a);
  source_->WaitUntilSettled();
  // The clock has not moved, so a latency of 30 s keeps the fetch waiting for certain when the
  // source is replaced.
  EXPECT_EQ(source_->Waiting(), 1u);
  UseSource(nullptr);
  source_.reset();  // joins the worker
  // The answer outlives its source: it was queued while the source was closing and is delivered by
  // this frame after the source has gone.
  Frames(1);
  EXPECT_EQ(a.calls, 1);
  ASSERT_TRUE(a.failure);
  EXPECT_EQ(a.failure->code, kSourceClosed);
}

// The browser's way: no worker thread, the platform's timers wait. A timer may fire a little early
// (browsers round), and one may fire after the source has gone.
TEST_F(HouseAdsTest, OnThePlatformsTimersEachFetchIsAnsweredOnceWhenDue) {
  // Holds the delay asked for and the task of each timer. Nothing fires by itself, so the test
  // decides when a timer goes off.
  std::vector<std::pair<double, std::function<void()>>> armed;
  engine::Timers::SetBackend(
      [&armed](double s, std::function<void()> task) { armed.emplace_back(s, std::move(task)); });
  auto runArmed = [&armed] {
    // The list is moved out first because a task may arm another timer while it runs, and that
    // would grow the very vector being walked.
    auto now = std::move(armed);
    armed.clear();
    for (auto& [s, task] : now) task();
  };
  Start(CatalogueText(1, 0.5));
  Answer a;
  Fetch(a);
  ASSERT_EQ(armed.size(), 1u);
  EXPECT_DOUBLE_EQ(armed[0].first, 0.5);
  clock_->Advance(400ms);
  runArmed();  // early: nothing is due yet, so it looks again when the fetch is
  Frames(1);
  EXPECT_EQ(a.calls, 0);
  ASSERT_EQ(armed.size(), 1u);
  // After 400 of the 500 ms, 0.1 s is left, and the new timer asks for just that. NEAR absorbs the
  // rounding of the subtraction.
  EXPECT_NEAR(armed[0].first, 0.1, 1e-6);
  // This completes the 500 ms, so the second firing answers the fetch and, with nothing left
  // waiting, arms no further timer.
  clock_->Advance(100ms);
  runArmed();
  Frames(1);
  EXPECT_EQ(a.calls, 1);
  EXPECT_TRUE(a.ad);
  EXPECT_TRUE(armed.empty());

  Answer b;
  Fetch(b);
  ASSERT_EQ(armed.size(), 1u);
  UseSource(nullptr);
  source_.reset();  // answers the waiting fetch as closed; its timer must then do nothing
  clock_->Advance(1s);
  runArmed();
  Frames(1);
  // One call, not two: the fetch was answered on closing, and the late timer must not answer it
  // again.
  EXPECT_EQ(b.calls, 1);
  ASSERT_TRUE(b.failure);
  EXPECT_EQ(b.failure->code, kSourceClosed);
  // The backend holds a reference to the local list, so it has to be removed before the test
  // returns.
  engine::Timers::SetBackend({});
}

TEST_F(HouseAdsTest, TheRealClockAnswersAZeroLatencyFetch) {
  auto catalogue = ParseHouseCatalogue(CatalogueText(1, 0), assets_.Path(), nullptr, nullptr);
  ASSERT_TRUE(catalogue);
  // Empty settings leave out the manual clock, so the steps of Tick would do nothing here. The
  // test waits for the worker directly and then drains.
  source_ = std::make_shared<HouseSource>(assets_.Path(), *catalogue, HouseSettings{});
  UseSource(source_);
  Answer a;
  Fetch(a);
  source_->WaitUntilSettled();
  Frames(1);
  EXPECT_EQ(a.calls, 1);
  EXPECT_TRUE(a.ad);
}

// On the run's frame clock (headless, tests) an answer reaches the frame in which its latency has
// passed, every run: the frame step waits for the worker, it never races it.
TEST_F(HouseAdsTest, OnTheFrameClockAnAnswerComesInTheFrameItsLatencyPasses) {
  struct Case {
    double latency, dt;
    int frame;  // the first frame that sees the answer
  };
  for (const Case c : {Case{0.5, 0.125, 4}, Case{0, 1.0 / 60, 1}, Case{1.5, 0.25, 6}}) {
    auto catalogue = ParseHouseCatalogue(CatalogueText(1, c.latency), assets_.Path(), nullptr, nullptr);
    ASSERT_TRUE(catalogue);
    source_ = std::make_shared<HouseSource>(assets_.Path(), *catalogue, HouseSettings{});
    UseSource(source_);
    Answer a;
    Fetch(a);
    int frame = 0;
    // The limit ends the loop if no answer comes, and the frame check then fails.
    while (a.calls == 0 && frame < 100) {
      Frames(1, c.dt);
      ++frame;
    }
    EXPECT_EQ(frame, c.frame) << "latency " << c.latency;
    EXPECT_TRUE(a.ad) << "latency " << c.latency;
    UseSource(nullptr);
    source_.reset();
  }
}

TEST_F(HouseAdsTest, ShowPutsTheAdvertAboveTheAppAndReportsItAsARealOneWould) {
  EventRecorder rec;
  auto ad = ShowOne(rec);
  ASSERT_TRUE(ad);
  HouseAdOverlay* shown = Shown();
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(engine::Overlays::AppCovered());
  EXPECT_EQ(shown->Picture(), "ads/house_0.png");
  // The order is part of the contract: the advert opens, then counts as seen, then pays. The
  // earning is 0 because creative 0 is worth 1000 * 0 micros.
  EXPECT_EQ(rec.events, (std::vector<std::string>{"opened", "impression", "earning:0:EUR"}));
  // An advert is good for one showing, so it stops being ready as soon as it is up.
  EXPECT_FALSE(ad->IsReady());

  engine::Overlays::DrawAll(graphics_);
  // The creative, then the close control over the veil.
  ASSERT_EQ(graphics_.pictures.size(), 2u);
  EXPECT_EQ(graphics_.pictures[0].path, "ads/house_0.png");
  EXPECT_EQ(graphics_.pictures[0].rect, kCreative);
  EXPECT_EQ(graphics_.pictures[1].path, "ui/close.png");
  EXPECT_EQ(graphics_.pictures[1].rect, kCloseTarget);
  EXPECT_EQ(graphics_.textDraws, 1);  // the label
  engine::Overlays::DrawAll(graphics_);
  // Both DrawAll calls draw the label but share one rendered text, which spares the rendering on
  // every further frame.
  EXPECT_EQ(graphics_.textRenders, 1) << "the label is rendered once, then reused";
}

// The target includes its left and top edges but not its right and bottom ones. A tap at (1049,
// 189) closes, while y 190, just below, and x 889, just to the left, do not.
TEST_F(HouseAdsTest, TheShownAdvertTakesEveryTap) {
  const auto& close = kCloseTarget;
  const struct {
    const char* name;
    engine::Vec2 at;
    bool closes;
  } cases[] = {
      {"creative centre", {540, 960}, false},
      {"veil below the creative", {10, 1900}, false},
      {"the label", {120, 110}, false},
      {"close centre", {close.x + close.w / 2, close.y + close.h / 2}, true},
      {"close target's top-left corner", {close.x, close.y}, true},
      {"close target's bottom-right corner", {close.x + close.w - 1, close.y + close.h - 1}, true},
      {"just left of the close target", {close.x - 1, close.y + close.h / 2}, false},
      {"just below the close target", {close.x + close.w / 2, close.y + close.h}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Overlays::CloseAll();
    EventRecorder rec;
    auto ad = ShowOne(rec);
    ASSERT_TRUE(ad);
    // Drops the opening events, so that the expected lists hold just what the tap and the closing
    // cause.
    rec.events.clear();
    TapAt(c.at);
    Frames(1);
    EXPECT_EQ(Shown() == nullptr, c.closes);
    if (!c.closes) {
      EXPECT_TRUE(rec.events.empty()) << "the tap waits in the queue while the advert covers the app";
      // A tap elsewhere leaves the advert up and its event unheard, so the back key closes it. The
      // recorder then gets "tap" before "closed", in the order they happened.
      engine::Input::QueueBack();
      Frames(1);
    }
    // The frame that closes the advert only queues the event; this one delivers it.
    Frames(1);
    const std::vector<std::string> expected =
        c.closes ? std::vector<std::string>{"closed"} : std::vector<std::string>{"tap", "closed"};
    EXPECT_EQ(rec.events, expected);
    EXPECT_EQ(engine::Overlays::Count(), 0u);
  }
}

TEST_F(HouseAdsTest, TheCloseControlIsAComfortableTargetClearOfTheCreative) {
  EventRecorder rec;
  auto ad = ShowOne(rec);
  ASSERT_TRUE(ad);
  ASSERT_NE(Shown(), nullptr);
  // Where the scene data puts them is where scripts tap.
  const engine::RectF t = Shown()->RectOf(HouseAdOverlay::kClosePath);
  EXPECT_EQ(t, kCloseTarget);
  EXPECT_EQ(Shown()->RectOf(HouseAdOverlay::kCreativePath), kCreative);
  EXPECT_GE(t.w, 140);
  EXPECT_GE(t.h, 140);
  EXPECT_LE(t.x + t.w, 1080);
  EXPECT_GE(t.y, 0);
  // Multiplying height by width gives the shared area, so rectangles that merely line up in one
  // direction still count as apart.
  EXPECT_EQ(t.Intersect(kCreative).h * t.Intersect(kCreative).w, 0);
  // A path tap (scripts, tests) reaches the control through the same hit testing.
  engine::SceneObject* control = engine::FindObjectByPath(HouseAdOverlay::kClosePath);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(control, Shown()->Find(HouseAdOverlay::kClosePath));
  rec.events.clear();
  TapAt({t.x + t.w / 2, t.y + t.h / 2});
  Frames(1);
  EXPECT_EQ(Shown(), nullptr);
  Frames(1);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"closed"}));
  EXPECT_EQ(engine::FindObjectByPath(HouseAdOverlay::kClosePath), nullptr) << "gone with the advert";
}

TEST_F(HouseAdsTest, AnAdvertThatWasShownAndClosedCannotBeShownAgain) {
  EventRecorder rec;
  auto ad = ShowOne(rec);
  ASSERT_TRUE(ad);
  ASSERT_NE(Shown(), nullptr);
  rec.events.clear();
  engine::Input::QueueBack();
  Frames(2);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"closed"}));
  ad->Show();
  Frames(1);
  // Code 10 marks an advert that is used up, as against 12 for a picture that cannot be shown. No
  // second "opened" or "impression" may appear.
  EXPECT_EQ(rec.events, (std::vector<std::string>{"closed", "show-failed:10"}));
  EXPECT_EQ(engine::Overlays::Count(), 0u);
}

TEST_F(HouseAdsTest, AMissingPictureFailsTheShowWithAReport) {
  Start(CatalogueText(1, 0, 1));
  Answer a;
  Fetch(a);
  Tick(0s);
  ASSERT_TRUE(a.ad);
  EXPECT_TRUE(a.ad->IsReady());
  std::filesystem::remove(assets_.Path() / "ads" / "house_0.png");
  // Nothing was fetched in between, so IsReady has to look at the disk on each call instead of
  // keeping its first answer.
  EXPECT_FALSE(a.ad->IsReady());
  EventRecorder rec;
  rec.Attach(*a.ad);
  a.ad->Show();
  Frames(1);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"show-failed:12"}));
  EXPECT_EQ(engine::Overlays::Count(), 0u);
  // The two IsReady calls stay silent or share one report; after the show there is exactly one
  // warning, and it names the picture.
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings()[0].find("ads/house_0.png"), std::string::npos);
}

// A creative whose file is there but damaged would be a blank full-screen advert whose impression
// and payment are reported: it is not ready (the manager says "not ready yet"), and a show that
// finds it damaged fails to open with the reason.
TEST_F(HouseAdsTest, ADamagedPictureIsNotReadyAndItsShowFailsToOpen) {
  const std::string good = testing_support::MakePng(4, 4);
  const struct {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"garbage", "this is not a picture", "not a PNG"},
      {"cut short", good.substr(0, good.size() - 20), "cut short"},
      {"a flipped byte in the data", std::string(good).replace(50, 1, "\x7f"), "checksum"},
      {"a bomb's header", testing_support::MakePngClaiming(16384, 16384), "refused"},
      {"empty", "", "not a PNG"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start(CatalogueText(1, 0, 1));
    capture_->Clear();
    ForgetWarnings();
    Answer a;
    Fetch(a);
    Tick(0s);
    ASSERT_TRUE(a.ad);
    EXPECT_TRUE(a.ad->IsReady());
    assets_.Write("ads/house_0.png", c.bytes);
    EXPECT_FALSE(a.ad->IsReady());
    EventRecorder rec;
    rec.Attach(*a.ad);
    a.ad->Show();
    Frames(1);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"show-failed:12"}));
    EXPECT_EQ(engine::Overlays::Count(), 0u);
    ASSERT_EQ(Warnings().size(), 1u);
    EXPECT_NE(Warnings()[0].find(c.reason), std::string::npos) << Warnings()[0];
    // Puts a sound picture back, since the next row first expects its advert to be ready.
    assets_.Write("ads/house_0.png", testing_support::MakePng());
  }
}

// The first row releases with a tap still held back, and that tap must be dropped along with the
// advert. The second releases between Show and the frame that would put the overlay up, and the
// overlay must then never appear.
TEST_F(HouseAdsTest, ReleaseTakesTheAdvertDownWithoutAnEvent) {
  const struct {
    const char* name;
    bool drainBeforeRelease;
  } cases[] = {{"released while on screen", true}, {"released before its overlay went up", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Start(CatalogueText(1, 0));
    Answer a;
    Fetch(a);
    Tick(0s);
    ASSERT_TRUE(a.ad);
    EventRecorder rec;
    rec.Attach(*a.ad);
    a.ad->Show();
    if (c.drainBeforeRelease) {
      Frames(1);
      ASSERT_NE(Shown(), nullptr);
      rec.events.clear();
      TapAt({540, 960});
      Frames(1);
    }
    a.ad->Release();
    EXPECT_EQ(engine::Overlays::Count(), 0u);
    // Two frames give a late overlay or event time to turn up, so that the checks after them mean
    // something.
    Frames(2);
    EXPECT_EQ(engine::Overlays::Count(), 0u);
    EXPECT_TRUE(rec.events.empty());
  }
}

// German has no label of its own and falls back to the English "Advert".
TEST_F(HouseAdsTest, TheLabelSpeaksTheDevicesLanguage) {
  const struct {
    const char* language;
    const char* label;
  } cases[] = {{"es_ES", "Anuncio"}, {"en_GB", "Advert"}, {"fr_FR", "Publicité"}, {"de_DE", "Advert"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    // The previous language's advert is still up and would otherwise lie under the new one.
    engine::Overlays::CloseAll();
    engine::Device::OverrideLanguage(c.language);
    EventRecorder rec;
    auto ad = ShowOne(rec);
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->Label(), c.label);
  }
}

// Goes through a whole showing, with a tap and a close, before looking, so that a write or log
// line from any of those steps would be caught.
TEST_F(HouseAdsTest, HouseAdvertsStoreNothingAndLogNothing) {
  EventRecorder rec;
  auto ad = ShowOne(rec);
  TapAt({540, 960});
  Frames(1);
  engine::Input::QueueBack();
  Frames(2);
  EXPECT_EQ(rec.events.back(), "closed");
  EXPECT_EQ(files_.writes, 0);
  EXPECT_TRUE(files_.files.empty());
  EXPECT_TRUE(LogEntries().empty());
}
}  // namespace
