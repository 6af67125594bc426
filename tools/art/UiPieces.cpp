/*
 * Paints the interface pieces in canvas coordinates that start at (0, 0), mostly by building an
 * outline, filling it with the path kept, then stroking it in gold. NightFill only prepares a
 * source for the caller's fill, and RoundButtonDisc is the shared base under the back and close
 * glyphs. Apart from SelectionBorder, which must undo its clip, the pieces here do not save the
 * context, so colours and line widths they set can carry over to later drawing. SkyGradient takes
 * a surface instead and writes its pixels directly.
 */
#include "UiPieces.h"

#include "AppEmblem.h"
#include "Paint.h"
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace art::ui {
namespace {

void NightFill(cairo_t* cr, double y0, double y1, double alphaTop, double alphaBottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  AddStop(p, 0.0, pal::Indigo, alphaTop);
  AddStop(p, 1.0, pal::Night, alphaBottom);
  cairo_set_source(cr, p);
  // The context holds its own reference to the source, so dropping this one is fine before the
  // caller has filled.
  cairo_pattern_destroy(p);
}

}  // namespace

void Button(cairo_t* cr, double w, double h) {
  const double inset = 4, r = std::min(h * 0.24, 48.0);
  const double line = std::clamp(h / 55, 2.5, 4.0);
  RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, r);
  NightFill(cr, inset, h - inset, 0.86, 0.92);
  cairo_fill_preserve(cr);
  // Soft sheen on the upper half
  cairo_pattern_t* sheen = cairo_pattern_create_linear(0, inset, 0, h / 2);
  AddStop(sheen, 0.0, pal::Moonlight, 0.10);
  // Beyond its last stop a linear pattern keeps the end colour, here fully transparent, so filling
  // the whole outline leaves the lower half unchanged.
  AddStop(sheen, 1.0, pal::Moonlight, 0.0);
  cairo_set_source(cr, sheen);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sheen);
  StrokeGold(cr, line);

  // Inset and radius change by the same line + 5, which keeps the inner corners concentric with
  // the outer ones. At h = 220 the inset is 13 and the radius 39.
  const double in2 = inset + line + 5;
  RoundedRect(cr, in2, in2, w - 2 * in2, h - 2 * in2, std::max(r - line - 5, 4.0));
  StrokeGold(cr, 1.2, 0.45);

  // Diamonds at the ends, clear of the label in the middle
  const double dx = in2 + h * 0.14;
  for (double x : {dx, w - dx}) {
    Diamond(cr, x, h / 2, h * 0.035, h * 0.07);
    FillGold(cr, 0.95);
    // The sign moves the dot towards the middle from either end: at 880x220 the left one lands at
    // 43.8 + 17.6 = 61.4, the right one at 818.6.
    Circle(cr, x + (x < w / 2 ? 1 : -1) * h * 0.08, h / 2, h * 0.012);
    FillGold(cr, 0.8);
  }
}

void ToggleSwitch(cairo_t* cr, double w, double h, bool on) {
  // Half the track's height as radius makes the ends full semicircles. At 130x76 r is 34, the
  // knob's radius is 28, and its centre is x = 38 when off or 92 when on.
  const double inset = 4, r = (h - 2 * inset) / 2;
  RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, r);
  if (on) {
    SetColor(cr, pal::Gold, 0.85);
    cairo_fill_preserve(cr);
    StrokeGold(cr, 3.0);
  } else {
    NightFill(cr, inset, h - inset, 0.9, 0.95);
    cairo_fill_preserve(cr);
    StrokeGold(cr, 2.5, 0.6);
  }
  const double knob = r - 6;
  const double cx = on ? w - inset - r : inset + r;
  Circle(cr, cx, h / 2, knob);
  if (on) {
    SetColor(cr, pal::Night, 1.0);
    cairo_fill(cr);
  } else {
    FillGold(cr, 0.75);
  }
}

