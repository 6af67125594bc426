// The main-thread queue: many threads posting at once, owner-bound tasks, batching and wake-ups.
#include "engine/core/MainThread.h"
#include "support/EngineTest.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace engine;

namespace {
// Exercises the queue that carries work from other threads to the main one. Tasks enter through
// Post and run when the queue is drained, either by a frame or by a direct Drain call. The tests
// pin down order, owner lifetime, what a drain includes, and what happens to tasks that throw or
// are cleared.
class MainThreadTest : public testing_support::EngineTest {
 protected:
  void TearDown() override {
    // The wake test's hook refers to a local counter that is gone by now, so it must be taken out
    // before anything posts again.
    MainThread::SetWakeHook({});
    EngineTest::TearDown();
  }
};

TEST_F(MainThreadTest, ManyThreadsPostingEachTaskRunsOnceOnTheMainThreadInPerThreadOrder) {
  constexpr int kThreads = 8, kPerThread = 10000;
  const std::thread::id mainId = std::this_thread::get_id();
  std::vector<std::vector<int>> seen(kThreads);  // touched by tasks only, so on the main thread only
  int offMain = 0;
  std::atomic<int> ready{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      // The threads report in and then spin until go is set, so that all eight post at the same
      // time.
      ++ready;
      while (!go) std::this_thread::yield();
      for (int i = 0; i < kPerThread; ++i)
        MainThread::Post([&, t, i] {
          // The plain int and the vectors need no lock only because tasks run on the main thread;
          // this check proves that condition.
          if (std::this_thread::get_id() != mainId) ++offMain;
          seen[static_cast<std::size_t>(t)].push_back(i);
        });
    });
  while (ready < kThreads) std::this_thread::yield();
  go = true;
  // Drain through the real frame loop while the posters are still at it.
  std::size_t total = 0;
  int frames = 0;
  auto count = [&] {
    std::size_t n = 0;
    for (auto& s : seen) n += s.size();
    return n;
  };
  // The frame limit turns a lost task into a failed size check instead of an endless loop.
  while (total < static_cast<std::size_t>(kThreads) * kPerThread && frames < 1000000) {
    Frames(1);
    ++frames;
    total = count();
  }
  for (auto& th : threads) th.join();
  Frames(1);
  EXPECT_EQ(offMain, 0);
  for (int t = 0; t < kThreads; ++t) {
    const auto& s = seen[static_cast<std::size_t>(t)];
    ASSERT_EQ(s.size(), static_cast<std::size_t>(kPerThread)) << "thread " << t;
    for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(s[static_cast<std::size_t>(i)], i) << "thread " << t;
  }
  EXPECT_FALSE(MainThread::HasPending());
}

TEST_F(MainThreadTest, OwnerBoundTaskRunsOnlyIfTheOwnerLivesWhenItsTurnComes) {
  // Each task adds a different amount, so a wrong sum tells which one ran: 101 would mean the
  // owner that was gone before posting.
  int ran = 0;
  auto alive = std::make_shared<int>(0);
  auto expiredBefore = std::make_shared<int>(0);
  auto expiresLater = std::make_shared<int>(0);
  std::weak_ptr<void> gone = expiredBefore;
  expiredBefore.reset();
  MainThread::Post(gone, [&] { ran += 100; });
  MainThread::Post(alive, [&] { ran += 1; });
  MainThread::Post(expiresLater, [&] { ran += 1000; });
  // This was the last strong reference, so the queue must hold the owner weakly; otherwise the
  // task would run and add 1000.
  expiresLater.reset();  // after posting, before the drain
  Frames(1);
  EXPECT_EQ(ran, 1);
}

TEST_F(MainThreadTest, TaskPostedByATaskWaitsForTheNextDrain) {
  std::vector<int> order;
  MainThread::Post([&] {
    order.push_back(1);
    MainThread::Post([&] { order.push_back(2); });
  });
  // Drain returns the number of tasks it ran. Leaving new posts for the next call keeps a task
  // that posts itself again from holding up the frame forever.
  EXPECT_EQ(MainThread::Drain(), 1u);
  EXPECT_EQ(order, (std::vector<int>{1}));
  EXPECT_TRUE(MainThread::HasPending());
  EXPECT_EQ(MainThread::Drain(), 1u);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(MainThreadTest, ThrowingTaskIsReportedAndTheRestOfTheBatchRuns) {
  int after = 0;
  MainThread::Post([] { throw std::runtime_error("lost connection"); });
  MainThread::Post([&] { ++after; });
  Frames(1);
  EXPECT_EQ(after, 1);
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings()[0].find("lost connection"), std::string::npos);
}

TEST_F(MainThreadTest, WakeHookIsCalledOncePerBatchNotOncePerPost) {
  std::atomic<int> wakes{0};
  MainThread::SetWakeHook([&] { ++wakes; });
  for (int i = 0; i < 100; ++i) MainThread::Post([] {});
  // The hundred posts form one batch; only the first post after a drain wakes again, which makes
  // two in the end.
  EXPECT_EQ(wakes, 1);
  MainThread::Drain();
  MainThread::Post([] {});
  MainThread::Post([] {});
  EXPECT_EQ(wakes, 2);
}

TEST_F(MainThreadTest, ClearDropsPendingTasksAndTheirCaptures) {
  auto token = std::make_shared<int>(0);
  std::weak_ptr<int> watch = token;
  bool ran = false;
  // The token is moved, not copied, so the queued task is its sole owner and the weak pointer
  // expires only when the task itself is destroyed.
  MainThread::Post([token = std::move(token), &ran] { ran = true; });
  MainThread::Clear();
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(MainThread::Drain(), 0u);
  EXPECT_FALSE(ran);
}
}  // namespace
