#include "services/ads/HouseAdOverlay.h"

#include <algorithm>
#include <cmath>

namespace ads {
namespace {
using engine::Graphics;
using engine::RectF;
using engine::Rgba;
using engine::Vec2;

constexpr Rgba kVeil{6, 5, 18, 238};
constexpr Rgba kLabelText{214, 208, 196, 255};
constexpr Rgba kCloseFill{24, 22, 38, 255};
constexpr Rgba kCloseInk{246, 242, 234, 255};
const engine::FontKey kLabelFont{"sans", 34};

// The UI draws with rectangles only, so a disc is laid down as thin horizontal strips.
void FillDisc(Graphics& g, Vec2 centre, float radius, Rgba color) {
  constexpr float kStrip = 2;
  for (float y = -radius; y < radius; y += kStrip) {
    float mid = y + kStrip / 2;
    float half = std::sqrt(std::fmax(0.0f, radius * radius - mid * mid));
    g.FillRect(RectF{centre.x - half, centre.y + y, 2 * half, kStrip}, color);
  }
}

// A stroke from a to b, stamped with small squares close enough to read as one line.
void Stroke(Graphics& g, Vec2 a, Vec2 b, float thickness, Rgba color) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float length = std::sqrt(dx * dx + dy * dy);
  int steps = std::max(1, static_cast<int>(std::ceil(length / 1.5f)));
  for (int i = 0; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    g.FillRect(RectF{a.x + dx * t - thickness / 2, a.y + dy * t - thickness / 2, thickness, thickness}, color);
  }
}
}  // namespace

HouseAdOverlay::HouseAdOverlay(std::string picture, const std::string& language, AdEvents events)
    : picture_(std::move(picture)), label_(LabelFor(language)), events_(std::move(events)) {}

std::string HouseAdOverlay::LabelFor(const std::string& language) {
  if (language == "es") return "Anuncio";
  if (language == "fr") return "Publicité";
  return "Advertisement";
}

void HouseAdOverlay::Draw(Graphics& g) {
  g.FillRect(RectF{0, 0, 1080, 1920}, kVeil);
  g.DrawPicture(*engine::PictureNamed(picture_), kCreative, Rgba{255, 255, 255, 255});

  if (!labelImage_ || labelFor_ != &g || labelGeneration_ != g.TextGeneration()) {
    labelImage_ = g.RenderText(kLabelFont, label_, kLabelText);
    labelFor_ = &g;
    labelGeneration_ = g.TextGeneration();
  }
  if (labelImage_) {
    // Level with the close control, on the left edge of the creative.
    g.DrawText(*labelImage_, Vec2{kCreative.x, kCloseCentre.y - labelImage_->height / 2}, 1.0f);
  }

  FillDisc(g, kCloseCentre, kCloseRadius, kCloseInk);
  FillDisc(g, kCloseCentre, kCloseRadius - 5, kCloseFill);
  constexpr float kArm = 19, kInk = 7;
  Stroke(g, {kCloseCentre.x - kArm, kCloseCentre.y - kArm}, {kCloseCentre.x + kArm, kCloseCentre.y + kArm}, kInk, kCloseInk);
  Stroke(g, {kCloseCentre.x - kArm, kCloseCentre.y + kArm}, {kCloseCentre.x + kArm, kCloseCentre.y - kArm}, kInk, kCloseInk);
}

void HouseAdOverlay::Tap(Vec2 p) {
  if (!open_) return;
  if (kCloseTarget.Contains(p)) {
    Close();
    return;
  }
  events_.Tapped();
}

void HouseAdOverlay::Back() {
  if (open_) Close();
}

void HouseAdOverlay::Close() {
  open_ = false;
  // Closing drops the stack's reference, which may be the last: nothing of `this` after it.
  AdEvents events = events_;
  engine::Overlays::Close(this);
  events.Closed();
}

void HouseAdOverlay::Dismiss() {
  if (!open_) return;
  open_ = false;
  engine::Overlays::Close(this);
}

}  // namespace ads
