#include "engine/platform/sdl/SdlGraphics.h"

#include "engine/core/Diagnostics.h"

#include <SDL_image.h>

#include <cmath>

namespace engine {
namespace {
const char* FontFile(const std::string& face) {
  if (face == "serif") return "fonts/EBGaramond12-Regular.otf";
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
  for (const char* face : {"serif", "sans"}) {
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
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  UpdateOutputSize();
}

SdlGraphics::~SdlGraphics() {
  for (auto& [k, t] : textures_) {
    if (t.texture) SDL_DestroyTexture(t.texture);
    if (t.scaled) SDL_DestroyTexture(t.scaled);
  }
  CloseFonts();
}

void SdlGraphics::CloseFonts() {
  for (auto& [k, f] : fonts_)
    if (f) TTF_CloseFont(f);
  fonts_.clear();
  widths_.clear();
  lastFace_.clear();
  lastPx_ = -1;
  lastFont_ = nullptr;
}

void SdlGraphics::UpdateOutputSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  outW_ = w;
  outH_ = h;
  CanvasFit f = CanvasFit::For(w, h);
  if (f.scale != fit_.scale || f.offsetX != fit_.offsetX || f.offsetY != fit_.offsetY) {
    bool rescaled = f.scale != fit_.scale;
    fit_ = f;
    if (rescaled) {
      ++generation_;
      CloseFonts();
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
    Tex& t = it->second;
    if (t.scaled && frame_ - t.scaledUsed > 2) {
      SDL_DestroyTexture(t.scaled);
      t.scaled = nullptr;
    }
    const bool shownResampled = t.scaled || !t.rowColors.empty();
    if (t.texture &&
        (frame_ - t.lastUsed > 2 || (shownResampled && !t.Alternating() && frame_ - t.drawnDirect > 2))) {
      SDL_DestroyTexture(t.texture);
      t.texture = nullptr;
    }
    if (!t.rowColors.empty() && frame_ - t.scaledUsed > 2) {
      t.rowColors.clear();
      t.rowColors.shrink_to_fit();
    }
    if (!t.texture && !t.scaled && t.rowColors.empty()) {
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

std::size_t SdlGraphics::DecodedPicturesUnder(std::string_view folder) const {
  std::size_t n = 0;
  for (const auto& [path, tex] : textures_)
    if (std::string_view(path).substr(0, folder.size()) == folder) ++n;
  return n;
}

SDL_FRect SdlGraphics::ToPixels(const RectF& r) const {
  Vec2 p = fit_.ToPixels({r.x, r.y});
  return SDL_FRect{p.x, p.y, r.w * fit_.scale, r.h * fit_.scale};
}

void SdlGraphics::Clear(Rgba c) {
  SDL_FRect all = ToPixels({0, 0, CanvasFit::kWidth, CanvasFit::kHeight});
  // An opaque canvas that fills the output (no bars) is one clear, not a clear and a fill.
  if (c.a == 255 && static_cast<int>(all.x) == 0 && static_cast<int>(all.y) == 0 && static_cast<int>(all.w) == outW_ &&
      static_cast<int>(all.h) == outH_) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    return;
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  FillRect({0, 0, CanvasFit::kWidth, CanvasFit::kHeight}, c);
}

namespace {
// True when each row of a 32-bit surface is a single colour.
bool UniformRows(const SDL_Surface* s) {
  if (s->format->BytesPerPixel != 4) return false;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 1; x < s->w; ++x)
      if (row[x] != row[0]) return false;
  }
  return true;
}

// True when no pixel of the surface lets anything behind it show through.
bool Opaque(const SDL_Surface* s) {
  const SDL_PixelFormat* f = s->format;
  if (!f->Amask) return !SDL_HasColorKey(const_cast<SDL_Surface*>(s)) && !f->palette;
  if (f->BytesPerPixel != 4) return false;
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if ((row[x] & f->Amask) != f->Amask) return false;
  }
  return true;
}
}  // namespace

bool SdlGraphics::Decode(const std::string& path, Tex& tex) {
  auto file = assets_ / path;
  SDL_Surface* s = IMG_Load(file.c_str());
  if (!s) {
    Diagnostics::Report("cannot load picture " + file.string() + ": " + IMG_GetError());
    failed_[path] = true;
    return false;
  }
  tex.w = s->w;
  tex.h = s->h;
  tex.rowColors.clear();
  tex.resamplable = false;
  SDL_Texture* t = nullptr;
  if (software_) {
    // In the output's own pixel format, so SDL blits it with its same-format paths instead of
    // converting every pixel on every draw; streaming, so its pixels can be read back for a
    // resampled copy. Converted straight into the texture: no third copy of the picture.
    t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, s->w, s->h);
    void* pixels = nullptr;
    int pitch = 0;
    if (t && SDL_LockTexture(t, nullptr, &pixels, &pitch) == 0) {
      SDL_Surface* into = SDL_CreateRGBSurfaceWithFormatFrom(pixels, s->w, s->h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
      if (into) {
        if (SDL_ISPIXELFORMAT_INDEXED(s->format->format) || SDL_HasColorKey(s)) {
          // A palette (and a transparent key) converts as SDL_ConvertSurface would: a plain blit
          // onto the cleared texture.
          SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
          tex.resamplable = SDL_BlitSurface(s, nullptr, into, nullptr) == 0;
        } else if (s->format->format == SDL_PIXELFORMAT_ABGR8888) {
          // What PNG's RGBA decodes to: only red and blue trade places. A plain loop the compiler
          // vectorises, several times faster than SDL_ConvertPixels' general path.
          const int w = s->w, h = s->h, fromPitch = s->pitch;
          const Uint8* const source = static_cast<const Uint8*>(s->pixels);
          for (int y = 0; y < h; ++y) {
            const Uint32* __restrict from = reinterpret_cast<const Uint32*>(source + y * fromPitch);
            Uint32* __restrict to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
            for (int x = 0; x < w; ++x) {
              const Uint32 v = from[x];
              to[x] = (v & 0xFF00FF00u) | ((v & 0xFFu) << 16) | ((v >> 16) & 0xFFu);
            }
          }
          tex.resamplable = true;
        } else {
          tex.resamplable = SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch,
                                              SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
        }
        if (tex.resamplable) {
          tex.opaque = Opaque(into);
          tex.uniformRows = tex.opaque && UniformRows(into);
        }
        SDL_FreeSurface(into);
      }
      SDL_UnlockTexture(t);
    }
    if (t && !tex.resamplable) {
      SDL_DestroyTexture(t);
      t = nullptr;
    }
  }
  if (!t) {
    tex.opaque = Opaque(s);
    tex.uniformRows = false;
    t = SDL_CreateTextureFromSurface(renderer_, s);
  }
  SDL_FreeSurface(s);
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  tex.texture = t;
  return t != nullptr;
}

// The same bilinear resampling SDL's software renderer applies when it scales a copy, done once.
SDL_Texture* SdlGraphics::Resampled(SDL_Texture* source, int w, int h, int toW, int toH) {
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, toW, toH);
  if (!t) return nullptr;
  void* from = nullptr;
  void* to = nullptr;
  int fromPitch = 0, toPitch = 0;
  bool ok = false;
  if (SDL_LockTexture(source, nullptr, &from, &fromPitch) == 0) {
    if (SDL_LockTexture(t, nullptr, &to, &toPitch) == 0) {
      SDL_Surface* a = SDL_CreateRGBSurfaceWithFormatFrom(from, w, h, 32, fromPitch, SDL_PIXELFORMAT_ARGB8888);
      SDL_Surface* b = SDL_CreateRGBSurfaceWithFormatFrom(to, toW, toH, 32, toPitch, SDL_PIXELFORMAT_ARGB8888);
      ok = a && b && SDL_SoftStretchLinear(a, nullptr, b, nullptr) == 0;
      SDL_FreeSurface(a);
      SDL_FreeSurface(b);
      SDL_UnlockTexture(t);
    }
    SDL_UnlockTexture(source);
  }
  if (!ok) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  return t;
}

// Bilinear resampling mixes only equal colours across a uniform row, so the scaled picture's rows
// are the picture resampled to the new height alone: a few kilobytes, where a resampled copy of a
// full-screen background would take 8 MB. Needs the picture itself once per height.
bool SdlGraphics::DrawRows(Tex& t, const SDL_FRect& d, int pw, int ph) {
  if (static_cast<int>(t.rowColors.size()) != ph) {
    if (!t.texture) return false;
    t.rowColors.clear();
    void* from = nullptr;
    int fromPitch = 0;
    if (SDL_LockTexture(t.texture, nullptr, &from, &fromPitch) != 0) return false;
    SDL_Surface* a = SDL_CreateRGBSurfaceWithFormatFrom(from, t.w, t.h, 32, fromPitch, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* b = SDL_CreateRGBSurfaceWithFormat(0, t.w, ph, 32, SDL_PIXELFORMAT_ARGB8888);
    if (a && b && SDL_SoftStretchLinear(a, nullptr, b, nullptr) == 0) {
      t.rowColors.resize(static_cast<std::size_t>(ph));
      for (int y = 0; y < ph; ++y)
        t.rowColors[static_cast<std::size_t>(y)] = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
    }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    SDL_UnlockTexture(t.texture);
    if (static_cast<int>(t.rowColors.size()) != ph) return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const int x = static_cast<int>(d.x), y0 = static_cast<int>(d.y);
  for (int y = 0; y < ph;) {
    const Uint32 c = t.rowColors[static_cast<std::size_t>(y)];
    int end = y + 1;
    while (end < ph && t.rowColors[static_cast<std::size_t>(end)] == c) ++end;
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c),
                           static_cast<Uint8>(c >> 24));
    SDL_Rect r{x, y0 + y, pw, end - y};
    SDL_RenderFillRect(renderer_, &r);
    y = end;
  }
  return true;
}

void SdlGraphics::DrawPicture(const PictureAsset& picture, const RectF& dst, Rgba tint) {
  auto it = textures_.find(picture.path);
  if (it == textures_.end()) {
    if (failed_.count(picture.path)) {
      FillRect(dst, Rgba{40, 30, 70, tint.a});
      return;
    }
    Tex t;
    if (!Decode(picture.path, t)) {
      if (failed_.count(picture.path)) FillRect(dst, Rgba{40, 30, 70, tint.a});
      return;
    }
    t.lastUsed = frame_;
    it = textures_.emplace(picture.path, t).first;
  }
  Tex& t = it->second;
  SDL_FRect d = ToPixels(dst);
  // SDL's software renderer works in whole pixels, truncating the size; the resampled copy has
  // exactly that size, so SDL blits it as it is.
  const int pw = static_cast<int>(d.w), ph = static_cast<int>(d.h);
  const bool atOwnSize = pw == t.w && ph == t.h;
  const bool resample = software_ && !atOwnSize && pw > 0 && ph > 0 &&
                        static_cast<long long>(pw) * ph <= static_cast<long long>(std::max(1, outW_)) * std::max(1, outH_);
  if (resample && t.uniformRows && tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255) {
    if (static_cast<int>(t.rowColors.size()) != ph && !t.texture && !Decode(picture.path, t)) return;
    if (t.texture) t.lastUsed = frame_;
    t.scaledUsed = frame_;
    if (DrawRows(t, d, pw, ph)) return;
  }
  SDL_Texture* texture = nullptr;
  if (resample && t.scaled && t.scaledW == pw && t.scaledH == ph) {
    texture = t.scaled;
    t.scaledUsed = frame_;
  } else {
    // Only a resampled copy was kept; this size needs the picture itself again.
    if (!t.texture && !Decode(picture.path, t)) return;
    t.lastUsed = frame_;
    texture = t.texture;
    if (resample && t.resamplable) {
      if (t.scaled) SDL_DestroyTexture(t.scaled);
      t.scaled = Resampled(t.texture, t.w, t.h, pw, ph);
      t.resampledBefore = t.resampledAt;
      t.resampledAt = frame_;
      t.scaledW = pw;
      t.scaledH = ph;
      t.scaledUsed = frame_;
      if (t.scaled) {
        texture = t.scaled;
        // Not shown at its own size lately: let it go now rather than at the end of the frame, so a
        // frame that brings in many pictures holds one of them at full size at a time.
        if (!t.Alternating() && frame_ - t.drawnDirect > 2) {
          SDL_DestroyTexture(t.texture);
          t.texture = nullptr;
        }
      }
    }
  }
  if (texture == t.texture) t.drawnDirect = frame_;
  if (tint.a == 0) return;  // blending at zero alpha leaves every pixel as it was
  if (texture == t.scaled) {
    d.w = static_cast<float>(pw);
    d.h = static_cast<float>(ph);
  }
  // An opaque picture at full alpha covers what is behind it: a copy gives the pixels blending would.
  SDL_SetTextureBlendMode(texture, t.opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_RenderCopyF(renderer_, texture, nullptr, &d);
}

void SdlGraphics::FillRect(const RectF& rect, Rgba c) {
  if (c.a == 0) return;  // as above: nothing would change
  // An opaque fill is a plain fill; blending it gives the same pixels, one at a time.
  SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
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
  if (px == lastPx_ && key.face == lastFace_) return lastFont_;
  auto k = std::make_pair(key.face, px);
  auto it = fonts_.find(k);
  if (it == fonts_.end()) {
    auto file = assets_ / FontFile(key.face);
    TTF_Font* f = TTF_OpenFont(file.c_str(), px);
    if (!f) Diagnostics::Report("cannot open font " + file.string() + ": " + TTF_GetError());
    it = fonts_.emplace(std::move(k), f).first;
  }
  lastFace_ = key.face;
  lastPx_ = px;
  lastFont_ = it->second;
  return it->second;
}

float SdlGraphics::Measure(const FontKey& font, std::string_view text) {
  TTF_Font* f = FontFor(font);
  if (!f || text.empty()) return 0;
  Widths& widths = widths_[f];
  auto it = widths.find(text);
  if (it == widths.end()) {
    if (widths.size() >= 16384) widths.clear();  // a bound for endless distinct texts
    int w = 0, h = 0;
    std::string s(text);
    TTF_SizeUTF8(f, s.c_str(), &w, &h);
    it = widths.emplace(std::move(s), w).first;
  }
  return static_cast<float>(it->second) / fit_.scale;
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
