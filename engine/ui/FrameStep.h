#pragma once
// One frame, as every host runs it (the window loop, the headless script, the browser's animation
// frame, the test fixture). The order is the lifecycle's (Scenes.h, rule 6):
//   input (taps run handlers, then keyboard focus keys) and scroll inertia, OnStart of newcomers, OnFrame, sequences
//   due, posted main-thread work, deferred destroys, the requested load, then the frame's settings save.
// While an overlay covers the app, the app's frames and game time stand still: only the overlay
// gets its input, and main-thread work waits for the app to come back. The run's clock
// (RunClock.h) moves on in every step, under an overlay too, before anything else.
// Drawing is the host's: it draws after the step when something changed.
namespace engine {
// `dt` is the real time since the last frame (the fixed frame time headless). Returns true while a
// scroll view still glides, so that a host that sleeps when idle knows to come back.
bool StepFrame(double dt);
}  // namespace engine
