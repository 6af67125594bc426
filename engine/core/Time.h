#pragma once
// Game time. Each frame the platform feeds the real elapsed time; a stall (a debugger, a suspended
// window) is clamped to kMaxDelta so nothing jumps. The scaled delta follows the time scale.
namespace engine {
class Time {
 public:
  static constexpr double kMaxDelta = 0.1;
  static float Delta();          // scaled seconds of this frame
  static float UnscaledDelta();  // real seconds of this frame, clamped
  static float Scale();
  static void SetScale(float scale);  // negative values count as 0
  static double GameTime();           // sum of scaled deltas since start
  static long long Frame();           // index of the current frame, 0 before the first
  // Platform: begins a new frame with the real elapsed time.
  static void BeginFrame(double realDelta);
  static void Reset();
};
}  // namespace engine
