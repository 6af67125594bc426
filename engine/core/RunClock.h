#pragma once
// The clock of delays that are not game time (a service taking its time to answer, say). In a window
// it is real time. Headless and in tests it is the frame clock: the sum of the frame times stepped
// so far, so that the same script gives the same log on any machine, however fast or loaded.
// Game time (Time.h) stays the clock of sequences: it follows the time scale and stands still
// under an overlay; this clock does neither.
//
// A worker thread that answers after such a delay registers a settle hook. On the frame clock the
// frame step advances the clock, then calls every hook; a hook returns once everything due by the
// new time has been posted to the main thread, so an answer reaches the same frame on every run.
#include <cstddef>
#include <functional>

namespace engine {
class RunClock {
 public:
  static double Now();  // seconds; any thread
  static bool RealTime();
  // The host, before the first frame: real time for a window, the frame clock otherwise.
  static void UseRealTime(bool real);
  // The frame step: moves the frame clock on and settles the workers. Nothing on real time.
  static void Advance(double seconds);
  static std::size_t AddSettleHook(std::function<void()> hook);  // any thread
  static void RemoveSettleHook(std::size_t id);                  // any thread; waits out a running hook
  // Tests: the frame clock at zero (hooks stay).
  static void Reset();
};
}  // namespace engine
