// II: two temple pillars, one dark and one light, a veil of pomegranates,
// the triple moon, the scroll, and a crescent at her feet.
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {
namespace {

void Pillar(cairo_t* cr, double cx, bool light) {
  cairo_rectangle(cr, cx - 0.12, -1.05, 0.24, 2.2);
  if (light)
    kit::GoldBody(cr);
  else
    kit::DarkBody(cr);
  // Capital and base
  for (double y : {-1.18, 1.1}) {
    RoundedRect(cr, cx - 0.19, y, 0.38, 0.13, 0.03);
    kit::GoldBody(cr);
  }
  // Lotus on the capital
  Leaf(cr, cx, -1.18, cx, -1.36, 0.06);
  kit::GoldBody(cr);
}

}  // namespace

void HighPriestess(cairo_t* cr) {
  using namespace kit;
  Pillar(cr, -0.78, false);
  Pillar(cr, 0.78, true);

  // Veil hung between the pillars, scalloped, with pomegranates
  cairo_move_to(cr, -0.66, -1.05);
  cairo_line_to(cr, 0.66, -1.05);
  cairo_line_to(cr, 0.66, -0.72);
  for (int i = 0; i < 4; ++i) {
    const double x0 = 0.66 - i * 0.33, x1 = x0 - 0.33;
    cairo_curve_to(cr, x0 - 0.05, -0.58, x1 + 0.05, -0.58, x1, -0.72);
  }
  cairo_close_path(cr);
  SetColor(cr, pal::Plum, 0.55);
  cairo_fill_preserve(cr);
  GoldLine(cr, kThin);
  for (int i = 0; i < 4; ++i) {
    const double x = 0.495 - i * 0.33;
    Circle(cr, x, -0.86, 0.06);
    GoldBody(cr);
    art::Star(cr, x, -0.93, 0.03, 0.012, 5);
    Tint(cr, pal::GoldPale, 1.0);
  }

  // Triple moon: waxing, full, waning
  Glow(cr, 0, -0.25, 0.55, pal::Moonlight, 0.3);
  Circle(cr, 0, -0.25, 0.17);
  GoldBody(cr);
  cairo_save(cr);
  cairo_translate(cr, -0.36, -0.25);
  cairo_rotate(cr, kPi);
  Crescent(cr, 0, 0, 0.15, 0.5, 0.85);
  cairo_restore(cr);
  Crescent(cr, 0.36, -0.25, 0.15, 0.5, 0.85);
  GoldBody(cr);

  // Scroll
  RoundedRect(cr, -0.26, 0.2, 0.52, 0.24, 0.02);
  SetColor(cr, pal::Moonlight, 0.95);
  cairo_fill_preserve(cr);
  GoldLine(cr, kThin);
  for (double x : {-0.28, 0.28}) {
    Ellipse(cr, x, 0.32, 0.05, 0.14);
    GoldBody(cr);
  }
  for (double y : {0.27, 0.32, 0.37}) Segment(cr, -0.16, y, 0.16, y);
  Tint(cr, FromHex(0x8a80b4), 0.9, kThin * 0.6);

  // Crescent at her feet, horns up
  cairo_save(cr);
  cairo_translate(cr, 0, 0.86);
  cairo_rotate(cr, -kPi / 2);
  Crescent(cr, 0, 0, 0.24, 0.42, 0.9);
  cairo_restore(cr);
  GoldBody(cr);
}

}  // namespace art::emblem
