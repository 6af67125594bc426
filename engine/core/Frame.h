#pragma once
// One frame of the engine, in the order of the lifecycle in Scenes.h. The platform supplies the
// input step (taps) and the drawing step.
#include <functional>

namespace engine {
struct FrameSteps {
  std::function<void()> input;
  std::function<void()> draw;
};
void RunFrame(double realDelta, const FrameSteps& steps);
}  // namespace engine
