#pragma once
// What the UI needs from a drawing backend. Everything is in canvas units; the backend maps them to
// pixels. Pictures are shared handles, decoded lazily on first draw and released by the backend when
// no longer drawn, so 78 card faces never sit decoded at once.
#include "engine/ui/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct PictureAsset {
  std::string path;  // relative to the assets folder
};
using Picture = std::shared_ptr<const PictureAsset>;
// One shared handle per path.
Picture PictureNamed(const std::string& path);

struct FontKey {
  std::string face = "sans";  // a face the backend knows: "serif" (titles, names) or "sans" (long text)
  float size = 40;            // canvas units
  friend bool operator==(const FontKey&, const FontKey&) = default;
};

// The font file of each face, relative to the assets folder; a face not listed uses the first.
using FontFiles = std::vector<std::pair<std::string, std::string>>;

// A piece of text rendered once, drawn many times.
class TextImage {
 public:
  virtual ~TextImage() = default;
  float width = 0, height = 0;  // canvas units
};

class Graphics {
 public:
  virtual ~Graphics() = default;
  virtual void Clear(Rgba color) = 0;
  virtual void DrawPicture(const PictureAsset& picture, const RectF& dst, Rgba tint) = 0;
  // The picture drawn into `dst` turned by quarter turns clockwise about its centre; a backend that
  // cannot turn draws it upright.
  virtual void DrawPictureTurned(const PictureAsset& picture, const RectF& dst, Rgba tint, int quarterTurns) {
    (void)quarterTurns;
    DrawPicture(picture, dst, tint);
  }
  virtual void FillRect(const RectF& rect, Rgba color) = 0;
  virtual void PushClip(const RectF& rect) = 0;
  virtual void PopClip() = 0;
  virtual std::optional<RectF> Clip() const = 0;

  virtual float Measure(const FontKey& font, std::string_view text) = 0;
  virtual float LineHeight(const FontKey& font) = 0;
  virtual std::shared_ptr<TextImage> RenderText(const FontKey& font, std::string_view text, Rgba color) = 0;
  virtual void DrawText(const TextImage& text, Vec2 topLeft, float alpha) = 0;
  // Gets a picture ready to be drawn into `dst` (decoded, resampled) before it is first drawn, so
  // that frame only draws. True when that took work; a backend with nothing to prepare says false.
  // `soon`: the next frames show it (kept over what is on screen for a while); false: a panel shown
  // later, if ever, which yields to what is drawn.
  virtual bool Prepare(const PictureAsset& picture, const RectF& dst, bool soon = true) {
    (void)picture;
    (void)dst;
    (void)soon;
    return false;
  }
  // Changes whenever text images must be rendered again (a new pixel scale).
  virtual int TextGeneration() const = 0;

  // The backend in use (one per process), for components that measure text outside drawing.
  static Graphics* Current();
  static void SetCurrent(Graphics* g);
};

}  // namespace engine
