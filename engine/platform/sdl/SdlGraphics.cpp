#include "engine/platform/sdl/SdlGraphics.h"

#include "engine/core/Log.h"
#include "engine/core/OnDemandFiles.h"
#include "engine/platform/sdl/PictureBudget.h"
#include "engine/ui/PngFile.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {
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

std::filesystem::path SdlGraphics::FontFile(const std::string& face) const {
  for (const auto& [name, file] : fontFiles_)
    if (name == face) return assets_ / file;
  return fontFiles_.empty() ? std::filesystem::path() : assets_ / fontFiles_.front().second;
}

SdlGraphics::SdlGraphics(SDL_Renderer* renderer, std::filesystem::path assetsDir, FontFiles fonts,
                         std::size_t pictureBudget)
    : renderer_(renderer), budget_(pictureBudget), assets_(std::move(assetsDir)), fontFiles_(std::move(fonts)) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  UpdateOutputSize();
}

SdlGraphics::~SdlGraphics() {
  for (auto& [k, t] : textures_) Free(t);
  if (band_.texture) SDL_DestroyTexture(band_.texture);
  CloseFonts();
}

void SdlGraphics::Free(Tex& t) {
  if (t.texture) SDL_DestroyTexture(t.texture);
  if (t.scaled) SDL_DestroyTexture(t.scaled);
  if (t.other) SDL_DestroyTexture(t.other);
  t.texture = t.scaled = t.other = nullptr;
  t.scaledPieces.clear();
  t.otherPieces.clear();
  t.rowColors.clear();
  t.rowColors.shrink_to_fit();
}

namespace {
std::size_t TextureBytes(SDL_Texture* t) {
  int w = 0, h = 0;
  if (!t || SDL_QueryTexture(t, nullptr, nullptr, &w, &h) != 0) return 0;
  return static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
}
}  // namespace

std::size_t SdlGraphics::Tex::Bytes() const {
  std::size_t b = rowColors.size() * sizeof(Uint32);
  if (texture) b += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  return b + TextureBytes(scaled) + TextureBytes(other);
}

long long SdlGraphics::Tex::Rank(long long frame) const {
  if (preparedAhead >= 0 && frame - preparedAhead <= kAheadFrames) return frame;
  return LastDrawn();
}

std::size_t SdlGraphics::DecodedBytes() const {
  std::size_t b = 0;
  for (const auto& [path, t] : textures_) b += t.Bytes();
  return b;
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

void SdlGraphics::FixFit(CanvasFit fit) {
  fixedFit_ = true;
  if (fit.scale != fit_.scale) {
    ++generation_;
    CloseFonts();
  }
  fit_ = fit;
}

void SdlGraphics::UpdateOutputSize() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  outW_ = w;
  outH_ = h;
  if (fixedFit_) return;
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
  std::vector<CachedPicture> kept;
  for (auto it = textures_.begin(); it != textures_.end();) {
    Tex& t = it->second;
    if (t.scaled && t.texture && frame_ - t.scaledUsed > 2) {
      SDL_DestroyTexture(t.scaled);
      t.scaled = nullptr;
      t.scaledPieces.clear();
    }
    if (t.other && frame_ - t.otherUsed > 2) {
      SDL_DestroyTexture(t.other);
      t.other = nullptr;
      t.otherPieces.clear();
    }
    // Shown only through a resampled copy lately: the picture itself is only needed for another size.
    const bool shownResampled = t.scaled || t.other || !t.rowColors.empty();
    if (t.texture && shownResampled && !t.Alternating() && frame_ - t.drawnDirect > 2 && frame_ - t.lastUsed > 2) {
      SDL_DestroyTexture(t.texture);
      t.texture = nullptr;
    }
    if (!t.texture && !t.scaled && !t.other && t.rowColors.empty()) {
      it = textures_.erase(it);
      continue;
    }
    kept.push_back({it->first, t.Bytes(), t.Rank(frame_)});
    ++it;
  }
  KeepWithinBudget(std::move(kept), frame_);
}

