#pragma once
// What every host loop shares around the frame step (engine/ui/FrameStep.h): when a frame is
// worth running, drawing only when something visible changed, and the measurements. A loop that
// blocks (the window), a script (headless) and a browser's animation frame all step through here.
#include "engine/platform/Measurements.h"
#include "engine/platform/Screen.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Session {
 public:
  Session(Screen& screen, Rgba background, Measurements& measurements);
  ~Session();  // writes the measurements
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // One frame step, then a drawing when `draw` and something changed, then one piece of getting
  // the next screen ready (Preparation.h), after the drawing so that it never delays a frame that
  // shows something. True when it drew.
  bool Step(double dt, bool draw);
  // Draws when something changed since the last drawing (always when `force`), but not a frame
  // that ended in a scene load: the new screen has not started yet. True when it drew.
  bool Draw(bool force);
  // The next frame could change something by itself: queued input, a screen being got ready, and
  // unless an overlay covers the app, a component whose per-frame step needs frames, a running
  // sequence, posted work, a gliding scroll.
  bool WantsFrame() const;
  // Real seconds a loop may sleep before the next frame unless an event comes: 0 when a frame is
  // wanted now, the time until the earliest timed wait of a sequence is due when only waits run (a
  // screen that only waits sleeps until then), infinity when nothing is due.
  double SleepSeconds() const;
  // Something visible changed since the last drawing.
  bool Stale() const;
  // Work that can wait until the first frame is on screen (opening a sound device, a store): it
  // runs at the start of the step after the first drawing, so in a window or a browser that frame
  // has been presented (headless without drawing: after the first step); a frame is wanted until
  // it has run.
  void AfterFirstFrame(std::function<void()> work);
  Screen& Output() { return screen_; }
  Measurements& Measures() { return measurements_; }

 private:
  Screen& screen_;
  const Rgba background_;
  Measurements& measurements_;
  std::uint64_t drawnAt_ = 0;
  bool gliding_ = false;
  bool stepped_ = false;
  bool shown_ = false;  // a frame has been drawn
  std::vector<std::function<void()>> later_;
};
}  // namespace engine
