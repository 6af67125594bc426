#include "engine/platform/Session.h"

#include "engine/core/Changes.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/ui/FrameStep.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Graphics.h"
#include "engine/ui/Input.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Preparation.h"

#include <chrono>
#include <limits>

namespace engine {
Session::Session(Screen& screen, Rgba background, Measurements& measurements)
    : screen_(screen), background_(background), measurements_(measurements) {}

Session::~Session() { measurements_.Write(screen_); }

bool Session::Step(double dt, bool draw) {
  const bool timed = measurements_.TimingSteps();
  const auto start = timed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
  // Scroll inertia stands still with the app under an overlay, and goes on after it.
  const bool covered = Overlays::AppCovered();
  const bool gliding = StepFrame(dt);
  if (!covered) gliding_ = gliding;
  const bool drew = draw && Draw(false);
  if (Preparation::Pending())
    if (Graphics* g = Graphics::Current()) Preparation::Step(*g);
  measurements_.Stepped();
  if (timed) {
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    measurements_.StepTimed(static_cast<std::uint32_t>(us), drew, Scenes::Active() ? Scenes::Active()->Name() : std::string());
  }
  return drew;
}

bool Session::Draw(bool force) {
  const std::uint64_t c = Changes::Count();
  if (!force && c == drawnAt_) return false;
  if (!force && Scenes::LastLoadFrame() == Time::Frame()) return false;
  drawnAt_ = c;
  screen_.Draw(background_);
  measurements_.Drawn(screen_);
  return true;
}

bool Session::WantsFrame() const {
  // While an overlay covers the app its queued work waits, so only input can need a frame.
  return Input::HasQueued() || Focus::HasQueued() || Preparation::Pending() ||
         (!Overlays::AppCovered() && (Scenes::NeedsFrames() || MainThread::HasPending() || gliding_));
}

double Session::SleepSeconds() const {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  if (Input::HasQueued() || Focus::HasQueued() || Preparation::Pending()) return 0;
  if (Overlays::AppCovered()) return kNever;
  if (MainThread::HasPending() || gliding_) return 0;
  const double due = Scenes::SecondsUntilDue();
  if (due == 0) return 0;
  return Time::Scale() > 0 ? due / static_cast<double>(Time::Scale()) : kNever;
}

bool Session::Stale() const { return Changes::Count() != drawnAt_; }
}  // namespace engine
