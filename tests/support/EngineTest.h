#pragma once
// A clean engine for each test: no scenes, no overlays, no queued work, fresh time and settings in
// memory, a capturing log and recorded sound.
#include "engine/core/Log.h"
#include "engine/platform/headless/RecordingAudio.h"
#include "support/FakeGraphics.h"
#include "support/MemoryFileStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {
// Readable log entries in test failures.
inline void PrintTo(const LogEntry& e, std::ostream* os) { *os << FormatLogLine(e); }
}  // namespace engine

namespace testing_support {
// Keeps only the warnings' messages: checked after every event of long runs, where copying the
// whole log each time would make them quadratic.
class WarningSink final : public engine::LogSink {
 public:
  void Write(const engine::LogEntry& entry) override;
  std::vector<std::string> Since(std::size_t first) const;
  std::size_t Count() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> messages_;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Runs n frames of dt seconds through the real frame loop (input, hooks, sequences, queue, end).
  void Frames(int n, double dt = 1.0 / 60.0);
  // Registers a scene built by `build` under `name` (besides any others given before).
  void AddScene(const std::string& name, std::function<void(engine::Scene&)> build);
  // Registers a scene from JSON text.
  void AddSceneJson(const std::string& name, const std::string& json);
  void Load(const std::string& name);  // immediately
  // The one log, apart: the entries at info and error level, and the warnings that the engine and
  // the services report themselves (their messages only).
  std::vector<engine::LogEntry> LogEntries() const;
  std::vector<std::string> Warnings() const;  // since the last ForgetWarnings
  void ForgetWarnings() { warningsForgotten_ = warnings_->Count(); }
  // The messages of the log's error entries: files, assets and saves report there.
  std::vector<std::string> LoggedErrors() const;

  std::shared_ptr<engine::CaptureSink> capture_;
  std::shared_ptr<WarningSink> warnings_;
  std::size_t warningsForgotten_ = 0;
  engine::RecordingAudio audio_;
  FakeGraphics graphics_;
  MemoryFileStore files_;
  std::vector<std::pair<std::string, std::function<void(engine::Scene&)>>> scenes_;
};
// The generated assets folder of the build (TAROT_ASSETS), for tests that load real scene files.
std::string AssetsDir();
}  // namespace testing_support
