/*
 * Holds the game clock in one shared state: BeginFrame advances it once per frame, and the getters
 * return the values it left until the next call.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {
struct State {
  float delta = 0, unscaled = 0, scale = 1;
  double gameTime = 0;
  long long frame = 0;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

float Time::Delta() { return S().delta; }
float Time::UnscaledDelta() { return S().unscaled; }
float Time::Scale() { return S().scale; }
void Time::SetScale(float scale) { S().scale = std::max(0.0f, scale); }
double Time::GameTime() { return S().gameTime; }
long long Time::Frame() { return S().frame; }
void Time::BeginFrame(double realDelta) {
  double d = std::clamp(realDelta, 0.0, kMaxDelta);
  S().unscaled = static_cast<float>(d);
  // A step of 0.5 s at scale 0.5 is clamped to 0.1 first, so game time gains 0.05.
  S().delta = static_cast<float>(d * static_cast<double>(S().scale));
  S().gameTime += static_cast<double>(S().delta);
  ++S().frame;
}
void Time::Reset() { S() = State{}; }
}  // namespace engine
