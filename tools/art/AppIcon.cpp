#include "AppIcon.h"

#include "AppEmblem.h"
#include "Paint.h"
#include "Shapes.h"

namespace art {

namespace {

// The indigo sky and its plum glow over the current path, which it consumes.
void FillSky(cairo_t* cr, double size) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, size * 0.4, size);
  AddStop(p, 0.0, pal::Indigo);
  AddStop(p, 1.0, pal::Violet);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_pattern_t* light = cairo_pattern_create_radial(size / 2, size * 0.42, 0, size / 2, size * 0.42, size * 0.6);
  AddStop(light, 0.0, pal::Plum, 0.55);
  AddStop(light, 1.0, pal::Plum, 0.0);
  cairo_set_source(cr, light);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
}

}  // namespace

void DrawAppIcon(cairo_t* cr, double size) {
  const double r = size * 0.22;
  RoundedRect(cr, 0, 0, size, size, r);
  FillSky(cr, size);
  if (size >= 64) {
    const double in = size * 0.045;
    RoundedRect(cr, in, in, size - 2 * in, size - 2 * in, r - in);
    StrokeGold(cr, size / 128.0, 0.5);
  }
  // Small launcher sizes get a larger emblem so the moon still reads; menu and panel sizes
  // (16-24 px) let it fill the tile, where every pixel of the crescent counts.
  const double share = size < 32 ? 0.48 : size < 100 ? 0.42 : 0.38;
  DrawAppEmblem(cr, size / 2, size / 2, size * share, size >= 128);
}

void DrawFullBleedAppIcon(cairo_t* cr, double size) {
  cairo_rectangle(cr, 0, 0, size, size);
  FillSky(cr, size);
  DrawAppEmblem(cr, size / 2, size / 2, size * 0.36, size >= 128);
}

}  // namespace art
