// Files that arrive on demand, through a fake source that answers when the test says: what is
// asked for and in which order, at most two at a time, the placeholder drawn until the file is
// there, a failed or late answer that keeps the placeholder, is logged once and asked again later.
#include "engine/core/Changes.h"
#include "engine/core/OnDemandFiles.h"
#include "engine/core/Timers.h"
#include "engine/ui/Drawing.h"
#include "engine/ui/Preparation.h"
#include "support/EngineTest.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {
// Drives the on-demand file queue with a source that only notes each path it is asked for and
// never answers by itself. Drawing and Ready ask for files needed now, Want and scene preparation
// for files needed soon, and the queue passes them to Fetch with at most two unanswered. The tests
// then play the network by calling Arrived or Failed, and look at what is asked next, drawn,
// logged or prepared.
class FakeSource final : public FileSource {
 public:
  void Fetch(const OnDemandFile& file) override { asked.push_back(file.path); }
  std::vector<std::string> asked;
};

// Builds the "rect" member of a scene object, with anchor and pivot at 0, 0. It has no comma
// around it, so the caller's JSON must supply one: Box(0, 700, 1000, 400) ends in "pos": [0, 700],
// "size": [1000, 400]}.
std::string Box(int x, int y, int w, int h) {
  return R"("rect": {"anchor": [0, 0], "pivot": [0, 0], "pos": [)" + std::to_string(x) + ", " + std::to_string(y) +
         R"(], "size": [)" + std::to_string(w) + ", " + std::to_string(h) + "]}";
}

class OnDemandFilesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The tests also use ui/bg.png and cards/back.png, which are not in this index and so count as
    // local. Adding them here would change which files are asked for.
    std::vector<OnDemandFile> index;
    for (const char* p : {"cards/00.png", "cards/01.png", "cards/02.png", "cards/03.png", "ui/panel.png"})
      index.push_back({p, 1000, std::string(64, 'a')});
    OnDemandFiles::Use(&source_, index);
  }
  void TearDown() override {
    // The retry test's backend refers to vectors local to that test, which no longer exist here,
    // so it is replaced before the base teardown runs.
    Timers::SetBackend({});
    EngineTest::TearDown();
  }
  // The paths the last frame drew.
  std::vector<std::string> Draw() {
    // The recorded pictures pile up from frame to frame, so they are cleared to leave only this
    // one. Drawing also asks for missing files, so a call to Draw can change what the source has
    // been asked for.
    graphics_.pictures.clear();
    DrawEverything(graphics_, Rgba{0, 0, 0, 255});
    std::vector<std::string> out;
    for (const auto& p : graphics_.pictures) out.push_back(p.path);
    return out;
  }
  FakeSource source_;
};

TEST_F(OnDemandFilesTest, AsksTwoAtATimeWhatIsDrawnBeforeWhatIsWantedAhead) {
  EXPECT_TRUE(OnDemandFiles::Ready("ui/bg.png")) << "a file outside the index is one of the assets";
  EXPECT_TRUE(source_.asked.empty());
  EXPECT_FALSE(OnDemandFiles::Want("cards/00.png"));
  EXPECT_FALSE(OnDemandFiles::Want("cards/01.png"));
  EXPECT_FALSE(OnDemandFiles::Want("cards/02.png"));
  // Ready does more than answer: it queues the file as one that is on screen, ahead of
  // cards/02.png, which was wanted earlier.
  EXPECT_FALSE(OnDemandFiles::Ready("cards/03.png"));
  EXPECT_FALSE(OnDemandFiles::Want("cards/00.png")) << "asking again while it is on its way";
  EXPECT_EQ(source_.asked, (std::vector<std::string>{"cards/00.png", "cards/01.png"})) << "two in flight, in order";
  // Two files in flight and two queued; the second Want for cards/00.png adds nothing.
  EXPECT_EQ(OnDemandFiles::Waiting(), 4u);

  const auto changes = Changes::Count();
  // The answer frees one of the two places, and the next file is asked for within this same call.
  OnDemandFiles::Arrived("cards/01.png");
  EXPECT_GT(Changes::Count(), changes) << "an arrival makes a frame that draws it";
  EXPECT_TRUE(OnDemandFiles::Ready("cards/01.png"));
  EXPECT_EQ(source_.asked.back(), "cards/03.png") << "what is on screen goes before what is wanted ahead";
  // Wanted ahead, then drawn: it goes before the rest of what was wanted ahead (nothing is left here
  // but it), and it is asked for once.
  EXPECT_FALSE(OnDemandFiles::Ready("cards/02.png"));
  OnDemandFiles::Arrived("cards/00.png");
  EXPECT_EQ(source_.asked, (std::vector<std::string>{"cards/00.png", "cards/01.png", "cards/03.png", "cards/02.png"}));
  OnDemandFiles::Arrived("cards/03.png");
  OnDemandFiles::Arrived("cards/02.png");
  EXPECT_EQ(OnDemandFiles::Waiting(), 0u);
  for (const char* p : {"cards/00.png", "cards/01.png", "cards/02.png", "cards/03.png"})
    EXPECT_TRUE(OnDemandFiles::Ready(p)) << p;
  EXPECT_EQ(source_.asked.size(), 4u) << "a local file is never asked for again";
  EXPECT_TRUE(Warnings().empty());
}

