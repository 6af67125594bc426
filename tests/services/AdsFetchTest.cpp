// Fetching and showing interstitials through a scripted source: what reaches the app, when, and
// what is dropped.
#include "ServiceTestSupport.h"

#include "services/ads/Ads.h"
#include "services/ads/ScriptedSource.h"

#include "engine/core/MainThread.h"
#include "support/EngineTest.h"

#include <map>
#include <thread>

using namespace ads;
using service_tests::EventRecorder;

namespace {
// What one completion has been told so far. calls tells "not yet" from "once" and "twice", while
// ad and failure hold only the latest call's values, so a test that cares about a second call must
// look at the count.
struct Answer {
  int calls = 0;
  std::shared_ptr<Interstitial> ad;
  std::optional<Failure> failure;
};

// The completion keeps a reference to the Answer, not a copy: the Answer must outlive every drain
// that could still run it. The tests declare it before the fetch and drain in the same scope.
Interstitial::Done Into(Answer& a) {
  return [&a](std::shared_ptr<Interstitial> ad, std::optional<Failure> failure) {
    ++a.calls;
    a.ad = std::move(ad);
    a.failure = std::move(failure);
  };
}

class AdsFetchTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UseSource(source_);
  }
  void TearDown() override {
    // The source is set for the whole process, not for the fixture, so it is taken out here;
    // otherwise the next test would start with this one's requests still counted.
    UseSource(nullptr);
    EngineTest::TearDown();
  }
  // Fetches one advert, answers it with `behaviour` and drains, so the test starts from a loaded ad.
  std::shared_ptr<Interstitial> Loaded(ScriptedBehaviour behaviour, std::shared_ptr<ScriptedAd>* scripted = nullptr) {
    Answer a;
    Interstitial::Fetch("unit", {}, Into(a));
    // Requests are numbered from 1 in the order of the fetches, so the count so far is also the
    // number of the newest one. A second Loaded in the same test therefore answers request 2.
    auto s = source_->AnswerWithAd(source_->Requests(), behaviour);
    if (scripted) *scripted = s;
    // This drain has to come before the return, because the completion writes into the local
    // Answer.
    Frames(1);
    // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_EQ(a.calls, 1);
    return a.ad;
  }
  // Made anew with the fixture for each test, which is why tests can count on their first fetch
  // being request 1.
  std::shared_ptr<ScriptedSource> source_ = std::make_shared<ScriptedSource>();
};

TEST_F(AdsFetchTest, AnswerArrivesOnlyAtADrainAndOnlyOnce) {
  Answer a;
  Interstitial::Fetch("unit", {}, Into(a));
  ASSERT_EQ(source_->Requests(), 1u);
  EXPECT_EQ(source_->UnitOf(1), "unit");
  source_->AnswerWithAd(1);
  EXPECT_EQ(a.calls, 0) << "the source answered inside the call, but the app hears it only at a drain";
  Frames(1);
  EXPECT_EQ(a.calls, 1);
  ASSERT_NE(a.ad, nullptr);
  EXPECT_FALSE(a.failure);
  // Further drains would bring out a second delivery if the answer were still queued.
  Frames(3);
  EXPECT_EQ(a.calls, 1);
}

struct OutcomeCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table can capture nothing; that is why they
  // spell out the failure again instead of using f.
  void (*answer)(ScriptedSource&, std::size_t);
  bool ad;
  std::optional<Failure> failure;
};

