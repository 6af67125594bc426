#pragma once
// The window's last size and place between runs, in a small file of the user's state
// ($XDG_STATE_HOME/<app>/window.json, FindStateDir): where the desktop put the window is no
// setting of the app's. Kept in memory while the window moves, written when it changed at the
// end of the run or when the app goes to the background. A file that does not parse reads as no
// place and is kept aside.
#include "engine/platform/WindowPlacement.h"

#include <filesystem>
#include <optional>

namespace engine {
class FileStore;

class WindowMemory {
 public:
  WindowMemory(FileStore& store, std::filesystem::path file) : store_(store), file_(std::move(file)) {}
  std::optional<WindowRect> Load();
  void Remember(const WindowRect& place) { place_ = place; }
  // Writes the remembered place when it differs from what the file holds.
  void Save();

 private:
  FileStore& store_;
  std::filesystem::path file_;
  std::optional<WindowRect> place_, saved_;
};
}  // namespace engine
