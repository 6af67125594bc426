#pragma once
// The program around the engine: command line, assets, settings, the window or headless loop, and
// the automation script. The app hands in what only it knows.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {
struct AppInfo {
  std::string name;         // folder name for settings, e.g. "tarot"
  std::string title;        // window title
  std::string version;
  std::function<void()> registerTypes;
  // Extra checks for --check (content files...); append one line per fault.
  std::function<void(const std::filesystem::path& assets, std::vector<std::string>& faults)> check;
  // Extra checks at every start: a fault that makes the app unusable, with a clear message.
  std::function<bool(const std::filesystem::path& assets, std::string* problem)> startupCheck;
  // Runs once before the first scene (services set up here).
  std::function<void(const std::filesystem::path& assets, const std::filesystem::path& configDir)> onStart;
  std::function<void()> onQuit;
  // A short script for the demo that runs when there is no display.
  std::string demoScript;
};

int RunHost(int argc, char** argv, const AppInfo& app);
}  // namespace engine
