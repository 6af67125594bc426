#pragma once
// Benchmark figures, written at the end of a run only when asked for through the environment
// (the variable names start with the app's name in capitals, e.g. NAME_STATS):
//   NAME_FRAME_TIMES=FILE  per frame step: microseconds, whether it drew, the scene
//   NAME_STATS=FILE        steps, frames drawn, decoded pictures (peak and at exit), also per
//                          counted folder of the app's description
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
  void StepTimed(std::uint32_t micros, bool drew, const std::string& scene);
  void Stepped() { ++steps_; }
  void Drawn(const Screen& screen);
  void Write(const Screen& screen) const;

private:
  struct StepRecord {
    std::uint32_t micros;
    bool drew;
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
};
}  // namespace engine