void SdlGraphics::KeepWithinBudget(std::vector<CachedPicture> pictures, long long protectedFrame) {
  for (std::string_view path : PicturesToFree(std::move(pictures), budget_, protectedFrame)) {
    auto it = textures_.find(std::string(path));
    Free(it->second);
    textures_.erase(it);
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
  const Vec2 size = Canvas::Size();
  SDL_FRect all = ToPixels({0, 0, size.x, size.y});
  // An opaque canvas that fills the output (no bars) is one clear, not a clear and a fill.
  if (c.a == 255 && static_cast<int>(all.x) == 0 && static_cast<int>(all.y) == 0 && static_cast<int>(all.w) == outW_ &&
      static_cast<int>(all.h) == outH_) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    return;
  }
  // The bars around a letterboxed canvas take the background colour, so they read as part of it.
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
  if (c.a != 255) FillRect({0, 0, size.x, size.y}, c);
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

namespace {
// Pictures are decoded by libpng straight into ARGB8888 rows (the output's format); SDL_image would
// first decode into a surface of its own and the texture would then be a converted copy of it.
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
constexpr png_uint_32 kPngArgb8888 = PNG_FORMAT_ARGB;
#else
constexpr png_uint_32 kPngArgb8888 = PNG_FORMAT_BGRA;
#endif

// Where SDL_image made a colour key: a palette whose transparency table has exactly one fully
// transparent entry and no partly transparent one, or a grey or RGB picture with a transparent
// colour. Its key pixels then came out as 0 (transparent black), where libpng gives them the key's
// colour at zero alpha; bilinear resampling mixes that colour into the edges, so it is kept at 0.
bool KeyedTransparency(const std::string& png) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(png[i]); };
  if (png.size() < 33) return false;
  const unsigned colorType = byte(25);
  for (std::size_t at = 8; at + 8 <= png.size();) {
    const std::size_t length = (std::size_t{byte(at)} << 24) | (std::size_t{byte(at + 1)} << 16) |
                               (std::size_t{byte(at + 2)} << 8) | byte(at + 3);
    const std::string_view type(png.data() + at + 4, 4);
    if (type == "IDAT" || at + 12 + length > png.size()) return false;  // tRNS comes before the data
    if (type == "tRNS") {
      if (colorType != 3) return true;
      long key = -1;
      for (std::size_t i = 0; i < length; ++i) {
        const unsigned a = byte(at + 8 + i);
        if (a == 0 && key < 0)
          key = static_cast<long>(i);
        else if (a != 255)
          return false;
      }
      return key >= 0;
    }
    at += 12 + length;
  }
  return false;
}

}  // namespace

