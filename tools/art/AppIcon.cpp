#include "AppIcon.h"

#include "AppEmblem.h"
#include "Paint.h"
#include "Shapes.h"

namespace art {

namespace {

// The indigo sky and its plum glow over the current path, which it consumes.
void fillSky(cairo_t* cr, double size) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, size * 0.4, size);
  addStop(p, 0.0, pal::Indigo);
  addStop(p, 1.0, pal::Violet);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  cairo_pattern_t* light = cairo_pattern_create_radial(size / 2, size * 0.42, 0, size / 2, size * 0.42, size * 0.6);
  addStop(light, 0.0, pal::Plum, 0.55);
  addStop(light, 1.0, pal::Plum, 0.0);
  cairo_set_source(cr, light);
  cairo_fill(cr);
  cairo_pattern_destroy(light);
}

}  // namespace

void drawAppIcon(cairo_t* cr, double size) {
  const double r = size * 0.22;
  roundedRect(cr, 0, 0, size, size, r);
  fillSky(cr, size);
  if (size >= 64) {
    const double in = size * 0.045;
    roundedRect(cr, in, in, size - 2 * in, size - 2 * in, r - in);
    strokeGold(cr, size / 128.0, 0.5);
  }
  // Small launcher sizes get a larger emblem so the moon still reads; menu and panel sizes
  // (16-24 px) let it fill the tile, where every pixel of the crescent counts.
  const double share = size < 32 ? 0.48 : size < 100 ? 0.42 : 0.38;
  drawAppEmblem(cr, size / 2, size / 2, size * share, size >= 128);
}

void drawFullBleedAppIcon(cairo_t* cr, double size) {
  cairo_rectangle(cr, 0, 0, size, size);
  fillSky(cr, size);
  drawAppEmblem(cr, size / 2, size / 2, size * 0.36, size >= 128);
}

}  // namespace art
