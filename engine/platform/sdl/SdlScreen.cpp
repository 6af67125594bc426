#include "engine/platform/sdl/SdlScreen.h"

#include "engine/platform/sdl/PngShot.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Drawing.h"

#include <algorithm>
#include <cstdio>

namespace engine {
std::unique_ptr<SdlScreen> SdlScreen::Offscreen(const std::filesystem::path& assets, const FontFiles& fonts,
                                                std::string& problem) {
  std::unique_ptr<SdlScreen> s(new SdlScreen);
  s->surface_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(CanvasFit::kWidth), static_cast<int>(CanvasFit::kHeight),
                                               32, SDL_PIXELFORMAT_ARGB8888);
  if (s->surface_) s->renderer_ = SDL_CreateSoftwareRenderer(s->surface_);
  if (!s->Start(assets, fonts, problem)) return nullptr;
  return s;
}

std::unique_ptr<SdlScreen> SdlScreen::Window(const std::string& title, const std::optional<std::string>& size,
                                             const std::filesystem::path& assets, const FontFiles& fonts,
                                             std::string& problem) {
  int w = 450, h = 800;
  if (size && std::sscanf(size->c_str(), "%dx%d", &w, &h) != 2) w = 450, h = 800;
  w = std::clamp(w, 90, 4000);
  h = std::clamp(h, 160, 4000);
  std::unique_ptr<SdlScreen> s(new SdlScreen);
  s->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (s->window_) {
    SDL_SetWindowMinimumSize(s->window_, 180, 320);
    s->renderer_ = SDL_CreateRenderer(s->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!s->renderer_) s->renderer_ = SDL_CreateRenderer(s->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!s->Start(assets, fonts, problem)) return nullptr;
  return s;
}

bool SdlScreen::Start(const std::filesystem::path& assets, const FontFiles& fonts, std::string& problem) {
  if (!renderer_) {
    problem = SDL_GetError();
    return false;
  }
  graphics_ = std::make_unique<SdlGraphics>(renderer_, assets, fonts);
  Graphics::SetCurrent(graphics_.get());
  return true;
}

SdlScreen::~SdlScreen() {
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
  ok = ok && WritePng(file.c_str(), frame, problem);
  SDL_FreeSurface(frame);
  return ok;
}

std::size_t SdlScreen::DecodedPictures(std::string_view folder) const {
  return folder.empty() ? graphics_->DecodedPictures() : graphics_->DecodedPicturesUnder(folder);
}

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
  return ToCanvas(static_cast<int>(fractionX * static_cast<float>(ww)), static_cast<int>(fractionY * static_cast<float>(wh)));
}

void SdlScreen::OutputSizeChanged() { graphics_->UpdateOutputSize(); }
}  // namespace engine
