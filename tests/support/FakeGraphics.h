#pragma once
// A drawing backend for tests: text measures 20 units per code point, lines are 50 high, and draw
// calls are counted.
#include "engine/ui/Graphics.h"

#include <vector>

namespace testing_support {
class FakeGraphics final : public engine::Graphics {
 public:
  void Clear(engine::Rgba) override {}
  void DrawPicture(const engine::PictureAsset& p, const engine::RectF& r, engine::Rgba tint) override {
    pictures.push_back({p.path, r, tint});
  }
  void DrawPictureTurned(const engine::PictureAsset& p, const engine::RectF& r, engine::Rgba tint,
                         int quarterTurns) override {
    pictures.push_back({p.path, r, tint, quarterTurns});
  }
  void FillRect(const engine::RectF& r, engine::Rgba) override { fills.push_back(r); }
  void PushClip(const engine::RectF& r) override { clips.push_back(r); }
  void PopClip() override {
    if (!clips.empty()) clips.pop_back();
  }
  std::optional<engine::RectF> Clip() const override {
    if (clips.empty()) return std::nullopt;
    return clips.back();
  }
  float Measure(const engine::FontKey&, std::string_view text) override;
  float LineHeight(const engine::FontKey&) override { return 50; }
  std::shared_ptr<engine::TextImage> RenderText(const engine::FontKey&, std::string_view text, engine::Rgba) override;
  void DrawText(const engine::TextImage&, engine::Vec2, float) override { ++textDraws; }
  int TextGeneration() const override { return 0; }
  // Preparing takes work the first time for each path and size, as a decoding backend's would.
  bool Prepare(const engine::PictureAsset& p, const engine::RectF& r, bool soon) override {
    for (const auto& d : prepared)
      if (d.path == p.path && d.rect.w == r.w && d.rect.h == r.h) return false;
    prepared.push_back({p.path, r, {}, 0, soon});
    return true;
  }

  struct Drawn {
    std::string path;
    engine::RectF rect;
    engine::Rgba tint;
    int quarterTurns = 0;
    bool soon = true;  // prepared: for the next frames, or for a panel shown later
  };
  std::vector<Drawn> pictures, prepared;
  std::vector<engine::RectF> clips;
  std::vector<engine::RectF> fills;
  int textRenders = 0, textDraws = 0;
};
}  // namespace testing_support
