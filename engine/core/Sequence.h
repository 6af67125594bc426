#pragma once
// Timed sequences: C++20 coroutines run by a component across frames.
//
//   Sequence Blink() { co_await WaitSeconds(2); ...; co_await NextFrame(); ... }
//   component.StartSequence(Blink());
//
// Rules (the frame loop in Scenes.h applies them):
// - A sequence does nothing until it is started; starting runs it, inside the StartSequence call,
//   up to its first suspension.
// - A wait begun in frame N resumes in frame N+1 at the earliest, also for 0 or negative seconds,
//   and then once the game time (which follows the time scale) has advanced by the wait: with the
//   scale at 0 it never resumes.
// - A sequence belongs to its component and ends with it: once the component's object is marked for
//   destroy it is never resumed again, and its frame (with its locals' destructors) is destroyed at
//   the latest when the component is. Sequences keep running while their object is inactive or the
//   component is disabled.
// - An exception escaping a sequence is reported with the component and ends that sequence only.
#include <exception>
#include <utility>
#include "engine/core/CoroutineSupport.h"

namespace engine {
class Component;

class Sequence {
 public:
  struct promise_type {
    Component* owner = nullptr;
    double resumeAtGameTime = 0;
    long long resumeNotBeforeFrame = 0;
    std::exception_ptr error;

    Sequence get_return_object() { return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Sequence() = default;
  explicit Sequence(Handle h) : handle_(h) {}
  Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Sequence& operator=(Sequence&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;
  ~Sequence() { Reset(); }

  Handle Release() { return std::exchange(handle_, {}); }
  bool Valid() const { return static_cast<bool>(handle_); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Waits `seconds` of game time (see the rules above).
struct WaitSeconds {
  explicit WaitSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// Resumes in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Sequence::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

}  // namespace engine
