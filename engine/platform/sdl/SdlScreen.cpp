#include "engine/platform/sdl/SdlScreen.h"

#include "engine/platform/sdl/PngShot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Drawing.h"

#include "engine/platform/WindowMemory.h"
#include "engine/platform/WindowPlacement.h"

#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace engine {
std::unique_ptr<SdlScreen> SdlScreen::Offscreen(const std::optional<WindowSize>& size,
                                                const std::filesystem::path& assets, const FontFiles& fonts,
                                                std::string& problem) {
  std::unique_ptr<SdlScreen> s(new SdlScreen);
  const int w = size ? std::clamp(size->width, 90, 4000) : static_cast<int>(Canvas::kShortSide);
  const int h = size ? std::clamp(size->height, 90, 4000) : static_cast<int>(Canvas::kPortraitLong);
  // Black from the start without a pass over it: calloc takes a large block as zeroed pages from the
  // system and clears only a small one, where SDL would clear all 8 MB before the first frame does.
  s->pixels_.reset(std::calloc(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 4));
  if (s->pixels_)
    s->surface_ = SDL_CreateRGBSurfaceWithFormatFrom(s->pixels_.get(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (s->surface_) s->renderer_ = SDL_CreateSoftwareRenderer(s->surface_);
  if (!s->Start(assets, fonts, problem)) return nullptr;
  return s;
}

namespace {
std::vector<DisplayArea> Displays() {
  std::vector<DisplayArea> displays;
  const int n = SDL_GetNumVideoDisplays();
  for (int i = 0; i < n; ++i) {
    SDL_Rect b, u;
    if (SDL_GetDisplayBounds(i, &b) != 0) continue;
    if (SDL_GetDisplayUsableBounds(i, &u) != 0) u = b;
    displays.push_back({{b.x, b.y, b.w, b.h}, {u.x, u.y, u.w, u.h}});
  }
  return displays;
}

// The window manager's icon, from a PNG of the assets; a window without one is no failure.
void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (file.empty() || !png_image_begin_read_from_file(&image, file.c_str())) return;
  if (image.width > 512 || image.height > 512) {
    png_image_free(&image);
    return;
  }
  image.format = PNG_FORMAT_RGBA;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width), static_cast<int>(image.height),
                                                     32, SDL_PIXELFORMAT_RGBA32);
  if (icon && png_image_finish_read(&image, nullptr, icon->pixels, icon->pitch, nullptr))
    SDL_SetWindowIcon(window, icon);
  else
    png_image_free(&image);
  if (icon) SDL_FreeSurface(icon);
}
}  // namespace

std::unique_ptr<SdlScreen> SdlScreen::Window(const std::string& title, const std::optional<WindowSize>& size,
                                             WindowMemory* memory, const std::filesystem::path& assets,
                                             const std::string& icon, const FontFiles& fonts, std::string& problem) {
  std::optional<WindowRect> requested;
  if (size)
    requested = WindowRect{0, 0, std::clamp(size->width, WindowPlacement::kMinWidth, 4000),
                           std::clamp(size->height, WindowPlacement::kMinHeight, 4000)};
  const std::optional<WindowRect> saved = memory && !requested ? memory->Load() : std::nullopt;
  const std::vector<DisplayArea> displays = Displays();
  // SDL opens a window on the first display unless told otherwise: place it on that one.
  const WindowRect at = WindowPlacement::Place(displays, 0, requested, saved);
  std::unique_ptr<SdlScreen> s(new SdlScreen);
  // A size given for this run is not remembered.
  s->memory_ = requested ? nullptr : memory;
  auto open = [&](Uint32 density) {
    // Hidden until its hints are set, so the window manager knows the minimum size from the start.
    s->window_ =
        SDL_CreateWindow(title.c_str(), at.x, at.y, at.w, at.h, SDL_WINDOW_RESIZABLE | density | SDL_WINDOW_HIDDEN);
    if (!s->window_) return;
    SDL_SetWindowMinimumSize(s->window_, WindowPlacement::kMinWidth, WindowPlacement::kMinHeight);
    if (!icon.empty()) SetIcon(s->window_, assets / icon);
    SDL_ShowWindow(s->window_);
    // Once the window manager has framed the window, a default place is fitted again with the
    // frame, and a remembered one is asked for again: asked before the frame was known, the
    // window manager put the frame's corner there, so the window would creep at every start.
    if (!requested) {
      if (saved && at == *saved)
        s->wanted_ = at;
      else
        s->unframed_ = displays;
    }
    s->FitToFrame();
  };
  open(SDL_WINDOW_ALLOW_HIGHDPI);
  if (s->window_)
    s->renderer_ = SDL_CreateRenderer(s->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (s->window_ && !s->renderer_) {
    // Without a graphics device the software renderer draws the window's own frame, which is in
    // window points: in a window of more pixels than points (a browser's canvas at the device's
    // pixel ratio) it would fill only a corner. Such a window is opened again at one pixel a point.
    SDL_DestroyWindow(s->window_);
    open(0);
    if (s->window_) s->renderer_ = SDL_CreateRenderer(s->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!s->Start(assets, fonts, problem)) return nullptr;
  return s;
}

bool SdlScreen::Start(const std::filesystem::path& assets, const FontFiles& fonts, std::string& problem) {
  if (!renderer_) {
    problem = SDL_GetError();
    return false;
  }
  TellCanvas();
  graphics_ = std::make_unique<SdlGraphics>(renderer_, assets, fonts);
  Graphics::SetCurrent(graphics_.get());
  return true;
}

SdlScreen::~SdlScreen() {
  SavePlace();
  if (graphics_ && Graphics::Current() == graphics_.get()) Graphics::SetCurrent(nullptr);
  graphics_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (surface_) SDL_FreeSurface(surface_);
}

void SdlScreen::Draw(Rgba background) {
  graphics_->BeginFrame();
  DrawEverything(*graphics_, background);
  graphics_->EndFrame();
  if (window_) SDL_RenderPresent(renderer_);
}

bool SdlScreen::Shot(const std::string& file, std::string& problem) {
  // Offscreen, the surface already holds the drawn pixels; a window's have to be read back from
  // the renderer, at its output size in pixels rather than window points.
  if (surface_) return WritePng(file.c_str(), surface_, problem);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!frame) {
    problem = SDL_GetError();
    return false;
  }
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels, frame->pitch) == 0;
  if (!ok) problem = SDL_GetError();
  // A failed read skips the write, so its message stays in problem and no file is made from unread
  // pixels.
  ok = ok && WritePng(file.c_str(), frame, problem);
  SDL_FreeSurface(frame);
  return ok;
}

