// Owns an ARGB32 image surface and its drawing context.
#pragma once

#include <cairo.h>

#include <string>

namespace art {

class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* Cr() const { return cr_; }
  cairo_surface_t* Surface() const { return surface_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  enum class Png {
    Rgba,     // lossless; for small pieces where every pixel counts
    Palette,  // 256 colours, a third of the size; for the large art
  };

  // Writes the image as PNG, creating parent folders. Throws on failure
  // so a broken asset never passes silently into a build.
  void SavePng(const std::string& path, Png kind = Png::Rgba) const;

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Creates the folder (and parents) if missing; throws on failure.
void EnsureDir(const std::string& path);

}  // namespace art
