#include "support/EngineTest.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Device.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/MainThread.h"
#include "engine/core/Options.h"
#include "engine/core/RunClock.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Drawing.h"
#include "engine/ui/FrameStep.h"
#include "engine/ui/Input.h"
#include "engine/ui/Overlay.h"

#include <cstdlib>

namespace testing_support {
using namespace engine;

std::string AssetsDir() {
  const char* a = std::getenv("TAROT_ASSETS");
  return a ? a : "";
}

void EngineTest::SetUp() {
  Scenes::Reset();
  Overlays::CloseAll();
  MainThread::Clear();
  Input::Reset();
  Input::Install();
  Time::Reset();
  RunClock::Reset();
  Options::Clear();
  Device::OverrideLanguage("");
  Device::OverrideRegion("");
  Listener::SetVolume(1);
  Log::ClearSinks();
  capture_ = std::make_shared<CaptureSink>();
  Log::AddSink(capture_);
  Diagnostics::SetHandler([this](std::string_view m) { diagnostics_.emplace_back(m); });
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
  Settings::Close();
  Audio::SetDevice(nullptr);
  Graphics::SetCurrent(nullptr);
  Diagnostics::SetHandler(nullptr);
  Log::ClearSinks();
}

void EngineTest::Frames(int n, double dt) {
  for (int i = 0; i < n; ++i) StepFrame(dt);
}

void EngineTest::AddScene(const std::string& name, std::function<void(Scene&)> build) {
  scenes_.emplace_back(name, std::move(build));
  Scenes::SetCatalogue(scenes_);
}

void EngineTest::AddSceneJson(const std::string& name, const std::string& json) {
  std::string assets = AssetsDir();
  AddScene(name, [json, name, assets](Scene& s) { SceneLoader::Build(s, json, name + ".json", assets); });
}

void EngineTest::Load(const std::string& name) { ASSERT_TRUE(Scenes::LoadImmediately(name)) << name; }
}  // namespace testing_support
