/*
 * Puts the engine's shared static state into a known condition around a test, and gives the test
 * ways to load scenes, step frames and read the log. SetUp installs the fixture's own audio
 * device, graphics and log sinks, and TearDown takes them out again. A test registers scenes
 * first, then loads one by name and steps frames. Warnings are read from a sink of their own,
 * apart from the other log entries.
 */
#include "support/EngineTest.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Device.h"
#include "engine/core/InterfaceLanguage.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/OnDemandFiles.h"
#include "engine/core/Options.h"
#include "engine/core/RunClock.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Drawing.h"
#include "engine/ui/FrameStep.h"
#include "engine/ui/Input.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Preparation.h"

#include <algorithm>
#include <cstdlib>

namespace testing_support {
using namespace engine;

std::string AssetsDir() {
  // getenv gives null when the variable is unset, and a std::string must not be built from null.
  const char* a = std::getenv("TAROT_ASSETS");
  return a ? a : "";
}

void EngineTest::SetUp() {
  Canvas::Reset();
  Scenes::Reset();
  Overlays::CloseAll();
  MainThread::Clear();
  Input::Reset();
  Preparation::Reset();
  OnDemandFiles::Reset();
  Input::Install();
  Time::Reset();
  RunClock::Reset();
  Options::Clear();
  Device::OverrideLanguage("");
  Device::OverrideRegion("");
  InterfaceLanguage::Watch(nullptr);
  InterfaceLanguage::Set("");
  Listener::SetVolume(1);
  Log::ClearSinks();
  capture_ = std::make_shared<CaptureSink>();
  warnings_ = std::make_shared<WarningSink>();
  Log::AddSink(warnings_);
  // An index into the warning sink's messages, so it goes back to zero along with the new, empty
  // sink.
  warningsForgotten_ = 0;
  Log::AddSink(capture_);
  Audio::SetDevice(&audio_);
  Graphics::SetCurrent(&graphics_);
  RegisterUiTypes();
  Settings::Open(files_, "/mem/settings.json");
}

std::vector<std::string> EngineTest::LoggedErrors() const {
  std::vector<std::string> out;
  for (const auto& e : capture_->Entries())
    if (e.level == LogLevel::Error) out.push_back(e.message);
  return out;
}

void EngineTest::TearDown() {
  Scenes::Reset();
  Overlays::CloseAll();
  MainThread::Clear();
  Input::Reset();
  Preparation::Reset();
  OnDemandFiles::Reset();
  Settings::Close();
  // The device and graphics are members of this fixture, so the engine must not keep pointers to
  // them once it is destroyed.
  Audio::SetDevice(nullptr);
  Graphics::SetCurrent(nullptr);
  Canvas::Reset();
  Log::ClearSinks();
}

void EngineTest::Frames(int n, double dt) {
  for (int i = 0; i < n; ++i) StepFrame(dt);
}

std::vector<LogEntry> EngineTest::LogEntries() const {
  std::vector<LogEntry> out;
  for (auto& e : capture_->Entries())
    if (e.level != LogLevel::Warning) out.push_back(e);
  return out;
}

std::vector<std::string> EngineTest::Warnings() const { return warnings_->Since(warningsForgotten_); }

void WarningSink::Write(const LogEntry& entry) {
  if (entry.level != LogLevel::Warning) return;
  std::lock_guard lock(mutex_);
  messages_.push_back(entry.message);
}

// Copies the messages under the lock, so the caller can read them while other threads log. The
// start is clamped: with three messages, 1 gives the last two and 5 gives none.
std::vector<std::string> WarningSink::Since(std::size_t first) const {
  std::lock_guard lock(mutex_);
  return {messages_.begin() + static_cast<std::ptrdiff_t>(std::min(first, messages_.size())), messages_.end()};
}

std::size_t WarningSink::Count() const {
  std::lock_guard lock(mutex_);
  return messages_.size();
}

void EngineTest::AddScene(const std::string& name, std::function<void(Scene&)> build) {
  scenes_.emplace_back(name, std::move(build));
  // The whole list is handed over again, so scenes added earlier stay in the catalogue.
  Scenes::SetCatalogue(scenes_);
}

void EngineTest::AddSceneJson(const std::string& name, const std::string& json) {
  std::string assets = AssetsDir();
  // Captured by value, because the builder is stored and may run after these arguments are gone.
  AddScene(name, [json, name, assets](Scene& s) { SceneLoader::Build(s, json, name + ".json", assets); });
}

void EngineTest::Load(const std::string& name) {
  // A failed ASSERT leaves only this function; the calling test carries on unless it checks for
  // the failure. The latest warning, if there is one, is added to the message.
  ASSERT_TRUE(Scenes::LoadImmediately(name)) << name << (Warnings().empty() ? "" : ": " + Warnings().back());
}
}  // namespace testing_support
