#include "engine/platform/Session.h"

#include "engine/core/Changes.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/ui/Focus.h"
#include "engine/ui/FrameStep.h"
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

void Session::AfterFirstFrame(std::function<void()> work) {
  if (work) later_.push_back(std::move(work));
}

bool Session::Step(double dt, bool draw) {
  const bool timed = measurements_.TimingSteps();
  const auto start = timed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
  const bool first = !stepped_;
  // A drawing host waits for a frame actually drawn (the step that loads the first scene draws
  // none); one that draws only on request (headless) for its first step.
  if (!later_.empty() && (shown_ || (!draw && !first))) {
    auto work = std::move(later_);
    later_.clear();
    for (auto& w : work) w();
  }
  stepped_ = true;
  // Scroll inertia stands still with the app under an overlay, and goes on after it.
  const bool covered = Overlays::AppCovered();
  const bool gliding = StepFrame(dt);
  if (!covered) gliding_ = gliding;
  const long long workBefore = timed ? screen_.WorkInDraw() : 0;
  const bool drew = draw && Draw(false);
  const long long workInDraw = timed ? screen_.WorkInDraw() - workBefore : 0;
  // Not in the first step: a browser shows the first frame only once the step has returned.
  if (!first && Preparation::Pending())
    if (Graphics* g = Graphics::Current()) Preparation::Step(*g);
  measurements_.Stepped();
  if (timed) {
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    measurements_.StepTimed(static_cast<std::uint32_t>(us), drew,
                            Scenes::Active() ? Scenes::Active()->Name() : std::string(), workInDraw);
  }
  return drew;
}

bool Session::Draw(bool force) {
  const std::uint64_t c = Changes::Count();
  if (!force && c == drawnAt_) return false;
  if (!force && Scenes::LastLoadFrame() == Time::Frame()) return false;
  drawnAt_ = c;
  shown_ = true;
  screen_.Draw(background_);
  measurements_.Drawn(screen_);
  return true;
}

bool Session::WantsFrame() const {
  // While an overlay covers the app its queued work waits, so only input can need a frame.
  return !later_.empty() || Input::HasQueued() || Focus::HasQueued() || Preparation::Pending() ||
         (!Overlays::AppCovered() && (Scenes::NeedsFrames() || MainThread::HasPending() || gliding_));
}

double Session::SleepSeconds() const {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  if (!later_.empty() || Input::HasQueued() || Focus::HasQueued() || Preparation::Pending()) return 0;
  if (Overlays::AppCovered()) return kNever;
  if (MainThread::HasPending() || gliding_) return 0;
  const double due = Scenes::SecondsUntilDue();
  if (due == 0) return 0;
  return Time::Scale() > 0 ? due / static_cast<double>(Time::Scale()) : kNever;
}

bool Session::Stale() const { return Changes::Count() != drawnAt_; }
}  // namespace engine
