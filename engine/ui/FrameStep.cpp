#include "engine/ui/FrameStep.h"

#include "engine/core/MainThread.h"
#include "engine/core/RunClock.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Input.h"
#include "engine/ui/Overlay.h"

namespace engine {
bool StepFrame(double dt) {
  RunClock::Advance(dt);
  if (Overlays::AppCovered()) {
    Input::Deliver(0);
    Focus::Deliver();
    return false;
  }
  Time::BeginFrame(dt);
  Input::Deliver(static_cast<float>(dt));
  Focus::Deliver();
  const bool gliding = Input::Animate(static_cast<float>(dt));
  Scenes::RunStartsAndFrames();
  Scenes::ResumeSequences();
  MainThread::Drain();
  Scenes::EndFrame();
  // A changed setting is written at the end of the frame in which it changed: one save at most.
  Settings::Flush();
  return gliding;
}
}  // namespace engine