void TopBar(cairo_t* cr, double w, double h) {
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  AddStop(p, 0.0, pal::Night, 0.96);
  AddStop(p, 1.0, pal::Indigo, 0.84);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);

  Segment(cr, 0, h - 5, w, h - 5);
  StrokeGold(cr, 3.5);
  Segment(cr, 0, h - 14, w, h - 14);
  StrokeGold(cr, 1.0, 0.4);
  Diamond(cr, w / 2, h - 5, 14, 10);
  // Covers the rules running behind the diamond, so they seem to stop at its edges.
  FillNight(cr, 1.0);
  StrokeGold(cr, 2.0);
  for (double dx : {-40.0, 40.0}) {
    Star(cr, w / 2 + dx, h - 9, 6, 1.5, 4);
    FillGold(cr);
  }
}

namespace {
void RoundButtonDisc(cairo_t* cr, double size) {
  // The 6-unit margin leaves room for the outer half of the 3.5 stroke. At size 160 the radius is
  // 74.
  const double c = size / 2, r = size / 2 - 6;
  Circle(cr, c, c, r);
  NightFill(cr, c - r, c + r, 0.85, 0.92);
  cairo_fill_preserve(cr);
  StrokeGold(cr, 3.5);
  Circle(cr, c, c, r - 8);
  StrokeGold(cr, 1.0, 0.45);
}
}  // namespace

void BackButton(cairo_t* cr, double size) {
  const double c = size / 2;
  RoundButtonDisc(cr, size);
  // An open path, so the stroke gives a chevron: at size 160 it runs (92.8, 48), (60.8, 80),
  // (92.8, 112).
  cairo_move_to(cr, c + size * 0.08, c - size * 0.2);
  cairo_line_to(cr, c - size * 0.12, c);
  cairo_line_to(cr, c + size * 0.08, c + size * 0.2);
  StrokeGold(cr, size * 0.065);
}

void CloseButton(cairo_t* cr, double size) {
  const double c = size / 2, arm = size * 0.15;
  RoundButtonDisc(cr, size);
  cairo_move_to(cr, c - arm, c - arm);
  cairo_line_to(cr, c + arm, c + arm);
  // A second move starts a new sub-path, and one stroke for both arms paints their crossing only
  // once.
  cairo_move_to(cr, c - arm, c + arm);
  cairo_line_to(cr, c + arm, c - arm);
  StrokeGold(cr, size * 0.065);
}

void SelectionBorder(cairo_t* cr, double w, double h, double inset) {
  const double bw = w - 2 * inset, bh = h - 2 * inset;
  // Same formula as Button's radius, applied to the button inside the border; the two must change
  // together.
  const double r = std::min(bh * 0.24, 48.0);
  // Keep the inside (the button itself) untouched.
  cairo_save(cr);
  // With even-odd filling the inner outline becomes a hole in the canvas rectangle. The extra 4
  // matches Button's own inset, so the hole follows the button's visible edge.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, 0, 0, w, h);
  RoundedRect(cr, inset + 4, inset + 4, bw - 8, bh - 8, std::max(r - 4, 2.0));
  cairo_clip(cr);
  const double o = 3;  // frame sits just outside the button's edge
  // Narrowing strokes pile up into a glow, strongest where all three overlap: 1 - 0.9 * 0.82 *
  // 0.65 gives about 0.52 opacity.
  for (const auto& [width, alpha] : {std::pair{26.0, 0.10}, std::pair{17.0, 0.18}, std::pair{10.0, 0.35}}) {
    RoundedRect(cr, inset - o, inset - o, bw + 2 * o, bh + 2 * o, r + o);
    SetColor(cr, pal::GoldPale, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
  }
  RoundedRect(cr, inset - o, inset - o, bw + 2 * o, bh + 2 * o, r + o);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, h);
  AddStop(p, 0.0, pal::StarWhite);
  AddStop(p, 0.4, pal::GoldPale);
  AddStop(p, 0.7, pal::Gold);
  AddStop(p, 1.0, pal::GoldPale);
  cairo_set_source(cr, p);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_pattern_destroy(p);
  // Lifts the clip before the sparkles, which sit on the corner curves and would otherwise be cut
  // at the button's edge.
  cairo_restore(cr);
  for (double x : {inset + r * 0.3, w - inset - r * 0.3})
    for (double y : {inset + r * 0.3, h - inset - r * 0.3}) Sparkle(cr, x, y, 13, pal::StarWhite, 0.95);
}

