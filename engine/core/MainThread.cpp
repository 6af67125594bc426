/*
 * Collects tasks from any thread in a locked list, which Drain takes whole and runs in posting
 * order on its caller's thread. The wakePending flag ties the two together: the first Post after a
 * Drain calls the wake hook, and later ones stay quiet until the next Drain clears the flag.
 */
#include "engine/core/MainThread.h"

#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace engine {
namespace {
struct Queue {
  std::mutex mutex;
  std::vector<MainThread::Task> tasks;
  std::function<void()> wake;
  bool wakePending = false;
};
Queue& Q() {
  static Queue q;
  return q;
}
}  // namespace

void MainThread::Post(Task task) {
  std::function<void()> wake;
  {
    std::lock_guard lock(Q().mutex);
    Q().tasks.push_back(std::move(task));
    if (!Q().wakePending && Q().wake) {
      Q().wakePending = true;
      wake = Q().wake;
    }
  }
  // Called after the lock is released, so a hook that uses this queue does not deadlock.
  if (wake) wake();
}

void MainThread::Post(std::weak_ptr<void> owner, Task task) {
  Post([owner = std::move(owner), task = std::move(task)] {
    if (!owner.expired()) task();
  });
}

std::size_t MainThread::Drain() {
  std::vector<Task> batch;
  {
    std::lock_guard lock(Q().mutex);
    batch.swap(Q().tasks);
    Q().wakePending = false;
  }
  for (auto& task : batch) {
    // Caught per task, so one that throws does not cost the rest of the batch.
    try {
      task();
    } catch (const std::exception& e) {
      Log::Warning(std::string("exception in main-thread task: ") + e.what());
    } catch (...) {
      Log::Warning("unknown exception in main-thread task");
    }
  }
  return batch.size();
}

bool MainThread::HasPending() {
  std::lock_guard lock(Q().mutex);
  return !Q().tasks.empty();
}

void MainThread::SetWakeHook(std::function<void()> hook) {
  std::lock_guard lock(Q().mutex);
  Q().wake = std::move(hook);
  Q().wakePending = false;
}

void MainThread::Clear() {
  // Declared before the lock so that it is destroyed after it: captured objects may post from
  // their destructors.
  std::vector<Task> dropped;
  std::lock_guard lock(Q().mutex);
  dropped.swap(Q().tasks);
  Q().wakePending = false;
}

}  // namespace engine
