// Loads a PNG through cairo for the asset checks.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace verify {

// Owns one cairo surface; copying is deleted because two owners would destroy it twice. A failed
// load does not throw, so callers need to check Ok() before they read pixels.
class Image {
 public:
  explicit Image(const std::string& path) : surface_(cairo_image_surface_create_from_png(path.c_str())) {
    cairo_surface_flush(surface_);
  }
  ~Image() { cairo_surface_destroy(surface_); }
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  bool Ok() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
  std::string Error() const { return cairo_status_to_string(cairo_surface_status(surface_)); }
  int Width() const { return cairo_image_surface_get_width(surface_); }
  int Height() const { return cairo_image_surface_get_height(surface_); }
  // cairo loads a PNG without transparency as RGB24, whose top byte is undefined, so Alpha() has
  // meaning just when this is true.
  bool HasAlpha() const { return cairo_image_surface_get_format(surface_) == CAIRO_FORMAT_ARGB32; }

  // Premultiplied ARGB, as cairo stores it.
  std::uint32_t Pixel(int x, int y) const {
    // There is no range check: x and y must lie within Width() and Height(). The stride is in
    // bytes, hence the cast after the row is found.
    const unsigned char* row = cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    return reinterpret_cast<const std::uint32_t*>(row)[x];
  }
  static int Alpha(std::uint32_t p) { return static_cast<int>(p >> 24); }
  // The value is still multiplied by alpha: 0x80400000 gives red 64 at alpha 128, which is
  // half-strength red.
  static int Red(std::uint32_t p) { return static_cast<int>((p >> 16) & 0xff); }
  static int Green(std::uint32_t p) { return static_cast<int>((p >> 8) & 0xff); }
  static int Blue(std::uint32_t p) { return static_cast<int>(p & 0xff); }

 private:
  cairo_surface_t* surface_;
};

}  // namespace verify