void CardSlot(cairo_t* cr, double w, double h) {
  RoundedRect(cr, 3, 3, w - 6, h - 6, w * 0.075);
  SetColor(cr, pal::Night, 0.22);
  cairo_fill_preserve(cr);
  const double dash[2] = {14, 9};
  cairo_set_dash(cr, dash, 2, 0);
  StrokeGold(cr, 2.5, 0.55);
  // Dashing stays set on the context, so without this reset the circle below would be dashed too.
  cairo_set_dash(cr, nullptr, 0, 0);
  Star(cr, w / 2, h / 2, w * 0.09, w * 0.02, 4);
  SetColor(cr, pal::GoldPale, 0.35);
  cairo_fill(cr);
  Circle(cr, w / 2, h / 2, w * 0.16);
  StrokeGold(cr, 1.2, 0.25);
}

void Panel(cairo_t* cr, double w, double h) {
  const double inset = 4, r = 40;
  RoundedRect(cr, inset, inset, w - 2 * inset, h - 2 * inset, r);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  AddStop(p, 0.0, pal::Night, 0.84);
  AddStop(p, 1.0, pal::Indigo, 0.8);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  StrokeGold(cr, 3.0);
  RoundedRect(cr, inset + 12, inset + 12, w - 2 * inset - 24, h - 2 * inset - 24, r - 10);
  StrokeGold(cr, 1.0, 0.4);
  for (double x : {inset + 30.0, w - inset - 30})
    for (double y : {inset + 30.0, h - inset - 30}) {
      Star(cr, x, y, 9, 2, 4);
      FillGold(cr, 0.9);
    }
  // Ornament on the inner rule, clear of the canvas edge
  Diamond(cr, w / 2, inset + 12, 12, 8);
  FillNight(cr, 1.0);
  StrokeGold(cr, 1.6);
}

void Emblem(cairo_t* cr, double size) {
  Glow(cr, size / 2, size / 2, size / 2, pal::Plum, 0.5);
  DrawAppEmblem(cr, size / 2, size / 2, size * 0.44, true);
}

// Needs an image surface with 32-bit pixels, since each is stored as one native integer, alpha in
// the top byte. Full alpha means premultiplied and plain colours are equal. The flush before and
// the dirty mark after are required around direct pixel access.
void SkyGradient(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const Rgb lift = FromHex(0x5a3d8a);
  for (int y = 0; y < h; ++y) {
    // A one-row surface would divide by zero, so it uses the top colour position instead.
    const double t = h > 1 ? static_cast<double>(y) / (h - 1) : 0.0;
    // Bell curve that is 1 at mid-height and about 0.002 at both ends, so the lift is 20% in the
    // middle and almost nothing at the edges.
    const double bump = std::exp(-std::pow((t - 0.5) / 0.2, 2));
    const Rgb c = Mix(Mix(pal::Night, pal::Violet, t), lift, 0.2 * bump);
    const auto px = (std::uint32_t{0xff} << 24) | (static_cast<std::uint32_t>(std::lround(c.r * 255)) << 16) |
                    (static_cast<std::uint32_t>(std::lround(c.g * 255)) << 8) |
                    static_cast<std::uint32_t>(std::lround(c.b * 255));
    // The stride counts bytes, so the row offset is applied before the cast to pixels.
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x) row[x] = px;
  }
  cairo_surface_mark_dirty(surface);
}

}  // namespace art::ui
