#include "engine/platform/sdl/SdlGraphics.h"

#include "engine/core/Diagnostics.h"

#include <SDL_image.h>

#include <cmath>

namespace engine {
namespace {
const char* FontFile(const std::string& face) {
  if (face == "serif") return "fonts/EBGaramond12-Regular.otf";
  if (face == "serif-italic") return "fonts/EBGaramond12-Italic.otf";
  if (face == "sans-bold") return "fonts/DejaVuSans-Bold.ttf";
  return "fonts/DejaVuSans.ttf";
}

class SdlTextImage final : public TextImage {
public:
  explicit SdlTextImage(SDL_Texture* t) : texture(t) {}
  ~SdlTextImage() override {
    if (texture) SDL_DestroyTexture(texture);
  }
  SdlTextImage(const SdlTextImage&) = delete;
  SdlTextImage& operator=(const SdlTextImage&) = delete;
  SDL_Texture* texture;
};
}  // namespace

bool SdlGraphics::FontFilesPresent(const std::filesystem::path& assetsDir, std::string* missing) {
  for (const char* face : {"serif", "serif-italic", "sans", "sans-bold"}) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(assetsDir / FontFile(face), ec)) {
      if (missing) *missing = (assetsDir / FontFile(face)).string();
      return false;
    }
  }
  return true;
}

SdlGraphics::SdlGraphics(SDL_Renderer* renderer, std::filesystem::path assetsDir)
    : renderer_(renderer), assets_(std::move(assetsDir)) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  UpdateOutputSize();
}

SdlGraphics::~SdlGraphics() {
  for (auto& [k, t] : textures_) SDL_DestroyTexture(t.texture);
  for (auto& [k, f] : fonts_) TTF_CloseFont(f);
}

void SdlGraphics::UpdateOutputSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  CanvasFit f = CanvasFit::For(w, h);
  if (f.scale != fit_.scale || f.offsetX != fit_.offsetX || f.offsetY != fit_.offsetY) {
    bool rescaled = f.scale != fit_.scale;
    fit_ = f;
    if (rescaled) {
      ++generation_;
      for (auto& [k, font] : fonts_) TTF_CloseFont(font);
      fonts_.clear();
    }
  }
}

void SdlGraphics::BeginFrame() {
  ++frame_;
  clips_.clear();
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlGraphics::EndFrame() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (frame_ - it->second.lastUsed > 2) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

SDL_FRect SdlGraphics::ToPixels(const RectF& r) const {
  Vec2 p = fit_.ToPixels({r.x, r.y});
  return SDL_FRect{p.x, p.y, r.w * fit_.scale, r.h * fit_.scale};
}

void SdlGraphics::Clear(Rgba c) {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_FRect all = ToPixels({0, 0, CanvasFit::kWidth, CanvasFit::kHeight});
  SDL_RenderFillRectF(renderer_, &all);
}

void SdlGraphics::DrawPicture(const PictureAsset& picture, const RectF& dst, Rgba tint) {
  auto it = textures_.find(picture.path);
  if (it == textures_.end()) {
    if (failed_.count(picture.path)) {
      FillRect(dst, Rgba{40, 30, 70, tint.a});
      return;
    }
    auto file = assets_ / picture.path;
    SDL_Surface* s = IMG_Load(file.c_str());
    if (!s) {
      Diagnostics::Report("cannot load picture " + file.string() + ": " + IMG_GetError());
      failed_[picture.path] = true;
      FillRect(dst, Rgba{40, 30, 70, tint.a});
      return;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
    if (!t) return;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    it = textures_.emplace(picture.path, Tex{t, frame_}).first;
  }
  it->second.lastUsed = frame_;
  SDL_SetTextureColorMod(it->second.texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(it->second.texture, tint.a);
  SDL_FRect d = ToPixels(dst);
  SDL_RenderCopyF(renderer_, it->second.texture, nullptr, &d);
}

void SdlGraphics::FillRect(const RectF& rect, Rgba c) {
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_FRect d = ToPixels(rect);
  SDL_RenderFillRectF(renderer_, &d);
}

void SdlGraphics::ApplyClip() {
  if (clips_.empty()) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_FRect f = ToPixels(clips_.back());
  SDL_Rect r{static_cast<int>(std::floor(f.x)), static_cast<int>(std::floor(f.y)), static_cast<int>(std::ceil(f.w)),
             static_cast<int>(std::ceil(f.h))};
  SDL_RenderSetClipRect(renderer_, &r);
}
void SdlGraphics::PushClip(const RectF& rect) {
  clips_.push_back(clips_.empty() ? rect : rect.Intersect(clips_.back()));
  ApplyClip();
}
void SdlGraphics::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
  ApplyClip();
}
std::optional<RectF> SdlGraphics::Clip() const {
  if (clips_.empty()) return std::nullopt;
  return clips_.back();
}

TTF_Font* SdlGraphics::FontFor(const FontKey& key) {
  int px = std::max(1, static_cast<int>(std::lround(key.size * fit_.scale)));
  auto k = std::make_pair(key.face, px);
  if (auto it = fonts_.find(k); it != fonts_.end()) return it->second;
  auto file = assets_ / FontFile(key.face);
  TTF_Font* f = TTF_OpenFont(file.c_str(), px);
  if (!f) Diagnostics::Report("cannot open font " + file.string() + ": " + TTF_GetError());
  fonts_[k] = f;
  return f;
}

float SdlGraphics::Measure(const FontKey& font, std::string_view text) {
  TTF_Font* f = FontFor(font);
  if (!f || text.empty()) return 0;
  int w = 0, h = 0;
  std::string s(text);
  TTF_SizeUTF8(f, s.c_str(), &w, &h);
  return static_cast<float>(w) / fit_.scale;
}

float SdlGraphics::LineHeight(const FontKey& font) {
  TTF_Font* f = FontFor(font);
  if (!f) return font.size;
  return static_cast<float>(TTF_FontLineSkip(f)) / fit_.scale;
}

std::shared_ptr<TextImage> SdlGraphics::RenderText(const FontKey& font, std::string_view text, Rgba color) {
  TTF_Font* f = FontFor(font);
  if (!f || text.empty()) return nullptr;
  std::string s(text);
  SDL_Surface* surf = TTF_RenderUTF8_Blended(f, s.c_str(), SDL_Color{color.r, color.g, color.b, 255});
  if (!surf) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, surf);
  auto img = std::make_shared<SdlTextImage>(t);
  img->width = static_cast<float>(surf->w) / fit_.scale;
  img->height = static_cast<float>(surf->h) / fit_.scale;
  SDL_FreeSurface(surf);
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return img;
}

void SdlGraphics::DrawText(const TextImage& text, Vec2 topLeft, float alpha) {
  auto& t = static_cast<const SdlTextImage&>(text);
  if (!t.texture) return;
  SDL_SetTextureAlphaMod(t.texture, static_cast<Uint8>(std::clamp(alpha, 0.0f, 1.0f) * 255));
  SDL_FRect d = ToPixels({topLeft.x, topLeft.y, text.width, text.height});
  SDL_RenderCopyF(renderer_, t.texture, nullptr, &d);
}
}  // namespace engine
