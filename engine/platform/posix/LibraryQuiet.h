#pragma once
// Holds back what libraries print straight to stderr while the host starts them: SDL's video
// probing (Wayland's "XDG_RUNTIME_DIR is invalid or not set") and the sound stack (ALSA, JACK)
// write there whatever the outcome, and a first run should show only the app's own words. The
// host's own messages say what failed; --verbose lets the libraries print as they like.
#include <cstdio>
#include <string>

namespace engine {
class LibraryQuiet {
 public:
  // With --verbose nothing is held back.
  static void ShowLibraryOutput(bool show);
  static bool ShowingLibraryOutput();

  LibraryQuiet();
  ~LibraryQuiet();
  LibraryQuiet(const LibraryQuiet&) = delete;
  LibraryQuiet& operator=(const LibraryQuiet&) = delete;
  // Gives stderr back and returns what was held back ("" when nothing, or when not holding).
  std::string End();

 private:
  int saved_ = -1;
  std::FILE* held_ = nullptr;
};
}  // namespace engine