TEST_F(AdsFetchTest, EveryOutcomeOfASourceReachesTheCompletionAsGiven) {
  const Failure f{kNoFill, "no fill"};
  const OutcomeCase cases[] = {
      {"advert", [](ScriptedSource& s, std::size_t r) { s.AnswerWithAd(r); }, true, std::nullopt},
      {"failure",
       [](ScriptedSource& s, std::size_t r) {
         s.AnswerWithFailure(r, {kNoFill, "no fill"});
       },
       false, f},
      {"empty", [](ScriptedSource& s, std::size_t r) { s.AnswerEmpty(r); }, false, std::nullopt},
      {"advert and failure",
       [](ScriptedSource& s, std::size_t r) {
         s.AnswerWithAdAndFailure(r, {kNoFill, "no fill"});
       },
       true, f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Answer a;
    Interstitial::Fetch("unit", {}, Into(a));
    // All the cases share one source, so the number moves on: the first case answers request 1,
    // the last request 4, whose advert must then call itself "request-4".
    c.answer(*source_, source_->Requests());
    Frames(1);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(a.ad != nullptr, c.ad);
    EXPECT_EQ(a.failure, c.failure);
    if (a.ad) {
      ASSERT_TRUE(a.ad->Details());
      EXPECT_EQ(a.ad->Details()->ToString(),
                "scripted unit=unit creative=request-" + std::to_string(source_->Requests()));
    }
  }
}

TEST_F(AdsFetchTest, OverlappingFetchesAnsweredOutOfOrderEachReachTheirOwnCompletion) {
  std::vector<std::string> order;
  std::map<std::string, std::shared_ptr<Interstitial>> byUnit;
  for (const char* unit : {"first", "second", "third"}) {
    Interstitial::Fetch(unit, {},
                        [&, unit = std::string(unit)](std::shared_ptr<Interstitial> ad, std::optional<Failure>) {
                          // unit is the closure's own copy. A reference to the loop variable would
                          // dangle by the time a drain runs this.
                          order.push_back(unit);
                          byUnit[unit] = ad;
                        });
  }
  // Request 3 is "third". It is drained alone, then 1 and 2 are answered and drained together,
  // which gives third, first, second.
  source_->AnswerWithAd(3);
  Frames(1);
  source_->AnswerWithFailure(1, {kNoFill, "no fill"});
  source_->AnswerWithAd(2);
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"third", "first", "second"}));
  // Looking up a missing key would give null as well, so it is the order check above that proves
  // this completion ran.
  EXPECT_EQ(byUnit["first"], nullptr);
  ASSERT_NE(byUnit["second"], nullptr);
  ASSERT_NE(byUnit["third"], nullptr);
  EXPECT_EQ(byUnit["second"]->Details()->unitId, "second");
  EXPECT_EQ(byUnit["third"]->Details()->unitId, "third");
}

