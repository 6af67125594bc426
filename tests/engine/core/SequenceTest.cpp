// Timed sequences: when waits resume under the time scale, what starting does, and how a sequence ends
// with its component or with an exception.
#include "engine/core/Component.h"
#include "engine/core/Scenes.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

namespace {
// Counts its own destruction, to show that a coroutine frame (and its locals) was freed.
struct DestroyProbe {
  int* destroyed;
  explicit DestroyProbe(int* d) : destroyed(d) {}
  // A copy would bump the counter a second time, so copying is deleted and one probe stands for
  // exactly one increment.
  DestroyProbe(const DestroyProbe&) = delete;
  DestroyProbe& operator=(const DestroyProbe&) = delete;
  ~DestroyProbe() { ++*destroyed; }
};

// A component that only hosts sequences; optionally runs a callback in OnFrame.
struct Host : Component {
  // May stay empty: OnFrame tests it first, because calling an empty std::function throws.
  std::function<void(Host&)> onFrame;
  void OnFrame() override {
    if (onFrame) onFrame(*this);
  }
};

// The arguments are copied into the coroutine frame and so outlive the call, but `resumed` is only
// a pointer: the caller's bool must live as long as the sequence can still run.
Sequence WaitThenFlag(float seconds, bool* resumed) {
  co_await WaitSeconds(seconds);
  *resumed = true;
}

Sequence HoldWithProbe(float seconds, int* destroyed, bool* resumed) {
  // Lives in the coroutine frame across the wait, so it is destroyed either when the body ends or
  // when the suspended frame is thrown away. A count of 1 with `resumed` still false therefore
  // means the second.
  DestroyProbe probe(destroyed);
  co_await WaitSeconds(seconds);
  *resumed = true;
}

class SequenceTest : public testing_support::EngineTest {
 protected:
  // A scene "S" with one object "runner" holding a Host, loaded at once.
  Host& LoadRunner() {
    AddScene("S", [](Scene& s) {
      auto& o = s.CreateObject("runner");
      o.AddComponent(std::make_unique<Host>(), "Host");
    });
    AddScene("Other", [](Scene& s) { s.CreateObject("other"); });
    Load("S");
    return *Scenes::Find("runner")->Get<Host>();
  }
  // Runs frames until `flag` is set; returns the 1-based index of that frame, or 0 if it never was.
  int FramesUntil(const bool& flag, int limit, double dt) {
    // `flag` is a reference, so each pass sees what a sequence wrote during the frame just run. A
    // frame runs before the first check, so the result is at least 1 even if the flag was already
    // set.
    for (int i = 1; i <= limit; ++i) {
      Frames(1, dt);
      if (flag) return i;
    }
    return 0;
  }
};

// --- a one-second wait under the time scale ---------------------------------------------------

struct ScaleCase {
  const char* name;
  float scale;
  double dt;
  int expectedFrame;  // 0: never
  // Failure messages name the case instead of dumping its bytes.
  friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
};

class SequenceScaleTest : public SequenceTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(SequenceScaleTest, OneSecondWaitResumesAfterTheScaledTimeHasPassed) {
  const ScaleCase& c = GetParam();
  Host& host = LoadRunner();
  Time::SetScale(c.scale);
  bool resumed = false;
  // Started between frames, so the first frame counted below already contributes its whole scaled
  // delta: at scale 0.5 and 0.1 s a frame, each adds 0.05 s and the wait ends in frame 20.
  host.StartSequence(WaitThenFlag(1.0f, &resumed));
  EXPECT_EQ(FramesUntil(resumed, 600, c.dt), c.expectedFrame);
  if (c.expectedFrame == 0) {
    // Not lost, only held: back at normal speed it resumes after one more second.
    Time::SetScale(1);
    // Ten frames of 0.1 s make the full second, which shows that the 600 held frames added nothing
    // to the wait.
    EXPECT_EQ(FramesUntil(resumed, 600, 0.1), 10);
  }
}

// The expected frame is 1 s divided by the scaled delta, for example 1 / (0.5 / 60) = 120. In the
// stall case 0.5 s frames would need only 2, but the clamp lets each count for 0.1 s, hence 10.
INSTANTIATE_TEST_SUITE_P(Sequence, SequenceScaleTest,
                         ::testing::Values(ScaleCase{"Full", 1.0f, 0.1, 10}, ScaleCase{"Half", 0.5f, 0.1, 20},
                                           ScaleCase{"FullAt60", 1.0f, 1.0 / 60.0, 60},
                                           ScaleCase{"HalfAt60", 0.5f, 1.0 / 60.0, 120},
                                           // A stall is clamped to Time::kMaxDelta per frame.
                                           ScaleCase{"StallClamped", 1.0f, 0.5, 10}, ScaleCase{"Stopped", 0.0f, 0.1, 0},
                                           ScaleCase{"NegativeCountsAsStopped", -2.0f, 0.1, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

// --- zero and negative waits --------------------------------------------------------------------

class SequenceShortWaitTest : public SequenceTest, public ::testing::WithParamInterface<float> {};

TEST_P(SequenceShortWaitTest, ResumesInTheNextFrameNeverInsideTheStartingFrame) {
  const float seconds = GetParam();
  Host& host = LoadRunner();
  bool resumed = false;
  host.StartSequence(WaitThenFlag(seconds, &resumed));
  EXPECT_FALSE(resumed) << "resumed inside StartSequence";
  Frames(1);
  EXPECT_TRUE(resumed);

  // Started from OnFrame of frame N: the same frame's sequence step must leave it alone.
  Frames(2);
  // -1 means "not yet": the callback below runs every frame and uses it to start its sequence only
  // once.
  long long startedIn = -1, resumedIn = -1;
  bool again = false;
  host.onFrame = [&](Host& h) {
    if (startedIn >= 0) return;
    startedIn = Time::Frame();
    // The lambda captures nothing and takes all it needs as parameters. Parameters are copied into
    // the coroutine frame, while captures would stay in the closure, a temporary that is gone
    // before the sequence resumes.
    h.StartSequence([](float s, bool* flag, long long* at) -> Sequence {
      co_await WaitSeconds(s);
      *at = Time::Frame();
      *flag = true;
    }(seconds, &again, &resumedIn));
  };
  Frames(1);
  EXPECT_FALSE(again) << "resumed in the frame that started it";
  Frames(1);
  EXPECT_TRUE(again);
  // Three frames have run before the callback is used, so the start falls in frame 4 and the
  // resume in frame 5.
  EXPECT_EQ(resumedIn, startedIn + 1);
}

// Test names may not contain a minus sign or a decimal point, so the value is spelt out: -1000
// becomes "Minus1000Seconds".
INSTANTIATE_TEST_SUITE_P(Sequence, SequenceShortWaitTest, ::testing::Values(0.0f, -1.0f, -1000.0f), [](const auto& p) {
  if (p.param == 0.0f) return std::string("Zero");
  return "Minus" + std::to_string(static_cast<int>(-p.param)) + "Seconds";
});

TEST_F(SequenceTest, ChainedZeroWaitsAdvanceOneFramePerWait) {
  Host& host = LoadRunner();
  std::vector<long long> frames;
  host.StartSequence([](std::vector<long long>* out) -> Sequence {
    for (int i = 0; i < 3; ++i) {
      // Even a wait of zero gives up the rest of the frame, so the three passes end in frames 1, 2
      // and 3 and the NextFrame after the loop in frame 4.
      co_await WaitSeconds(0);
      out->push_back(Time::Frame());
    }
    co_await NextFrame();
    out->push_back(Time::Frame());
  }(&frames));
  Frames(6);
  EXPECT_EQ(frames, (std::vector<long long>{1, 2, 3, 4}));
}

// --- starting -----------------------------------------------------------------------------------

TEST_F(SequenceTest, StartingRunsUpToTheFirstSuspensionInsideTheCall) {
  Host& host = LoadRunner();
  std::vector<std::string> steps;
  host.StartSequence([](std::vector<std::string>* s) -> Sequence {
    s->push_back("before");
    co_await NextFrame();
    s->push_back("after");
  }(&steps));
  EXPECT_EQ(steps, (std::vector<std::string>{"before"}));
  // A suspended sequence counts as running; it drops out of the count in the frame in which its
  // body ends.
  EXPECT_EQ(host.RunningSequences(), 1u);
  Frames(1);
  EXPECT_EQ(steps, (std::vector<std::string>{"before", "after"}));
  EXPECT_EQ(host.RunningSequences(), 0u);
}

TEST_F(SequenceTest, SequenceWithoutSuspensionFinishesAndIsFreedInsideTheCall) {
  Host& host = LoadRunner();
  int destroyed = 0;
  bool ran = false;
  host.StartSequence([](int* d, bool* r) -> Sequence {
    DestroyProbe probe(d);
    *r = true;
    // Makes the lambda a coroutine although it never suspends; without any co_ keyword it would be
    // an ordinary function with no frame to free.
    co_return;
  }(&destroyed, &ran));
  EXPECT_TRUE(ran);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(host.RunningSequences(), 0u);
}

TEST_F(SequenceTest, StartingOnAComponentMarkedForDestroyRunsNothingAndFreesTheFrame) {
  Host& host = LoadRunner();
  // Only marks the object: no frame runs afterwards in this test, so `host` can still be used for
  // the calls below.
  Scenes::Destroy(host.Object());
  int destroyed = 0;
  bool ran = false;
  // Calling the lambda only creates the coroutine; its body waits for StartSequence to run it,
  // which is why a refused start leaves `ran` false.
  host.StartSequence([](int* d, bool* r) -> Sequence {
    DestroyProbe probe(d);
    *r = true;
    co_return;
  }(&destroyed, &ran));
  EXPECT_FALSE(ran);
  EXPECT_EQ(destroyed, 0);  // the probe was never constructed: the body did not start
  EXPECT_EQ(host.RunningSequences(), 0u);
}

TEST_F(SequenceTest, KeepsRunningWhileTheObjectIsInactiveOrTheComponentDisabled) {
  Host& host = LoadRunner();
  bool a = false, b = false;
  host.StartSequence(WaitThenFlag(0.2f, &a));
  host.Object().SetActive(false);
  EXPECT_EQ(FramesUntil(a, 100, 0.1), 2);
  host.Object().SetActive(true);
  // The object is active again, so this half tests the disabled component alone. Here the sequence
  // also starts after the switch, while the first one was already waiting when its object went
  // inactive.
  host.SetEnabled(false);
  host.StartSequence(WaitThenFlag(0.2f, &b));
  EXPECT_EQ(FramesUntil(b, 100, 0.1), 2);
}

// --- ending with the component --------------------------------------------------------------------

enum class Ending { DestroyOwnObject, DestroyParent, SceneReplaced, DestroyedInTheFrameTheWaitElapses };

const char* Name(Ending e) {
  switch (e) {
    case Ending::DestroyOwnObject:
      return "DestroyOwnObject";
    case Ending::DestroyParent:
      return "DestroyParent";
    case Ending::SceneReplaced:
      return "SceneReplaced";
    case Ending::DestroyedInTheFrameTheWaitElapses:
      return "DestroyedInTheFrameTheWaitElapses";
  }
  return "Unknown";
}
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Ending.
void PrintTo(Ending e, std::ostream* os) { *os << Name(e); }

class SequenceEndingTest : public SequenceTest, public ::testing::WithParamInterface<Ending> {};

// Two frames bring the 0.5 s wait to 0.2 s, then one of the four endings is set off. The 20 frames
// after it cover 2 s, far beyond the wait, so a sequence that survived would have set `resumed`.
// The count must be exactly 1: freed, and freed once.
TEST_P(SequenceEndingTest, NeverResumesOnceItsObjectIsDestroyedAndItsLocalsAreFreed) {
  AddScene("S", [](Scene& s) {
    // Kept outside the parent and child, so that destroying either leaves the killer itself
    // running.
    auto& killer = s.CreateObject("killer");
    killer.AddComponent(std::make_unique<Host>(), "Host");
    auto& parent = s.CreateObject("parent");
    auto& child = s.CreateObject("child", &parent);
    child.AddComponent(std::make_unique<Host>(), "Host");
  });
  AddScene("Other", [](Scene& s) { s.CreateObject("other"); });
  Load("S");
  Host& target = *Scenes::Find("child")->Get<Host>();
  Host& killer = *Scenes::Find("killer")->Get<Host>();
  int destroyed = 0;
  bool resumed = false;
  target.StartSequence(HoldWithProbe(0.5f, &destroyed, &resumed));
  Frames(2, 0.1);
  ASSERT_EQ(destroyed, 0);

  switch (GetParam()) {
    case Ending::DestroyOwnObject:
      Scenes::Destroy(target.Object());
      break;
    case Ending::DestroyParent:
      Scenes::Destroy(*Scenes::Find("parent"));
      break;
    case Ending::SceneReplaced:
      Scenes::Load("Other");
      break;
    case Ending::DestroyedInTheFrameTheWaitElapses:
      // The killer's OnFrame runs before the sequence step of the frame in which 0.5 s is reached.
      killer.onFrame = [](Host&) {
        // The tolerance absorbs rounding: five steps of 0.1 s may add up to slightly less than
        // 0.5, and acting a frame later would miss the case.
        if (Time::GameTime() + 1e-6 < 0.5) return;
        // The callback goes on running in later frames, when the child is gone and Find gives
        // null.
        if (SceneObject* child = Scenes::Find("child")) Scenes::Destroy(*child);
      };
      break;
  }
  Frames(20, 0.1);
  EXPECT_FALSE(resumed);
  EXPECT_EQ(destroyed, 1);
}

INSTANTIATE_TEST_SUITE_P(Sequence, SequenceEndingTest,
                         ::testing::Values(Ending::DestroyOwnObject, Ending::DestroyParent, Ending::SceneReplaced,
                                           Ending::DestroyedInTheFrameTheWaitElapses),
                         [](const auto& p) { return std::string(Name(p.param)); });

// A sequence is usually a member coroutine; a local that restores something of its component when
// it goes away must find the component still whole, not half destroyed.
struct Restorer : Component {
  bool whole = true;
  bool* sawWhole = nullptr;  // outside the component, which is gone when the test looks
  // A derived destructor runs before that of its base. If the sequences were freed only in
  // Component's destructor, Guard would already read false here.
  ~Restorer() override { whole = false; }
  struct Guard {
    Restorer* owner;
    ~Guard() { *owner->sawWhole = owner->whole; }
  };
  Sequence Busy() {
    Guard g{this};
    // Far longer than the test runs, so the guard can go away only because the component is
    // ending, not because the body finished.
    co_await WaitSeconds(100);
  }
};

TEST_F(SequenceTest, LocalsOfAnEndingSequenceSeeTheirComponentStillWhole) {
  AddScene("S", [](Scene& s) { s.CreateObject("r").AddComponent(std::make_unique<Restorer>(), "Restorer"); });
  Load("S");
  auto* r = Scenes::Find("r")->Get<Restorer>();
  // Starts false, so the test also fails if the guard never ran at all.
  bool sawWhole = false;
  // Must be set before the sequence can end, since Guard writes through the pointer without
  // checking it.
  r->sawWhole = &sawWhole;
  r->StartSequence(r->Busy());
  Scenes::Destroy(r->Object());
  Frames(1);
  EXPECT_TRUE(sawWhole) << "the sequence's locals were destroyed after the component's own destructor";
}

// --- exceptions -------------------------------------------------------------------------------------

TEST_F(SequenceTest, ExceptionIsReportedAndEndsOnlyThatSequence) {
  Host& host = LoadRunner();
  int frames = 0;
  host.onFrame = [&](Host&) { ++frames; };
  int destroyed = 0;
  bool other = false;
  host.StartSequence([](int* d) -> Sequence {
    DestroyProbe probe(d);
    co_await NextFrame();
    throw std::runtime_error("bad omen");
  }(&destroyed));
  host.StartSequence(WaitThenFlag(0.3f, &other));
  ASSERT_EQ(host.RunningSequences(), 2u);

  Frames(1, 0.1);
  ASSERT_EQ(Warnings().size(), 1u);
  const std::string report = Warnings()[0];
  EXPECT_NE(report.find("Host"), std::string::npos) << report;
  EXPECT_NE(report.find("sequence"), std::string::npos) << report;
  EXPECT_NE(report.find("runner"), std::string::npos) << report;
  EXPECT_NE(report.find("bad omen"), std::string::npos) << report;
  // Unwinding out of the body destroyed the probe, so the failed sequence left no locals behind.
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(host.RunningSequences(), 1u);

  // One 0.1 s frame of the 0.3 s wait has already passed, so two remain. With them OnFrame has run
  // 1 + 2 = 3 times.
  EXPECT_EQ(FramesUntil(other, 10, 0.1), 2);
  EXPECT_EQ(frames, 3);  // the component itself went on
  EXPECT_EQ(Warnings().size(), 1u);
}

TEST_F(SequenceTest, ExceptionBeforeTheFirstSuspensionIsReportedFromTheStartingCall) {
  Host& host = LoadRunner();
  int destroyed = 0;
  host.StartSequence([](int* d) -> Sequence {
    DestroyProbe probe(d);
    throw std::logic_error("crossed wires");
    // Never reached, but it makes the lambda a coroutine. Without it the throw would happen while
    // the argument is being built, before StartSequence is entered.
    co_return;
  }(&destroyed));
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings()[0].find("crossed wires"), std::string::npos);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(host.RunningSequences(), 0u);
  // A failed start must not spoil the component: a new sequence on it still runs to its end.
  bool later = false;
  host.StartSequence(WaitThenFlag(0, &later));
  Frames(1);
  EXPECT_TRUE(later);
}
}  // namespace