TEST_F(OnDemandFilesTest, WithoutASourceEveryFileIsLocal) {
  // This replaces both the source and the whole index from SetUp, which is why cards/01.png is no
  // longer found below.
  OnDemandFiles::Use(nullptr, {{"cards/00.png", 10, std::string(64, 'a')}});
  EXPECT_TRUE(OnDemandFiles::Ready("cards/00.png"));
  EXPECT_TRUE(OnDemandFiles::Want("cards/00.png"));
  EXPECT_NE(OnDemandFiles::Find("cards/00.png"), nullptr) << "the index still names it, for the checks";
  EXPECT_EQ(OnDemandFiles::Find("cards/01.png"), nullptr);
  EXPECT_TRUE(source_.asked.empty());
}

// The card and the panel differ only in having a placeholder. The missing panel is still handed to
// the graphics under its own path, while the card's path is swapped for the back until its file
// arrives.
TEST_F(OnDemandFilesTest, TheImageDrawsItsPlaceholderUntilItsPictureArrives) {
  AddSceneJson("Spread",
               R"({"objects": [
    {"name": "Card", )" +
                   Box(0, 0, 360, 620) +
                   R"(, "components": [{"type": "Image", "picture": "cards/00.png", "placeholder": "cards/back.png"}]},
    {"name": "Panel", )" +
                   Box(0, 700, 1000, 400) + R"(, "components": [{"type": "Image", "picture": "ui/panel.png"}]}
  ]})");
  Load("Spread");
  EXPECT_EQ(Draw(), (std::vector<std::string>{"cards/back.png", "ui/panel.png"}))
      << "the back stands in for the face; a picture without a placeholder is the backend's to leave out";
  EXPECT_EQ(source_.asked, (std::vector<std::string>{"cards/00.png", "ui/panel.png"})) << "drawing asked for both";
  EXPECT_EQ(Draw(), (std::vector<std::string>{"cards/back.png", "ui/panel.png"})) << "still on its way";
  OnDemandFiles::Arrived("cards/00.png");
  EXPECT_EQ(Draw(), (std::vector<std::string>{"cards/00.png", "ui/panel.png"}));
  // Three draws led to one request per file, though the panel is still unanswered.
  EXPECT_EQ(source_.asked.size(), 2u);
}

