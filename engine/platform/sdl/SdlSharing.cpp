/*
 * Renders a picture into a PNG without a window, and passes text to SDL's clipboard. SavePicture
 * works in two passes, each with its own short-lived Frame: the first only measures the height,
 * the second is made at that height, drawn and written out.
 */
#include "engine/platform/sdl/SdlSharing.h"

#include "engine/platform/posix/UserFolders.h"
#include "engine/platform/sdl/PngShot.h"
#include "engine/platform/sdl/SdlGraphics.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {
namespace {
struct Frame {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<SdlGraphics> graphics;
  Frame(int w, int h, const std::filesystem::path& assets, const FontFiles& fonts) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer) {
      graphics = std::make_unique<SdlGraphics>(renderer, assets, fonts);
      // One pixel a canvas unit from the top left, whatever the frame's proportions.
      graphics->FixFit(CanvasFit{});
    }
  }
  // The graphics' textures need a live renderer, and the renderer draws into the surface, hence
  // this order.
  ~Frame() {
    graphics.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
};
}  // namespace

bool SdlSharing::SavePicture(int width, const std::function<float(Graphics&)>& measure,
                             const std::function<void(Graphics&)>& draw, const std::filesystem::path& file,
                             std::string* problem) {
  int height = 1;
  {
    // Measuring needs a working Graphics but no room to draw, so one row is enough. The block
    // frees the probe before the full frame is allocated.
    Frame probe(width, 1, assets_, fonts_);
    if (!probe.graphics) {
      if (problem) *problem = SDL_GetError();
      return false;
    }
    // Rounded up so a fractional last row is not cut: 1200.3 gives 1201. Zero gives 1, as a
    // surface needs a row, and 20000 gives kMaxHeight.
    height = std::clamp(static_cast<int>(std::ceil(measure(*probe.graphics))), 1, kMaxHeight);
  }
  Frame frame(width, height, assets_, fonts_);
  if (!frame.graphics) {
    if (problem) *problem = SDL_GetError();
    return false;
  }
  frame.graphics->BeginFrame();
  draw(*frame.graphics);
  frame.graphics->EndFrame();
  std::string why;
  // WritePng needs a string to fill, while the caller's problem may be null.
  if (!WritePng(file.c_str(), frame.surface, why)) {
    if (problem) *problem = why;
    return false;
  }
  return true;
}

std::optional<std::filesystem::path> SdlSharing::PicturesFolder() { return XdgPicturesFolder(); }

bool SdlSharing::CopyText(const std::string& text) {
  // Headless runs start SDL without video, and there this returns false before touching the
  // clipboard.
  return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0;
}
}  // namespace engine