bool SdlGraphics::Decode(const std::string& path, Tex& tex) {
  const auto file = assets_ / path;
  auto fail = [&](const std::string& why) {
    Log::Error("cannot load picture " + file.string() + ": " + why + "; it is drawn as a placeholder");
    failed_[path] = true;
    return false;
  };
  // The size of the file and of the picture are checked before either is read or allocated.
  std::string why;
  auto read = ReadPictureFile(file, &why);
  if (!read) return fail(why);
  const std::string& png = *read;
  if (!ReadPngHeader(png, &why)) return fail(why);
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.flags = PNG_IMAGE_FLAG_16BIT_sRGB;  // as SDL_image: 16-bit channels are not taken as linear
  if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) return fail(image.message);
  if (image.width == 0 || image.height == 0 || image.width > kMaxPictureSide || image.height > kMaxPictureSide) {
    png_image_free(&image);
    return fail("unsupported size");
  }
  // A palette picture (the cards, the emblem) is read as its indices and expanded here through its
  // colour map: libpng's own expansion to 32 bits costs about twice the instructions.
  const bool palette = (image.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
  image.format = palette ? (kPngArgb8888 | PNG_FORMAT_FLAG_COLORMAP) : kPngArgb8888;
  const int w = static_cast<int>(image.width), h = static_cast<int>(image.height);
  const bool keyed = KeyedTransparency(png);
  // On the software renderer the rows are the texture's own (streaming, so they can be read back
  // for a resampled copy); otherwise a surface the renderer uploads.
  SDL_Texture* t = nullptr;
  SDL_Surface* surface = nullptr;
  void* pixels = nullptr;
  int pitch = 0;
  if (software_) {
    t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (t && SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) pixels = nullptr;
  } else if ((surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888))) {
    pixels = surface->pixels;
    pitch = surface->pitch;
  }
  bool ok = false;
  bool mapOpaque = false;  // every colour of the map opaque: so is the picture, without a look at its pixels
  if (pixels && palette) {
    std::vector<png_byte> indices(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    std::array<Uint32, 256> map{};
    ok = image.colormap_entries <= map.size() &&
         png_image_finish_read(&image, nullptr, indices.data(), w, map.data()) != 0;
    mapOpaque = ok;
    for (std::size_t i = 0; ok && i < image.colormap_entries; ++i) {
      if (keyed && (map[i] >> 24) == 0) map[i] = 0;
      mapOpaque = mapOpaque && (map[i] >> 24) == 255;
    }
    for (int y = 0; ok && y < h; ++y) {
      const png_byte* from = indices.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
      for (int x = 0; x < w; ++x) row[x] = map[from[x]];
    }
  } else if (pixels) {
    ok = png_image_finish_read(&image, nullptr, pixels, pitch, nullptr) != 0;
  }
  const std::string problem = pixels ? (image.message[0] ? image.message : "cannot decode") : SDL_GetError();
  png_image_free(&image);
  if (ok) {
    if (keyed && !palette) {
      for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + y * pitch);
        for (int x = 0; x < w; ++x)
          if ((row[x] >> 24) == 0) row[x] = 0;
      }
    }
    SDL_Surface* view =
        surface ? surface : SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    tex.opaque = view && (mapOpaque || Opaque(view));
    tex.uniformRows = software_ && tex.opaque && UniformRows(view);
    if (view != surface) SDL_FreeSurface(view);
  }
  if (t && pixels) SDL_UnlockTexture(t);
  if (ok && surface) {
    t = SDL_CreateTextureFromSurface(renderer_, surface);
    ok = t != nullptr;
  }
  if (surface) SDL_FreeSurface(surface);
  if (!ok) {
    if (t) SDL_DestroyTexture(t);
    return fail(problem);
  }
  tex.w = w;
  tex.h = h;
  tex.rowColors.clear();
  tex.resamplable = software_;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  tex.texture = t;
  ++work_;
  return true;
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
  ++work_;
  return t;
}

// A picture stretched to another height only, its middle rows each one colour inside a frame (over
// half its area), kept as pieces: the frame's edges as they are and one short block per colour of
// the middle rows. Made a few columns at a time (the columns resample alone when the width stays),
// so the whole copy never exists. Null when the picture is not like that.
SDL_Texture* SdlGraphics::Framed(SDL_Texture* picture, int w, int h, int toH, Pieces& pieces) {
  pieces.clear();
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(picture, nullptr, &pixels, &pitch) != 0) return nullptr;
  SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
  SDL_Texture* t = view ? FramedFrom(view, toH, pieces) : nullptr;
  SDL_FreeSurface(view);
  SDL_UnlockTexture(picture);
  return t;
}

