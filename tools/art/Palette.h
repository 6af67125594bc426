// Night-sky palette shared by every generated image, so cards, UI and
// adverts read as one family.
#pragma once

#include <cairo.h>

namespace art {

struct Rgb {
  double r, g, b;
};

constexpr Rgb FromHex(unsigned hex) {
  return {((hex >> 16) & 0xffu) / 255.0, ((hex >> 8) & 0xffu) / 255.0, (hex & 0xffu) / 255.0};
}

constexpr Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

namespace pal {
inline constexpr Rgb Night = FromHex(0x0d0a2a);  // top of the sky
inline constexpr Rgb Indigo = FromHex(0x1c1450);
inline constexpr Rgb Violet = FromHex(0x3a1d5c);  // bottom of the sky
inline constexpr Rgb Plum = FromHex(0x5b3286);    // glow behind emblems
inline constexpr Rgb GoldPale = FromHex(0xfcebb6);
inline constexpr Rgb Gold = FromHex(0xe0b65e);
inline constexpr Rgb GoldDeep = FromHex(0xa87a34);
inline constexpr Rgb Moonlight = FromHex(0xe6e0f7);  // blades, water, moon faces
inline constexpr Rgb StarWhite = FromHex(0xfff7e0);
}  // namespace pal

inline void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

inline void AddStop(cairo_pattern_t* p, double offset, Rgb c, double alpha = 1.0) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, alpha);
}

}  // namespace art
