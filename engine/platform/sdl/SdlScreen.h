#pragma once
// The SDL screen: a resizable window with its renderer, or headless an offscreen frame on SDL's
// software renderer, so that both draw the same pixels. The canvas takes the screen's shape
// (engine/ui/Canvas.h): the window's size in points, or the offscreen frame's.
#include "engine/platform/CommandLine.h"
#include "engine/platform/Screen.h"
#include "engine/platform/WindowPlacement.h"
#include "engine/platform/sdl/SdlGraphics.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class WindowMemory;

class SdlScreen final : public Screen {
 public:
  // `size` in pixels (kept to 90..4000 each way); without it 1080 x 1920, a canvas unit a pixel.
  static std::unique_ptr<SdlScreen> Offscreen(const std::optional<WindowSize>& size,
                                              const std::filesystem::path& assets, const FontFiles& fonts,
                                              std::string& problem);
  // `size` in window points (kept to the minimum size..4000), for this run only; without it the window
  // takes its place by WindowPlacement's rule from what `memory` (may be null) kept. `icon` is a PNG
  // inside the assets (none when empty).
  static std::unique_ptr<SdlScreen> Window(const std::string& title, const std::optional<WindowSize>& size,
                                           WindowMemory* memory, const std::filesystem::path& assets,
                                           const std::string& icon, const FontFiles& fonts, std::string& problem);
  ~SdlScreen() override;
  SdlScreen(const SdlScreen&) = delete;
  SdlScreen& operator=(const SdlScreen&) = delete;

  void Draw(Rgba background) override;
  bool Shot(const std::string& file, std::string& problem) override;
  std::size_t DecodedPictures(std::string_view folder) const override;
  long long WorkInDraw() const override;

  // Window side: a point in window points to the canvas (the renderer may have more pixels).
  Vec2 ToCanvas(int x, int y) const;
  Vec2 ToCanvas(float fractionX, float fractionY) const;  // touch positions, 0..1 of the window
  void OutputSizeChanged();
  // Notes the window's size and place for the next start (not when fullscreen, maximised or sized
  // on the command line); SavePlace writes it (also when the screen goes).
  void RememberPlace();
  void SavePlace();
  // A window opened at the default place is fitted to the work area with its frame, and one
  // opened at its remembered place is put there again, once the window manager has framed it
  // (often only after it is shown: the loop asks again on its window's events). Once only: after
  // that the place is the user's.
  void FitToFrame();
  void ToggleFullscreen();

 private:
  SdlScreen() = default;
  bool Start(const std::filesystem::path& assets, const FontFiles& fonts, std::string& problem);
  void TellCanvas();  // the canvas takes this screen's shape

  SDL_Window* window_ = nullptr;
  WindowMemory* memory_ = nullptr;
  std::optional<std::vector<DisplayArea>> unframed_;  // the screens, while a default place awaits its frame
  std::optional<WindowRect> wanted_;                  // a remembered place, while it awaits its frame
  struct FreePixels {
    void operator()(void* p) const { std::free(p); }
  };
  std::unique_ptr<void, FreePixels> pixels_;  // headless: the surface's pixels, freed after it
  SDL_Surface* surface_ = nullptr;            // headless
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlGraphics> graphics_;
};
}  // namespace engine