SDL_Texture* SdlGraphics::FramedFrom(SDL_Surface* source, int toH, Pieces& pieces) {
  pieces.clear();
  const int w = source->w, h = source->h;
  const auto at = [](const SDL_Surface* s, int x, int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
  };
  // The frame: how far from its sides each middle row of the picture differs from its centre.
  const int c = w / 2, most = w / 8;
  int mx = -1;
  SDL_Surface* framed = SDL_CreateRGBSurfaceWithFormat(0, 1, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!framed) return nullptr;
  for (int y = 0; y < h; ++y) {
    int l = c, r = c;
    while (l > 0 && at(source, l - 1, y) == at(source, c, y)) --l;
    while (r < w - 1 && at(source, r + 1, y) == at(source, c, y)) ++r;
    const int m = std::max(l, w - 1 - r);
    if (m <= most) mx = std::max(mx, m);
    reinterpret_cast<Uint32*>(static_cast<Uint8*>(framed->pixels) + y * framed->pitch)[0] = m <= most ? ~0u : 0u;
  }
  constexpr int kColumns = 64;
  // Columns [x0, x1) stretched to the new height: the same pixels as those columns of a whole copy.
  const auto columns = [&](SDL_Surface* from, int x0, int x1) {
    SDL_Rect rect{x0, 0, x1 - x0, from->h};
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, x1 - x0, toH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s && SDL_SoftStretchLinear(from, &rect, s, nullptr) != 0) {
      SDL_FreeSurface(s);
      s = nullptr;
    }
    return s;
  };
  // A stretched row is one colour inside the frame when every row it mixes is: each row's mark
  // stretched alongside stays whole only where no unmarked row has a part in it.
  SDL_Surface* marks = mx < 0 ? nullptr : columns(framed, 0, 1);
  SDL_FreeSurface(framed);
  SDL_Surface* centre = marks ? columns(source, c, c + 1) : nullptr;
  std::vector<Uint32> middle(static_cast<std::size_t>(toH));
  std::vector<char> uniform(static_cast<std::size_t>(toH), 0);
  for (int y = 0; centre && y < toH; ++y) {
    middle[static_cast<std::size_t>(y)] = at(centre, 0, y);
    uniform[static_cast<std::size_t>(y)] = at(marks, 0, y) == ~0u;
  }
  SDL_FreeSurface(marks);
  if (!centre) return nullptr;
  SDL_FreeSurface(centre);
  int y0 = 0, y1 = 0;
  for (int y = 0; y < toH;) {
    int end = y;
    while (end < toH && uniform[static_cast<std::size_t>(end)]) ++end;
    if (end - y > y1 - y0) y0 = y, y1 = end;
    y = std::max(end, y + 1);
  }
  const int iw = w - 2 * mx, ih = y1 - y0;
  if (iw <= 0 || 2LL * iw * ih < static_cast<long long>(w) * toH) return nullptr;

  // Runs of equal middle rows, and per colour the longest run (its block's height).
  struct Run {
    int y, n;
  };
  std::vector<Run> runs;
  for (int y = y0; y < y1;) {
    int end = y + 1;
    while (end < y1 && middle[static_cast<std::size_t>(end)] == middle[static_cast<std::size_t>(y)]) ++end;
    runs.push_back({y, end - y});
    y = end;
  }
  std::unordered_map<Uint32, int> longest;
  for (const Run& run : runs) {
    int& n = longest[middle[static_cast<std::size_t>(run.y)]];
    n = std::max(n, run.n);
  }
  // Blocks up to 8 rows (fewer copies a frame), as long as all of them stay small beside the middle.
  const int block = std::clamp(ih / (8 * static_cast<int>(longest.size())), 1, 8);

  // What is kept, with where each part goes; packed in shelves as wide as the picture.
  struct Part {
    SDL_Rect from;  // in the stretched picture
    std::vector<SDL_Rect> to;
    SDL_Point at{};
    Uint32 colour = 0;
    bool fill = false;
  };
  std::vector<Part> parts;
  const auto keep = [&](SDL_Rect r) { parts.push_back({r, {r}}); };
  if (y0 > 0) keep({0, 0, w, y0});
  if (y1 < toH) keep({0, y1, w, toH - y1});
  constexpr int kStrip = 64;
  for (int y = y0; y < y1 && mx > 0; y += kStrip) {
    keep({0, y, mx, std::min(kStrip, y1 - y)});
    keep({w - mx, y, mx, std::min(kStrip, y1 - y)});
  }
  std::unordered_map<Uint32, std::size_t> blockOf;
  for (const Run& run : runs) {
    const Uint32 colour = middle[static_cast<std::size_t>(run.y)];
    auto [it, added] = blockOf.try_emplace(colour, parts.size());
    if (added) parts.push_back({{mx, run.y, iw, std::min(block, longest[colour])}, {}, {}, colour, true});
    Part& part = parts[it->second];
    for (int y = run.y; y < run.y + run.n; y += part.from.h)
      part.to.push_back({mx, y, iw, std::min(part.from.h, run.y + run.n - y)});
  }
  int x = 0, top = 0, shelf = 0;
  for (Part& part : parts) {
    if (x + part.from.w > w) x = 0, top += shelf, shelf = 0;
    part.at = {x, top};
    x += part.from.w;
    shelf = std::max(shelf, part.from.h);
  }
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, top + shelf);
  void* to = nullptr;
  int toPitch = 0;
  if (!t || SDL_LockTexture(t, nullptr, &to, &toPitch) != 0) {
    if (t) SDL_DestroyTexture(t);
    return nullptr;
  }
  const auto into = [&](int px, int py) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(to) + py * toPitch) + px;
  };
  bool ok = true;
  for (int x0 = 0; x0 < w && ok; x0 += kColumns) {
    const int x1 = std::min(x0 + kColumns, w);
    SDL_Surface* s = columns(source, x0, x1);
    ok = s != nullptr;
    for (const Part& part : parts) {
      const int from = std::max(x0, part.from.x), until = std::min(x1, part.from.x + part.from.w);
      for (int y = 0; ok && !part.fill && from < until && y < part.from.h; ++y)
        for (int px = from; px < until; ++px)
          *into(part.at.x + px - part.from.x, part.at.y + y) = at(s, px - x0, part.from.y + y);
    }
    SDL_FreeSurface(s);
  }
  for (const Part& part : parts) {
    for (int y = 0; part.fill && y < part.from.h; ++y)
      std::fill_n(into(part.at.x, part.at.y + y), part.from.w, part.colour);
    for (const SDL_Rect& r : part.to) pieces.push_back({{part.at.x, part.at.y, r.w, r.h}, r});
  }
  SDL_UnlockTexture(t);
  if (!ok) {
    SDL_DestroyTexture(t);
    pieces.clear();
    return nullptr;
  }
  ++work_;
  return t;
}

