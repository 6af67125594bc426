#pragma once
// The one way for another thread to reach the app: a mutex-protected queue of functions,
// drained once per frame on the main thread. A wake hook lets the platform's loop leave its
// idle wait; it is called once per batch, not once per post, so no event queue can overflow.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

class MainThread {
 public:
  using Task = std::function<void()>;
  // Safe from any thread.
  static void Post(Task task);
  // Runs the task only if `owner` is still alive when its turn comes: a completion whose owner was
  // destroyed is dropped, never run against freed state.
  static void Post(std::weak_ptr<void> owner, Task task);
  // Main thread: runs everything posted before this call; tasks posted meanwhile wait for the next
  // drain. Returns how many ran.
  static std::size_t Drain();
  static bool HasPending();
  static void SetWakeHook(std::function<void()> hook);
  // Drops every pending task (between tests, and at shutdown).
  static void Clear();
};

}  // namespace engine
