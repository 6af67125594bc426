/*
 * Gathers step times and picture counts in memory during a run and writes them as up to two text
 * files at the end. The constructor reads both file names from the environment once, and an empty
 * name turns its file off. StepTimed and Drawn add to the figures as the run goes on. Write asks
 * the screen for its counts once more, so it has to run while the screen and its pictures still
 * exist.
 */
#include "engine/platform/Measurements.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {
// Builds the variable's name from the app's: "my-app" with "_STATS" reads MY_APP_STATS. An unset
// variable and an empty one both give an empty string. The casts to unsigned char are needed
// because isalnum and toupper are undefined for negative values.
std::string FromEnvironment(const std::string& appName, const char* suffix) {
  std::string name;
  for (char c : appName)
    name += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::toupper(static_cast<unsigned char>(c)))
                                                        : '_';
  name += suffix;
  const char* v = std::getenv(name.c_str());
  return v ? v : "";
}
}  // namespace

Measurements::Measurements(const std::string& appName, std::vector<std::pair<std::string, std::string>> counters)
    : frameTimesFile_(FromEnvironment(appName, "_FRAME_TIMES")), statsFile_(FromEnvironment(appName, "_STATS")) {
  for (auto& [label, folder] : counters) counters_.push_back(Counter{std::move(label), std::move(folder)});
}

void Measurements::StepTimed(std::uint32_t micros, bool drew, const std::string& scene, long long workInDraw) {
  // Keeps a scene's name once per run of steps, not per step: steps in A, A, B, A give (0, A), (2,
  // B), (3, A). This must come before the push_back, while records_.size() is still the index of
  // the new step.
  if (sceneStarts_.empty() || sceneStarts_.back().second != scene) sceneStarts_.emplace_back(records_.size(), scene);
  records_.push_back({micros, drew, workInDraw});
}

void Measurements::Drawn(const Screen& screen) {
  ++drawn_;
  // The count above is kept in every run, for FramesDrawn. The peaks are sampled once per drawn
  // frame, and only when they will be written.
  if (statsFile_.empty()) return;
  peakPictures_ = std::max(peakPictures_, screen.DecodedPictures(""));
  for (auto& c : counters_) c.peak = std::max(c.peak, screen.DecodedPictures(c.folder));
}

// Replaces an earlier file of the same name. A file that cannot be opened is skipped, and the
// other is still written.
void Measurements::Write(const Screen& screen) const {
  if (!frameTimesFile_.empty()) {
    if (std::FILE* f = std::fopen(frameTimesFile_.c_str(), "w")) {
      std::fprintf(f, "# frame\tmicroseconds\tdrawn\tscene\tdecoded_in_draw\n");
      std::size_t sceneAt = 0;
      std::string scene;
      for (std::size_t i = 0; i < records_.size(); ++i) {
        // Walks the scene starts alongside the records: with starts (0, A), (2, B), step 1 still
        // prints A and step 2 moves on to B.
        while (sceneAt < sceneStarts_.size() && sceneStarts_[sceneAt].first <= i)
          scene = sceneStarts_[sceneAt++].second;
        std::fprintf(f, "%zu\t%u\t%d\t%s\t%lld\n", i, records_[i].micros, records_[i].drew ? 1 : 0, scene.c_str(),
                     records_[i].workInDraw);
      }
      std::fclose(f);
    }
  }
  if (!statsFile_.empty()) {
    if (std::FILE* f = std::fopen(statsFile_.c_str(), "w")) {
      std::fprintf(f, "steps %lld\nframes_drawn %lld\ndecoded_pictures_peak %zu\n", steps_, drawn_, peakPictures_);
      for (const auto& c : counters_) std::fprintf(f, "decoded_%s_pictures_peak %zu\n", c.label.c_str(), c.peak);
      std::fprintf(f, "decoded_pictures_at_exit %zu\n", screen.DecodedPictures(""));
      for (const auto& c : counters_)
        std::fprintf(f, "decoded_%s_pictures_at_exit %zu\n", c.label.c_str(), screen.DecodedPictures(c.folder));
      for (double ms : pressToShown_) std::fprintf(f, "press_to_shown_ms %.1f\n", ms);
      std::fclose(f);
    }
  }
}
}  // namespace engine
