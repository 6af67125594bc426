// Answers from many threads at once while the app changes scenes: every answer lands on the main
// thread, only for screens that still exist. Meant to stay clean under ThreadSanitizer too.
#include "services/ads/Ads.h"
#include "services/ads/ScriptedSource.h"

#include "engine/core/Component.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scenes.h"
#include "support/EngineTest.h"

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

using namespace ads;

namespace {
constexpr int kFetchesPerScreen = 16;
constexpr int kScreens = 12;
constexpr int kThreads = 8;

// Main thread only: the screens alive now, and what their completions saw.
std::set<const void*> gLive;
std::thread::id gMain;
int gHeard = 0, gWrong = 0;

class Asker final : public engine::Component {
 public:
  Asker() { gLive.insert(this); }
  ~Asker() override { gLive.erase(this); }
  int heard = 0;

 protected:
  void OnStart() override {
    for (int i = 0; i < kFetchesPerScreen; ++i) {
      Interstitial::Fetch("unit", {}, Life(), [this](std::shared_ptr<Interstitial> ad, std::optional<Failure>) {
        // Checked before touching the object: a completion for a freed screen must never run.
        if (!gLive.count(this) || std::this_thread::get_id() != gMain || !Alive()) {
          ++gWrong;
          return;
        }
        ++heard;
        ++gHeard;
        if (ad) ad->Release();
      });
    }
  }
};

class AdsThreadsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gLive.clear();
    gHeard = gWrong = 0;
    gMain = std::this_thread::get_id();
    UseSource(source_);
  }
  void TearDown() override {
    UseSource(nullptr);
    EngineTest::TearDown();
  }
  std::shared_ptr<ScriptedSource> source_ = std::make_shared<ScriptedSource>();
};

TEST_F(AdsThreadsTest, EightThreadsAnswerWhileScreensChange) {
  for (const char* name : {"A", "B"}) AddScene(name, [](engine::Scene& s) { s.CreateObject("asker").Add<Asker>(); });
  Load("A");

  const std::size_t total = kScreens * kFetchesPerScreen;
  std::atomic<int> timedOut{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([this, t, total, &timedOut] {
      auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
      for (std::size_t id = static_cast<std::size_t>(t) + 1; id <= total; id += kThreads) {
        while (source_->Requests() < id) {
          if (std::chrono::steady_clock::now() > deadline) {
            ++timedOut;
            return;
          }
          std::this_thread::yield();
        }
        switch (id % 3) {
          case 0:
            source_->AnswerWithAd(id);
            break;
          case 1:
            source_->AnswerWithFailure(id, {kNoFill, "no fill"});
            break;
          default:
            source_->AnswerEmpty(id);
            break;
        }
      }
    });
  }
  for (int screen = 1; screen <= kScreens; ++screen) {
    Frames(1);  // the new screen starts and fetches; answers so far drain
    if (screen < kScreens) engine::Scenes::Load(screen % 2 ? "B" : "A");
    Frames(1);  // more answers drain, then the screen is swapped at the end of the frame
  }
  for (auto& t : threads) t.join();
  Frames(2);

  ASSERT_EQ(timedOut.load(), 0);
  EXPECT_EQ(source_->Requests(), total);
  for (std::size_t id = 1; id <= total; ++id) ASSERT_TRUE(source_->Answered(id)) << id;
  EXPECT_EQ(gWrong, 0);
  auto askers = engine::Scenes::FindAll<Asker>();
  ASSERT_EQ(askers.size(), 1u);
  EXPECT_EQ(askers[0]->heard, kFetchesPerScreen) << "the screen still open hears every answer";
  EXPECT_GE(gHeard, kFetchesPerScreen);
  EXPECT_LE(gHeard, static_cast<int>(total));
  EXPECT_FALSE(engine::MainThread::HasPending());
}
}  // namespace