// Bilinear resampling mixes only equal colours across a uniform row, so the scaled picture's rows
// are the picture resampled to the new height alone: a few kilobytes, where a resampled copy of a
// full-screen background would take 8 MB. Needs the picture itself once per height.
bool SdlGraphics::RowColours(Tex& t, int ph) {
  if (static_cast<int>(t.rowColors.size()) == ph) return true;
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
      t.rowColors[static_cast<std::size_t>(y)] =
          *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
    ++work_;
  }
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
  SDL_UnlockTexture(t.texture);
  return static_cast<int>(t.rowColors.size()) == ph;
}

void SdlGraphics::DrawRows(const Tex& t, const SDL_FRect& d, int pw) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  const int x = static_cast<int>(d.x), y0 = static_cast<int>(d.y);
  const int ph = static_cast<int>(t.rowColors.size());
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
}

SdlGraphics::Tex* SdlGraphics::Entry(const std::string& path) {
  auto it = textures_.find(path);
  if (it != textures_.end()) return &it->second;
  if (failed_.count(path)) return nullptr;
  // A file still on its way is drawn as nothing, not as a failure: it shows once it arrives.
  if (!OnDemandFiles::Ready(path)) return nullptr;
  Tex t;
  if (!Decode(path, t)) return nullptr;
  t.lastUsed = frame_;
  return &textures_.emplace(path, t).first->second;
}

