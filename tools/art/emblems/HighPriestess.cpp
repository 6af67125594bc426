// II: two temple pillars, one dark and one light, a veil of pomegranates,
// the triple moon, the scroll, and a crescent at her feet.
#include "EmblemKit.h"
#include "Emblems.h"

namespace art::emblem {
namespace {

void pillar(cairo_t* cr, double cx, bool light) {
  cairo_rectangle(cr, cx - 0.12, -1.05, 0.24, 2.2);
  if (light)
    kit::goldBody(cr);
  else
    kit::darkBody(cr);
  // Capital and base
  for (double y : {-1.18, 1.1}) {
    roundedRect(cr, cx - 0.19, y, 0.38, 0.13, 0.03);
    kit::goldBody(cr);
  }
  // Lotus on the capital
  leaf(cr, cx, -1.18, cx, -1.36, 0.06);
  kit::goldBody(cr);
}

}  // namespace

void highPriestess(cairo_t* cr) {
  using namespace kit;
  pillar(cr, -0.78, false);
  pillar(cr, 0.78, true);

  // Veil hung between the pillars, scalloped, with pomegranates
  cairo_move_to(cr, -0.66, -1.05);
  cairo_line_to(cr, 0.66, -1.05);
  cairo_line_to(cr, 0.66, -0.72);
  for (int i = 0; i < 4; ++i) {
    const double x0 = 0.66 - i * 0.33, x1 = x0 - 0.33;
    cairo_curve_to(cr, x0 - 0.05, -0.58, x1 + 0.05, -0.58, x1, -0.72);
  }
  cairo_close_path(cr);
  setColor(cr, pal::Plum, 0.55);
  cairo_fill_preserve(cr);
  goldLine(cr, kThin);
  for (int i = 0; i < 4; ++i) {
    const double x = 0.495 - i * 0.33;
    circle(cr, x, -0.86, 0.06);
    goldBody(cr);
    art::star(cr, x, -0.93, 0.03, 0.012, 5);
    tint(cr, pal::GoldPale, 1.0);
  }

  // Triple moon: waxing, full, waning
  glow(cr, 0, -0.25, 0.55, pal::Moonlight, 0.3);
  circle(cr, 0, -0.25, 0.17);
  goldBody(cr);
  cairo_save(cr);
  cairo_translate(cr, -0.36, -0.25);
  cairo_rotate(cr, kPi);
  crescent(cr, 0, 0, 0.15, 0.5, 0.85);
  cairo_restore(cr);
  crescent(cr, 0.36, -0.25, 0.15, 0.5, 0.85);
  goldBody(cr);

  // Scroll
  roundedRect(cr, -0.26, 0.2, 0.52, 0.24, 0.02);
  setColor(cr, pal::Moonlight, 0.95);
  cairo_fill_preserve(cr);
  goldLine(cr, kThin);
  for (double x : {-0.28, 0.28}) {
    ellipse(cr, x, 0.32, 0.05, 0.14);
    goldBody(cr);
  }
  for (double y : {0.27, 0.32, 0.37}) segment(cr, -0.16, y, 0.16, y);
  tint(cr, rgb(0x8a80b4), 0.9, kThin * 0.6);

  // Crescent at her feet, horns up
  cairo_save(cr);
  cairo_translate(cr, 0, 0.86);
  cairo_rotate(cr, -kPi / 2);
  crescent(cr, 0, 0, 0.24, 0.42, 0.9);
  cairo_restore(cr);
  goldBody(cr);
}

}  // namespace art::emblem
