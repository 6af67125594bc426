#include "engine/core/Frame.h"

#include "engine/core/MainThread.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"

namespace engine {
void RunFrame(double realDelta, const FrameSteps& steps) {
  Time::BeginFrame(realDelta);
  if (steps.input) steps.input();
  Scenes::RunStartsAndFrames();
  Scenes::ResumeSequences();
  MainThread::Drain();
  Scenes::EndFrame();
  // A changed setting is written at the end of the frame in which it changed: one save at most.
  Settings::Flush();
  if (steps.draw) steps.draw();
}
}  // namespace engine