std::size_t SdlScreen::DecodedPictures(std::string_view folder) const {
  return folder.empty() ? graphics_->DecodedPictures() : graphics_->DecodedPicturesUnder(folder);
}

long long SdlScreen::WorkInDraw() const { return graphics_->WorkInDraw(); }

// Scales points to pixels, then lets the fit map pixels to the canvas. With a 400-point window on
// an 800-pixel output, x = 100 becomes pixel 200.
Vec2 SdlScreen::ToCanvas(int x, int y) const {
  int ww = 1, wh = 1, pw = 1, ph = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  Vec2 px{static_cast<float>(x) * static_cast<float>(pw) / static_cast<float>(ww),
          static_cast<float>(y) * static_cast<float>(ph) / static_cast<float>(wh)};
  return graphics_->Fit().ToCanvas(px);
}

Vec2 SdlScreen::ToCanvas(float fractionX, float fractionY) const {
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  return ToCanvas(static_cast<int>(fractionX * static_cast<float>(ww)),
                  static_cast<int>(fractionY * static_cast<float>(wh)));
}

void SdlScreen::TellCanvas() {
  int w = 1, h = 1;
  if (window_)
    SDL_GetWindowSize(window_, &w, &h);
  else if (surface_) {
    w = surface_->w;
    h = surface_->h;
  }
  Canvas::SetScreen(w, h);
}

void SdlScreen::OutputSizeChanged() {
  TellCanvas();
  graphics_->UpdateOutputSize();
}

void SdlScreen::RememberPlace() {
  if (!window_ || !memory_ ||
      (SDL_GetWindowFlags(window_) &
       (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)))
    return;
  WindowRect r;
  SDL_GetWindowPosition(window_, &r.x, &r.y);
  SDL_GetWindowSize(window_, &r.w, &r.h);
  memory_->Remember(r);
}

void SdlScreen::FitToFrame() {
  WindowFrame frame;
  if (!window_ || (!unframed_ && !wanted_) ||
      SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0 ||
      frame.top + frame.left + frame.bottom + frame.right == 0)
    return;
  const WindowRect wanted =
      unframed_ ? WindowPlacement::Place(*unframed_, 0, std::nullopt, std::nullopt, frame) : *wanted_;
  unframed_.reset();
  wanted_.reset();
  WindowRect now;
  SDL_GetWindowPosition(window_, &now.x, &now.y);
  SDL_GetWindowSize(window_, &now.w, &now.h);
  if (wanted == now) return;
  SDL_SetWindowSize(window_, wanted.w, wanted.h);
  SDL_SetWindowPosition(window_, wanted.x, wanted.y);
}

void SdlScreen::SavePlace() {
  if (memory_) memory_->Save();
}

void SdlScreen::ToggleFullscreen() {
  if (!window_) return;
  // The desktop flag contains the SDL_WINDOW_FULLSCREEN bit, so this is true in either fullscreen
  // mode.
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}
}  // namespace engine
