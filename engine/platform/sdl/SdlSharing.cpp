/*
 * Draws a picture offscreen and writes it as a PNG, saves plain data to a new file, and passes
 * folder lookups, sharing and clipboard text to the platform. A picture goes through two
 * short-lived software frames: one to measure the content's height, one of that height to draw and
 * encode. Failures come back as an empty optional or false; the two saving calls also take an
 * optional place for the reason.
 */
#include "engine/platform/sdl/SdlSharing.h"

#include "engine/platform/Platform.h"
#include "engine/platform/posix/NewFile.h"
#include "engine/platform/sdl/PngShot.h"
#include "engine/platform/sdl/SdlGraphics.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine {
namespace {
// A failed step leaves the later members null, so callers need to test only `graphics`.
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
  ~Frame() {
    // Order matters: the graphics may hold textures of the renderer, and the renderer draws into
    // the surface.
    graphics.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
  Frame(const Frame&) = delete;
  Frame& operator=(const Frame&) = delete;
};
}  // namespace

std::optional<std::filesystem::path> SdlSharing::SavePicture(int width, const std::function<float(Graphics&)>& measure,
                                                             const std::function<void(Graphics&)>& draw,
                                                             const std::filesystem::path& folder,
                                                             const std::string& stem, std::string* problem) {
  int height = 1;
  {
    // Measuring needs a Graphics but no room to draw, so one row of pixels is enough; the scope
    // frees it before the full frame is allocated.
    Frame probe(width, 1, assets_, fonts_);
    if (!probe.graphics) {
      if (problem) *problem = SDL_GetError();
      return std::nullopt;
    }
    // Rounded up so a partial last row is kept: 812.3 gives 813, and 0 gives 1. Content taller
    // than kMaxHeight is cut off at the bottom.
    height = std::clamp(static_cast<int>(std::ceil(measure(*probe.graphics))), 1, kMaxHeight);
  }
  Frame frame(width, height, assets_, fonts_);
  if (!frame.graphics) {
    if (problem) *problem = SDL_GetError();
    return std::nullopt;
  }
  frame.graphics->BeginFrame();
  draw(*frame.graphics);
  frame.graphics->EndFrame();
  // The name is taken only now, once drawn, and created exclusively: nothing planted at it while
  // drawing is written through.
  auto file = CreateNewFile(folder, stem, "png", 0644, problem);
  if (!file) return std::nullopt;
  std::FILE* out = ::fdopen(file->fd, "wb");
  std::string why = "cannot open the picture";
  // fdopen takes over the descriptor only when it succeeds, so after a failure it is still ours to
  // close.
  if (!out) ::close(file->fd);
  if (!out || !WritePng(out, frame.surface, why)) {
    if (problem) *problem = why + " " + file->path.string();
    ::unlink(file->path.c_str());
    return std::nullopt;
  }
  return file->path;
}

std::optional<std::filesystem::path> SdlSharing::SaveFile(const std::filesystem::path& folder, const std::string& stem,
                                                          const std::string& ext, const std::string& data,
                                                          std::string* problem) {
  auto saved = WriteNewFile(folder, stem, ext, data, 0600, problem);
  // When the file is offered as a download, the local copy is removed, a failed removal being
  // ignored, and the caller gets the bare file name instead of a full path.
  if (!saved || !OfferAsDownload(*saved)) return saved;
  std::error_code ec;
  std::filesystem::remove(*saved, ec);
  return saved->filename();
}

std::optional<std::filesystem::path> SdlSharing::PicturesFolder() { return UserPicturesFolder(); }

std::optional<std::filesystem::path> SdlSharing::DocumentsFolder() { return UserDocumentsFolder(); }

bool SdlSharing::HandOn(const std::filesystem::path& picture, const std::string& text,
                        std::function<void(Outcome)> done) {
  return HandOnShared(picture, text, std::move(done));
}

bool SdlSharing::CopyText(const std::string& text) {
  // SDL's clipboard belongs to its video subsystem, so without that running this returns false.
  return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0;
}
}  // namespace engine
