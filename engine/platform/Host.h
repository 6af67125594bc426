#pragma once
// The program around the engine: command line, assets, settings, the window or headless loop, and
// the automation script. The app describes itself in AppInfo; nothing of it is written in the
// engine, so another app on this engine changes no engine file.
#include "engine/core/Options.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Graphics.h"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
struct AppInfo {
  std::string name;               // names the settings folder, the installed assets (share/<name>) and messages
  std::string title;              // window title
  std::string windowIcon;         // a PNG inside the assets for the window manager, or empty
  std::string version;            // --version
  Rgba background{0, 0, 0, 255};  // behind the scene, and the letterbox bars
  FontFiles fonts;                // checked at start and by --check
  // Options of the layers above the host (a service's, say), kept in Options when given.
  std::vector<OptionSpec> options;
  std::function<void()> registerTypes;
  // Extra checks for --check (content files...); append one line per fault.
  std::function<void(const std::filesystem::path& assets, std::vector<std::string>& faults)> check;
  // Extra checks at every start: a fault that makes the app unusable, with a clear message.
  std::function<bool(const std::filesystem::path& assets, std::string* problem)> startupCheck;
  // Runs once before the first scene (services set up here).
  std::function<void(const std::filesystem::path& assets, const std::filesystem::path& configDir)> onStart;
  // Runs once the first frame is on screen (Session::AfterFirstFrame): what the first screens do
  // not need, so the app shows sooner.
  std::function<void()> onFirstFrame;
  std::function<void()> onQuit;
  // A short script for the demo that runs when there is no display ("$OUT/" names its folder), and
  // the options it runs with unless the command line gives them.
  std::string demoScript;
  std::vector<std::pair<std::string, std::string>> demoOptions;
  // Benchmark counters (see Measurements.h): decoded pictures whose asset path
  // starts with the folder, reported as decoded_<label>_pictures_peak and _at_exit.
  std::vector<std::pair<std::string, std::string>> pictureCounters;  // label, folder
};

int RunHost(int argc, char** argv, const AppInfo& app);
}  // namespace engine
