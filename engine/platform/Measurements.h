#pragma once
// Benchmark figures, written at the end of a run only when asked for through the environment
// (the variable names start with the app's name in capitals, e.g. NAME_STATS):
//   NAME_FRAME_TIMES=FILE  per frame step: microseconds, whether it drew, the scene, the pictures
//                          decoded or resampled inside its drawing
//   NAME_STATS=FILE        steps, frames drawn, decoded pictures (peak and at exit), also per
//                          counted folder of the app's description; in the window, the time from
//                          each press to the shown frame that answers it
#include "engine/platform/Screen.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Measurements {
 public:
  Measurements(const std::string& appName, std::vector<std::pair<std::string, std::string>> counters);
  bool TimingSteps() const { return !frameTimesFile_.empty(); }
  void StepTimed(std::uint32_t micros, bool drew, const std::string& scene, long long workInDraw = 0);
  void Stepped() { ++steps_; }
  void Drawn(const Screen& screen);
  long long FramesDrawn() const { return drawn_; }
  // A press (its input event) was answered by a frame now shown, `ms` after the event.
  void PressShown(double ms) { pressToShown_.push_back(ms); }
  void Write(const Screen& screen) const;

 private:
  struct StepRecord {
    std::uint32_t micros;
    bool drew;
    long long workInDraw;  // pictures decoded or resampled inside this step's drawing
  };
  struct Counter {
    std::string label, folder;
    std::size_t peak = 0;
  };
  std::string frameTimesFile_, statsFile_;
  std::vector<StepRecord> records_;
  std::vector<std::pair<std::size_t, std::string>> sceneStarts_;  // first step of each scene run
  std::vector<Counter> counters_;
  long long steps_ = 0, drawn_ = 0;
  std::size_t peakPictures_ = 0;
  std::vector<double> pressToShown_;
};
}  // namespace engine