// Makes the picture ready to be drawn at a pixel size: the texture to copy (at that size or to be
// scaled by SDL), or the row colours of a vertical gradient (`rows`). Null when it cannot be drawn.
SDL_Texture* SdlGraphics::Ready(const std::string& path, Tex& t, int pw, int ph, bool plain, bool& rows, bool turned) {
  rows = false;
  const bool atOwnSize = pw == t.w && ph == t.h;
  const bool resample =
      software_ && !atOwnSize && pw > 0 && ph > 0 &&
      static_cast<long long>(pw) * ph <= static_cast<long long>(std::max(1, outW_)) * std::max(1, outH_);
  if (resample && t.uniformRows && plain) {
    if (static_cast<int>(t.rowColors.size()) != ph && !t.texture && !Decode(path, t)) return nullptr;
    if (t.texture) t.lastUsed = frame_;
    t.scaledUsed = frame_;
    if (RowColours(t, ph)) {
      rows = true;
      return nullptr;
    }
  }
  if (resample && t.other && t.otherW == pw && t.otherH == ph) {
    std::swap(t.scaled, t.other);
    std::swap(t.scaledW, t.otherW);
    std::swap(t.scaledH, t.otherH);
    std::swap(t.scaledUsed, t.otherUsed);
    std::swap(t.scaledPieces, t.otherPieces);
  }
  // A framed copy is drawn unturned only.
  if (resample && t.scaled && t.scaledW == pw && t.scaledH == ph && !(turned && !t.scaledPieces.empty())) {
    t.scaledUsed = frame_;
    return t.scaled;
  }
  // Only a resampled copy was kept; this size needs the picture itself again.
  if (!t.texture && !Decode(path, t)) return nullptr;
  t.lastUsed = frame_;
  if (resample && t.resamplable) {
    // A copy of another size drawn just now stays beside the new one: one picture at two sizes in the
    // same frames (a face large over its own slot) would otherwise be resampled twice a frame.
    if (t.scaled && frame_ - t.scaledUsed <= 2) {
      if (t.other) SDL_DestroyTexture(t.other);
      t.other = t.scaled;
      t.otherW = t.scaledW;
      t.otherH = t.scaledH;
      t.otherUsed = t.scaledUsed;
      t.otherPieces = std::move(t.scaledPieces);
    } else if (t.scaled) {
      SDL_DestroyTexture(t.scaled);
    }
    t.scaled = nullptr;
    t.scaledPieces.clear();
    // Stretched to another height only: perhaps a panel, kept as its frame and row colours.
    if (pw == t.w && !turned) t.scaled = Framed(t.texture, t.w, t.h, ph, t.scaledPieces);
    if (!t.scaled) t.scaled = Resampled(t.texture, t.w, t.h, pw, ph);
    t.resampledBefore = t.resampledAt;
    t.resampledAt = frame_;
    t.scaledW = pw;
    t.scaledH = ph;
    t.scaledUsed = frame_;
    if (t.scaled) {
      // Not shown at its own size lately: let it go now rather than at the end of the frame, so a
      // frame that brings in many pictures holds one of them at full size at a time.
      if (!t.Alternating() && frame_ - t.drawnDirect > 2) {
        SDL_DestroyTexture(t.texture);
        t.texture = nullptr;
      }
      return t.scaled;
    }
  }
  return t.texture;
}

bool SdlGraphics::Prepare(const PictureAsset& picture, const RectF& dst, bool soon) {
  const long long before = work_;
  const SDL_FRect d = ToPixels(dst);
  if (auto it = textures_.find(picture.path); !soon && it != textures_.end()) {
    // Kept at another size for what is drawn: a later panel's size would only replace that copy.
    const Tex& kept = it->second;
    const int pw = static_cast<int>(d.w), ph = static_cast<int>(d.h);
    if (kept.scaled && (kept.scaledW != pw || kept.scaledH != ph) &&
        !(kept.other && kept.otherW == pw && kept.otherH == ph))
      return false;
  }
  // Prepared pictures rank just below what the last frame drew (which they leave as it was).
  long long used = frame_ - 1, scaledUsed = frame_ - 1;
  if (auto it = textures_.find(picture.path); it != textures_.end()) {
    used = std::max(used, it->second.lastUsed);
    scaledUsed = std::max(scaledUsed, it->second.scaledUsed);
  }
  // What is prepared ahead stays within the budget by itself: beyond it, the rest is drawn when shown.
  std::size_t ahead = 0;
  for (const auto& [path, tex] : textures_)
    if (path != picture.path && tex.preparedAhead >= 0 && frame_ - tex.preparedAhead <= kAheadFrames)
      ahead += tex.Bytes();
  if (ahead >= budget_ && !textures_.count(picture.path)) return false;
  Tex* t = Entry(picture.path);
  if (!t) return work_ != before;
  // SDL's software renderer works in whole pixels, truncating the size.
  bool rows = false;
  Ready(picture.path, *t, static_cast<int>(d.w), static_cast<int>(d.h), true, rows);
  t->lastUsed = used;
  t->scaledUsed = scaledUsed;
  if (soon) t->preparedAhead = frame_;
  if (work_ != before) {
    // They count against the budget at once (a run may prepare several screens between drawings);
    // the one just prepared stays.
    std::vector<CachedPicture> all;
    for (const auto& [path, tex] : textures_) all.push_back({path, tex.Bytes(), tex.Rank(frame_)});
    KeepWithinBudget(std::move(all), frame_);
  }
  return work_ != before;
}

