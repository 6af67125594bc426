/*
 * Serves one of two clocks: seconds since the shared state was first used, or the sum of the steps
 * given to Advance. Advance moves the time before calling the hooks, so a hook that reads Now sees
 * the new time. Hooks run in order of registration under hooksMutex and must not add or remove
 * hooks themselves.
 */
#include "engine/core/RunClock.h"

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>

namespace engine {
namespace {
struct State {
  std::atomic<bool> real{false};
  std::atomic<double> frameSeconds{0};
  const std::chrono::steady_clock::time_point origin = std::chrono::steady_clock::now();
  std::mutex hooksMutex;  // held while hooks run, so a removed hook never runs afterwards
  std::map<std::size_t, std::function<void()>> hooks;
  std::size_t nextId = 1;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

double RunClock::Now() {
  if (!S().real) return S().frameSeconds;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - S().origin).count();
}

bool RunClock::RealTime() { return S().real; }
void RunClock::UseRealTime(bool real) { S().real = real; }

void RunClock::Advance(double seconds) {
  if (S().real) return;
  // A load and then a store, not one atomic step: advancing belongs to a single thread.
  S().frameSeconds = S().frameSeconds + seconds;
  std::lock_guard lock(S().hooksMutex);
  for (auto& [id, hook] : S().hooks) hook();
}

std::size_t RunClock::AddSettleHook(std::function<void()> hook) {
  std::lock_guard lock(S().hooksMutex);
  std::size_t id = S().nextId++;
  S().hooks.emplace(id, std::move(hook));
  return id;
}

void RunClock::RemoveSettleHook(std::size_t id) {
  std::lock_guard lock(S().hooksMutex);
  S().hooks.erase(id);
}

void RunClock::Reset() { S().frameSeconds = 0; }
}  // namespace engine