TEST_F(AdsFetchTest, AnswerIsDroppedWhenTheOwnerDiedBeforeItArrived) {
  enum class Death { Never, BeforeTheAnswer, AfterTheAnswerBeforeTheDrain };
  const struct {
    const char* name;
    Death death;
    int calls;
  } cases[] = {
      {"owner alive", Death::Never, 1},
      {"owner died before the source answered", Death::BeforeTheAnswer, 0},
      {"owner died while the answer waited for a drain", Death::AfterTheAnswerBeforeTheDrain, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The only strong reference, so reset() ends the owner at once. The fetch must not keep it
    // alive, or the two death cases would still be called.
    auto owner = std::make_shared<int>(0);
    Answer a;
    Interstitial::Fetch("unit", {}, owner, Into(a));
    if (c.death == Death::BeforeTheAnswer) owner.reset();
    auto scripted = source_->AnswerWithAd(source_->Requests());
    // Here the answer is already queued, so a check made only when the source replies would miss
    // this death; the owner must be looked at again at the drain.
    if (c.death == Death::AfterTheAnswerBeforeTheDrain) owner.reset();
    Frames(1);
    EXPECT_EQ(a.calls, c.calls);
    // A dropped answer leaves no advert behind to deliver events to.
    EXPECT_EQ(scripted->Events().Bound(), c.calls == 1);
  }
}

TEST_F(AdsFetchTest, FetchWithoutASourceFails) {
  UseSource(nullptr);
  Answer a;
  Interstitial::Fetch("unit", {}, Into(a));
  EXPECT_EQ(a.calls, 0);
  // The failure takes the same road as a real answer: nothing inside Fetch, then one call at the
  // drain.
  Frames(1);
  EXPECT_EQ(a.calls, 1);
  EXPECT_EQ(a.ad, nullptr);
  ASSERT_TRUE(a.failure);
  EXPECT_EQ(a.failure->code, kNoSource);
}

TEST_F(AdsFetchTest, ASourceThatAnswersTwiceIsHeardOnce) {
  struct Stammering final : Source {
    // Both replies are made inside Fill, before any drain, so the second comes while the first is
    // still waiting. The first must win.
    void Fill(const std::string&, const LoadRequest&, FillReply reply) override {
      reply(FillResult{nullptr, Failure{kNoFill, "first"}});
      reply(FillResult{nullptr, Failure{kNoFill, "second"}});
    }
  };
  UseSource(std::make_shared<Stammering>());
  Answer a;
  Interstitial::Fetch("unit", {}, Into(a));
  Frames(2);
  EXPECT_EQ(a.calls, 1);
  ASSERT_TRUE(a.failure);
  EXPECT_EQ(a.failure->message, "first");
}

TEST_F(AdsFetchTest, EventsFiredInAnyOrderArriveInThatOrderAtTheNextDrain) {
  std::shared_ptr<ScriptedAd> scripted;
  EventRecorder rec;
  auto ad = Loaded({}, &scripted);
  rec.Attach(*ad);
  // An order no real advert would produce, closed before opened, so that any sorting or filtering
  // by kind would show.
  scripted->FireClosed();
  scripted->FireTap();
  scripted->FireEarning({1500, "EUR"});
  scripted->FireOpened();
  scripted->FireShowFailed(std::nullopt);
  scripted->FireImpression();
  EXPECT_TRUE(rec.events.empty());
  Frames(1);
  EXPECT_EQ(rec.events, (std::vector<std::string>{"closed", "tap", "earning:1500:EUR", "opened", "show-failed:none",
                                                  "impression"}));
}

TEST_F(AdsFetchTest, EventsFromOtherThreadsRunOnTheMainThread) {
  std::shared_ptr<ScriptedAd> scripted;
  EventRecorder rec;
  auto ad = Loaded({}, &scripted);
  rec.Attach(*ad);
  std::thread([scripted] {
    scripted->FireOpened();
    scripted->FireTap();
    scripted->FireClosed();
  }).join();
  // The thread has been joined, so all three events are posted; the list is empty because no drain
  // has run, not because the thread was slow.
  EXPECT_TRUE(rec.events.empty());
  Frames(1);
  // Fatal on purpose: with no events recorded, the thread check below would loop over nothing and
  // pass.
  ASSERT_EQ(rec.events.size(), 3u);
  for (auto id : rec.threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(AdsFetchTest, ReleaseDropsEventsAlreadyPostedAndAllLaterOnes) {
  std::shared_ptr<ScriptedAd> scripted;
  EventRecorder rec;
  auto ad = Loaded({}, &scripted);
  rec.Attach(*ad);
  scripted->FireOpened();  // posted, not yet delivered
  // The test still holds ad, so it is Release itself that drops the events, both the one queued
  // before it and the two fired after.
  ad->Release();
  scripted->FireTap();
  scripted->FireClosed();
  Frames(2);
  EXPECT_TRUE(rec.events.empty());
  EXPECT_TRUE(scripted->Withdrawn());
  EXPECT_TRUE(ad->Released());
  EXPECT_FALSE(ad->IsReady());
  EXPECT_FALSE(ad->Details());
}

TEST_F(AdsFetchTest, EventsOfAnAdvertTheAppLetGoOfAreDropped) {
  std::shared_ptr<ScriptedAd> scripted;
  // Kept outside the advert, so the count can still be read once the advert and its handler are
  // gone.
  auto heard = std::make_shared<int>(0);
  {
    auto ad = Loaded({}, &scripted);
    ad->onTap = [heard] { ++*heard; };
    scripted->FireTap();
  }  // the last reference goes with a tap still queued
  scripted->FireTap();
  Frames(1);
  EXPECT_EQ(*heard, 0);
  EXPECT_FALSE(scripted->Events().Bound());
}

TEST_F(AdsFetchTest, ShowReportsWhatTheAdvertDoes) {
  const struct {
    const char* name;
    ScriptedBehaviour behaviour;
    bool readyBefore;
    std::vector<std::string> events;
  } cases[] = {
      {"opens", {}, true, {"opened", "impression"}},
      {"cannot be shown", {.presentable = false}, false, {"show-failed:13"}},
      {"fails with a failure",
       {.onShow = ShowScript::FailWithFailure, .showFailure = {42, "broken"}},
       true,
       {"show-failed:42"}},
      {"fails without a failure", {.onShow = ShowScript::FailWithoutFailure}, true, {"show-failed:none"}},
      {"silent", {.onShow = ShowScript::Silent}, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EventRecorder rec;
    std::shared_ptr<ScriptedAd> scripted;
    auto ad = Loaded(c.behaviour, &scripted);
    rec.Attach(*ad);
    EXPECT_EQ(ad->IsReady(), c.readyBefore);
    ad->Show();
    // Show uses the advert up whatever comes of it: even the failing and silent cases are no
    // longer ready, and that holds before the drain.
    EXPECT_FALSE(ad->IsReady());
    EXPECT_TRUE(rec.events.empty());
    Frames(1);
    EXPECT_EQ(rec.events, c.events);
    // The "cannot be shown" case counts too: Show passes the attempt on to the advert even when
    // IsReady was false.
    EXPECT_EQ(scripted->TimesPresented(), 1);
  }
}

TEST_F(AdsFetchTest, AnAdvertIsShownOnceAndNotAfterRelease) {
  // The second Show is refused before it reaches the advert, so presented stays at 1. After a
  // release neither call reaches it, yet both refusals are still heard, unlike the advert's own
  // events, which a release drops.
  const struct {
    const char* name;
    bool releaseFirst;
    std::vector<std::string> events;
    int presented;
  } cases[] = {
      {"shown twice", false, {"opened", "impression", "show-failed:10"}, 1},
      {"shown after release", true, {"show-failed:11", "show-failed:11"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EventRecorder rec;
    std::shared_ptr<ScriptedAd> scripted;
    auto ad = Loaded({}, &scripted);
    rec.Attach(*ad);
    if (c.releaseFirst) ad->Release();
    ad->Show();
    ad->Show();
    Frames(1);
    EXPECT_EQ(rec.events, c.events);
    EXPECT_EQ(scripted->TimesPresented(), c.presented);
  }
}

TEST_F(AdsFetchTest, AnAdvertThatBecomesShowableLaterIsReadyThen) {
  std::shared_ptr<ScriptedAd> scripted;
  auto ad = Loaded({.presentable = false}, &scripted);
  EXPECT_FALSE(ad->IsReady());
  scripted->SetPresentable(true);
  // No drain in between: readiness is asked of the advert at each call, not remembered from
  // loading.
  EXPECT_TRUE(ad->IsReady());
}

TEST_F(AdsFetchTest, ScriptedSourceRefusesAnswersThatCannotHappen) {
  Interstitial::Fetch("unit", {}, [](auto, auto) {});
  source_->AnswerEmpty(1);
  // With one fetch made, 1 is the only valid number, and it is used up by the first answer; 2 is
  // past the end and 0 is below the first.
  EXPECT_THROW(source_->AnswerEmpty(1), std::logic_error);
  EXPECT_THROW(source_->AnswerWithAd(2), std::logic_error);
  EXPECT_THROW(source_->AnswerEmpty(0), std::logic_error);
  EXPECT_TRUE(source_->Answered(1));
}

TEST_F(AdsFetchTest, AnExceptionInAHandlerIsReportedAndTheNextEventsStillArrive) {
  std::shared_ptr<ScriptedAd> scripted;
  auto ad = Loaded({}, &scripted);
  int closed = 0;
  // Both events are delivered in the same drain, so the exception has to be caught around each
  // handler; one catch around the whole drain would lose the closing event.
  ad->onTap = [] { throw std::runtime_error("handler broke"); };
  ad->onClosed = [&closed] { ++closed; };
  scripted->FireTap();
  scripted->FireClosed();
  Frames(1);
  EXPECT_EQ(closed, 1);
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings()[0].find("handler broke"), std::string::npos);
}
}  // namespace
