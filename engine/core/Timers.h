#pragma once
// One-shot timers in real time, run on the main thread: how a service waits on a platform where
// nothing may block a thread of its own (the browser, whose page has one thread). The platform
// sets the backend at start; where it sets none (the desktop), Available() is false and a service
// keeps its own worker thread.
#include <functional>

namespace engine {
class Timers {
 public:
  using Backend = std::function<void(double seconds, std::function<void()> task)>;
  static void SetBackend(Backend backend);  // an empty one removes it
  static bool Available();
  // Runs `task` once, on the main thread, `seconds` from now (at once for 0 or less). Only when
  // Available().
  static void After(double seconds, std::function<void()> task);
};
}  // namespace engine
