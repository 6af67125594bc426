#pragma once
// The one drawing path: SDL's 2D renderer, on a window or on an offscreen surface (headless).
// Pictures (PNG files, decoded with libpng) are decoded on first draw and kept decoded within a byte
// budget, the least recently drawn freed first (PictureBudget.h): a screen seen before shows again
// without decoding, and the budget bounds the memory however many card faces a session shows.
// Fonts are opened per pixel size, so text stays crisp at any window scale.
#include "engine/platform/sdl/PictureBudget.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphics.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class SdlGraphics final : public Graphics {
 public:
  // Decoded pictures kept at most (pictures on screen stay even above it): a screen's pictures and
  // the next one's, within the memory the app may use.
  static constexpr std::size_t kPictureBudget = 8u << 20;
  static constexpr long long kAheadFrames = 30;

  SdlGraphics(SDL_Renderer* renderer, std::filesystem::path assetsDir, FontFiles fonts,
              std::size_t pictureBudget = kPictureBudget);
  ~SdlGraphics() override;
  SdlGraphics(const SdlGraphics&) = delete;
  SdlGraphics& operator=(const SdlGraphics&) = delete;

  // Call when the output size may have changed (start, resize, high-DPI change).
  void UpdateOutputSize();
  // Keeps this fit whatever the output's size (pictures drawn offscreen at their own size).
  void FixFit(CanvasFit fit);
  const CanvasFit& Fit() const { return fit_; }
  void BeginFrame();
  void EndFrame();  // frees the least recently drawn pictures above the budget

  void Clear(Rgba color) override;
  void DrawPicture(const PictureAsset& picture, const RectF& dst, Rgba tint) override {
    DrawPictureTurned(picture, dst, tint, 0);
  }
  void DrawPictureTurned(const PictureAsset& picture, const RectF& dst, Rgba tint, int quarterTurns) override;
  void FillRect(const RectF& rect, Rgba color) override;
  void PushClip(const RectF& rect) override;
  void PopClip() override;
  std::optional<RectF> Clip() const override;
  float Measure(const FontKey& font, std::string_view text) override;
  float LineHeight(const FontKey& font) override;
  std::shared_ptr<TextImage> RenderText(const FontKey& font, std::string_view text, Rgba color) override;
  void DrawText(const TextImage& text, Vec2 topLeft, float alpha) override;
  bool Prepare(const PictureAsset& picture, const RectF& dst, bool soon = true) override;
  int TextGeneration() const override { return generation_; }

  std::size_t DecodedPictures() const { return textures_.size(); }
  // Decodes and resamplings done inside DrawPicture so far, not ahead in Prepare.
  long long WorkInDraw() const { return workInDraw_; }
  std::size_t DecodedBytes() const;
  bool IsDecoded(const std::string& path) const { return textures_.count(path) != 0; }
  // Decoded pictures whose asset path starts with the folder, e.g. "pictures/".
  std::size_t DecodedPicturesUnder(std::string_view folder) const;
  // A picture that failed to load is reported once and drawn as a plain rectangle.

 private:
  // A decoded picture. On the software renderer a picture drawn at another pixel size also keeps a
  // copy resampled to that size: SDL would otherwise allocate and resample a full copy on every draw.
  // A resampled copy not drawn for a few frames is freed while the picture itself is kept (it can be
  // made again without decoding); otherwise the budget decides.
  // One rectangle of a framed copy: where it lies in the compact texture, where it goes from the
  // drawn rect's top-left corner.
  struct Piece {
    SDL_Rect from, to;
  };
  using Pieces = std::vector<Piece>;
  struct Tex {
    SDL_Texture* texture = nullptr;  // at the picture's own size
    SDL_Texture* scaled = nullptr;
    // A second resampled copy, of the size drawn before `scaled`'s, kept while it is drawn too.
    SDL_Texture* other = nullptr;
    int w = 0, h = 0, scaledW = 0, scaledH = 0, otherW = 0, otherH = 0;
    // A resampled copy whose middle rows are each one colour (a panel: a frame around a gradient)
    // keeps only its edges and one block per colour of those rows; drawn as these pieces, blitted
    // as they are, so each pixel is the one the whole copy would give. Empty for a whole copy.
    Pieces scaledPieces, otherPieces;
    bool opaque = false;       // every pixel fully opaque: drawn without blending at full alpha
    bool resamplable = false;  // texture pixels readable (software renderer, output format)
    // Every row one colour (a vertical gradient): drawn scaled as one fill per run of equal rows,
    // the resampled colours kept for one height instead of a whole resampled copy.
    bool uniformRows = false;
    std::vector<Uint32> rowColors;
    long long lastUsed = 0, scaledUsed = 0, otherUsed = 0;
    // Prepared for the next screen in this frame and not drawn since: kept over the current
    // screen's pictures for kAheadFrames drawn frames, so what the move is waiting for stays.
    long long preparedAhead = -1;
    long long drawnDirect = -100;  // a picture shown only through a resampled copy gives up its own at once
    long long resampledAt = -100, resampledBefore = -100;  // two sizes in turn keep it instead
    bool Alternating() const { return resampledAt - resampledBefore <= 2; }
    std::size_t Bytes() const;
    long long LastDrawn() const { return std::max({lastUsed, scaledUsed, otherUsed}); }
    // The frame the budget ranks it at.
    long long Rank(long long frame) const;
  };
  bool RowColours(Tex& t, int ph);
  void DrawRows(const Tex& t, const SDL_FRect& d, int pw);
  Tex* Entry(const std::string& path);  // decodes on first use; null when the picture cannot load
  SDL_Texture* Ready(const std::string& path, Tex& t, int pw, int ph, bool plain, bool& rows, bool turned = false);
  bool Decode(const std::string& path, Tex& tex);  // fills the picture's own texture
  SDL_Texture* Resampled(SDL_Texture* source, int w, int h, int toW, int toH);
  // The picture stretched to another height as pieces (see Tex), or null when it is not framed.
  SDL_Texture* Framed(SDL_Texture* picture, int w, int h, int toH, Pieces& pieces);
  SDL_Texture* FramedFrom(SDL_Surface* source, int toH, Pieces& pieces);
  TTF_Font* FontFor(const FontKey& key);
  std::filesystem::path FontFile(const std::string& face) const;
  SDL_FRect ToPixels(const RectF& r) const;
  void ApplyClip();

  void Free(Tex& t);
  // Frees the least recently drawn pictures above the budget, none drawn in `protectedFrame` or later.
  void KeepWithinBudget(std::vector<CachedPicture> pictures, long long protectedFrame);
  bool FillBands(const SDL_FRect& d, Rgba c);
  struct Band {
    SDL_Texture* texture = nullptr;
    int w = 0;
    Uint32 colour = 0;
  } band_;

  SDL_Renderer* renderer_;
  std::size_t budget_;
  bool software_ = false;
  int outW_ = 0, outH_ = 0;
  std::filesystem::path assets_;
  const FontFiles fontFiles_;
  CanvasFit fit_;
  bool fixedFit_ = false;
  int generation_ = 0;
  long long frame_ = 0;
  long long work_ = 0;  // decodes and resamplings done: tells Prepare whether it did any
  long long workInDraw_ = 0;
  std::map<std::string, Tex> textures_;
  std::map<std::string, bool> failed_;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  // Text widths already measured, per font: layout measures every word, and shaping one costs far
  // more than looking it up. A font's widths never change, so they live as long as the font.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Widths = std::unordered_map<std::string, int, TextHash, std::equal_to<>>;
  std::unordered_map<const TTF_Font*, Widths> widths_;
  // The font asked for last: labels measure word after word in one font.
  std::string lastFace_;
  int lastPx_ = -1;
  TTF_Font* lastFont_ = nullptr;
  void CloseFonts();
  std::vector<RectF> clips_;
};
}  // namespace engine
