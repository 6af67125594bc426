// Night-sky palette shared by every generated image, so cards, UI and
// adverts read as one family.
#pragma once

#include <cairo.h>

namespace art {

struct Rgb {
  double r, g, b;
};

constexpr Rgb rgb(unsigned hex) {
  return {((hex >> 16) & 0xffu) / 255.0, ((hex >> 8) & 0xffu) / 255.0, (hex & 0xffu) / 255.0};
}

constexpr Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

namespace pal {
inline constexpr Rgb Night = rgb(0x0d0a2a);  // top of the sky
inline constexpr Rgb Indigo = rgb(0x1c1450);
inline constexpr Rgb Violet = rgb(0x3a1d5c);  // bottom of the sky
inline constexpr Rgb Plum = rgb(0x5b3286);    // glow behind emblems
inline constexpr Rgb GoldPale = rgb(0xfcebb6);
inline constexpr Rgb Gold = rgb(0xe0b65e);
inline constexpr Rgb GoldDeep = rgb(0xa87a34);
inline constexpr Rgb Moonlight = rgb(0xe6e0f7);  // blades, water, moon faces
inline constexpr Rgb StarWhite = rgb(0xfff7e0);
}  // namespace pal

inline void setColor(cairo_t* cr, Rgb c, double alpha = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

inline void addStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

}  // namespace art
