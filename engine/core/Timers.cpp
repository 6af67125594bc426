/*
 * Passes tasks to the one backend held in a function-local static; while that is empty, After
 * drops the task without running it.
 */
#include "engine/core/Timers.h"

#include <utility>

namespace engine {
namespace {
Timers::Backend& Current() {
  static Timers::Backend backend;
  return backend;
}
}  // namespace

void Timers::SetBackend(Backend backend) { Current() = std::move(backend); }
bool Timers::Available() { return static_cast<bool>(Current()); }
void Timers::After(double seconds, std::function<void()> task) {
  if (Current()) Current()(seconds < 0 ? 0 : seconds, std::move(task));
}
}  // namespace engine