TEST_F(OnDemandFilesTest, AFailedFetchKeepsThePlaceholderIsLoggedOnceAndAskedAgainLater) {
  std::vector<std::function<void()>> timers;
  std::vector<double> delays;
  // Tasks are stored instead of run, so the test itself decides when the pause ends.
  Timers::SetBackend([&](double s, std::function<void()> task) {
    delays.push_back(s);
    timers.push_back(std::move(task));
  });
  AddSceneJson("Card",
               R"({"objects": [
    {"name": "Card", )" +
                   Box(0, 0, 360, 620) +
                   R"(, "components": [{"type": "Image", "picture": "cards/01.png", "placeholder": "cards/back.png"}]}
  ]})");
  Load("Card");
  Draw();
  ASSERT_EQ(source_.asked, std::vector<std::string>{"cards/01.png"});
  OnDemandFiles::Failed("cards/01.png", "offline");
  EXPECT_EQ(Warnings().size(), 1u);
  ASSERT_FALSE(Warnings().empty());
  EXPECT_NE(Warnings()[0].find("cards/01.png"), std::string::npos);
  EXPECT_NE(Warnings()[0].find("offline"), std::string::npos);
  // This draw falls within the pause: it shows the back and must not send a new request.
  EXPECT_EQ(Draw(), std::vector<std::string>{"cards/back.png"});
  EXPECT_EQ(source_.asked.size(), 1u) << "not asked again before the pause";
  ASSERT_EQ(timers.size(), 1u);
  EXPECT_EQ(delays[0], OnDemandFiles::kRetrySeconds);
  const auto changes = Changes::Count();
  // The end of the pause only allows another request and calls for a frame; the draw below is what
  // asks again.
  timers[0]();
  EXPECT_GT(Changes::Count(), changes) << "the pause's end makes a frame, which asks again";
  EXPECT_EQ(Draw(), std::vector<std::string>{"cards/back.png"});
  EXPECT_EQ(source_.asked.size(), 2u);
  OnDemandFiles::Failed("cards/01.png", "the server answered 503");
  EXPECT_EQ(Warnings().size(), 1u) << "one entry per file, however often it fails";
  // The second failure logged nothing new but still started its own pause. Logging once must not
  // stop the retries.
  timers[1]();
  Draw();
  OnDemandFiles::Arrived("cards/01.png");
  EXPECT_EQ(Draw(), std::vector<std::string>{"cards/01.png"});
}

TEST_F(OnDemandFilesTest, LateOrRepeatedAnswersChangeNothing) {
  OnDemandFiles::Want("cards/00.png");
  // Arrived counts only for a file that is in flight. The Ready check that follows then asks for
  // cards/02.png, which takes the second place.
  OnDemandFiles::Arrived("cards/02.png");  // never asked for
  EXPECT_FALSE(OnDemandFiles::Ready("cards/02.png")) << "an answer to no question is not an arrival";
  OnDemandFiles::Arrived("cards/00.png");
  OnDemandFiles::Failed("cards/00.png", "late");
  EXPECT_TRUE(OnDemandFiles::Ready("cards/00.png")) << "a failure after the arrival is ignored";
  EXPECT_TRUE(Warnings().empty());
  // A fetch that never answers holds its place; the other place still serves.
  EXPECT_EQ(source_.asked, (std::vector<std::string>{"cards/00.png", "cards/02.png"}));
  // cards/02.png is never answered and keeps one place, so this request goes out at once through
  // the place that cards/00.png gave back.
  OnDemandFiles::Want("cards/03.png");
  EXPECT_EQ(source_.asked.back(), "cards/03.png");
}

TEST_F(OnDemandFilesTest, PreparationAsksForTheNextScreensFilesAndPreparesThemOnceThere) {
  AddSceneJson("Here", R"({"objects": []})");
  AddSceneJson("Next", R"({"objects": [
    {"name": "Panel", )" + Box(0, 0, 1000, 400) +
                           R"(, "components": [{"type": "Image", "picture": "ui/panel.png"}]},
    {"name": "Bg", )" + Box(0, 0, 1080, 1920) +
                           R"(, "components": [{"type": "Image", "picture": "ui/bg.png"}]}
  ]})");
  Load("Here");
  // Next is prepared without being loaded. A file that is not there is asked for and passed over,
  // since waiting for it would keep the loop below from ending.
  Preparation::PrepareScene("Next");
  while (Preparation::Pending()) Preparation::Step(graphics_);
  EXPECT_EQ(source_.asked, std::vector<std::string>{"ui/panel.png"});
  ASSERT_EQ(graphics_.prepared.size(), 1u) << "what is not there yet is not prepared";
  EXPECT_EQ(graphics_.prepared[0].path, "ui/bg.png");
  OnDemandFiles::Arrived("ui/panel.png");
  // The scene is prepared again to pick up the file that has arrived. The list of prepared
  // pictures was not cleared, so a size of two shows that ui/bg.png was not prepared a second
  // time.
  Preparation::PrepareScene("Next");
  while (Preparation::Pending()) Preparation::Step(graphics_);
  ASSERT_EQ(graphics_.prepared.size(), 2u);
  EXPECT_EQ(graphics_.prepared[1].path, "ui/panel.png");
}
}  // namespace