void SdlGraphics::DrawPictureTurned(const PictureAsset& picture, const RectF& dst, Rgba tint, int quarterTurns) {
  const long long before = work_;
  struct Count {
    long long& into;
    const long long& work;
    long long before;
    ~Count() { into += work - before; }
  } count{workInDraw_, work_, before};
  Tex* entry = Entry(picture.path);
  if (!entry) {
    if (failed_.count(picture.path)) FillRect(dst, Rgba{40, 30, 70, tint.a});
    return;
  }
  Tex& t = *entry;
  t.preparedAhead = -1;  // shown: ranked by its drawing from now on
  SDL_FRect d = ToPixels(dst);
  // SDL's software renderer works in whole pixels, truncating the size; the resampled copy has
  // exactly that size, so SDL blits it as it is.
  const int pw = static_cast<int>(d.w), ph = static_cast<int>(d.h);
  const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  bool rows = false;
  const bool turned = quarterTurns % 4 != 0;
  SDL_Texture* texture = Ready(picture.path, t, pw, ph, plain, rows, turned);
  if (rows) {
    DrawRows(t, d, pw);
    return;
  }
  if (!texture) return;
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
  if (texture == t.scaled && !t.scaledPieces.empty()) {
    // Where SDL would lay the whole copy: it truncates the corner to whole pixels.
    const int x = static_cast<int>(d.x), y = static_cast<int>(d.y);
    for (const Piece& p : t.scaledPieces) {
      const SDL_Rect to{x + p.to.x, y + p.to.y, p.to.w, p.to.h};
      SDL_RenderCopy(renderer_, texture, &p.from, &to);
    }
  } else if (quarterTurns % 4 == 0)
    SDL_RenderCopyF(renderer_, texture, nullptr, &d);
  else
    SDL_RenderCopyExF(renderer_, texture, nullptr, &d, 90.0 * (quarterTurns % 4), nullptr, SDL_FLIP_NONE);
}

// A large translucent fill (a veil over the screen) on the software renderer: SDL blends a fill one
// pixel at a time with the generic formula, where blitting a band of the colour at that alpha goes
// through its fast same-format blitter. So the band is made once and laid down as a few copies.
bool SdlGraphics::FillBands(const SDL_FRect& d, Rgba c) {
  const int x = static_cast<int>(d.x), y = static_cast<int>(d.y);
  const int w = static_cast<int>(d.x + d.w) - x, h = static_cast<int>(d.y + d.h) - y;
  if (w <= 0 || h <= 0) return true;
  constexpr int kBand = 32;
  const Uint32 colour = (Uint32{c.r} << 16) | (Uint32{c.g} << 8) | c.b;
  if (!band_.texture || band_.w < w || band_.colour != colour) {
    if (band_.texture) SDL_DestroyTexture(band_.texture);
    band_ = {};
    band_.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, w, kBand);
    void* pixels = nullptr;
    int pitch = 0;
    if (!band_.texture || SDL_LockTexture(band_.texture, nullptr, &pixels, &pitch) != 0) {
      if (band_.texture) SDL_DestroyTexture(band_.texture);
      band_ = {};
      return false;
    }
    for (int row = 0; row < kBand; ++row) {
      auto* p = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + row * pitch);
      std::fill(p, p + w, colour);
    }
    SDL_UnlockTexture(band_.texture);
    band_.w = w;
    band_.colour = colour;
    SDL_SetTextureBlendMode(band_.texture, SDL_BLENDMODE_BLEND);
  }
  SDL_SetTextureAlphaMod(band_.texture, c.a);
  for (int top = 0; top < h; top += kBand) {
    const SDL_Rect from{0, 0, w, std::min(kBand, h - top)};
    const SDL_Rect to{x, y + top, from.w, from.h};
    SDL_RenderCopy(renderer_, band_.texture, &from, &to);
  }
  return true;
}

void SdlGraphics::FillRect(const RectF& rect, Rgba c) {
  if (c.a == 0) return;  // as above: nothing would change
  if (software_ && c.a != 255) {
    const SDL_FRect d = ToPixels(rect);
    if (d.w * d.h >= 256 * 256 && FillBands(d, c)) return;
  }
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
    auto file = FontFile(key.face);
    TTF_Font* f = TTF_OpenFont(file.c_str(), px);
    if (!f) Log::Warning("cannot open font " + file.string() + ": " + TTF_GetError());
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
