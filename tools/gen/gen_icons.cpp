// Writes the launcher icons tarot-{16,24,32,48,64,128,256}.png and tarot.svg into OUT_DIR, and, given
// WEB_DIR, the web page's there: tarot-{192,512}.png, their maskable full-bleed forms and the
// 180 px home-screen icon that phones round themselves (outside the assets: the program never
// reads them).
// Each size is drawn from vectors rather than downscaled, so small ones stay crisp.
#include "../art/AppIcon.h"
#include "../art/Canvas.h"

#include <cairo-svg.h>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

namespace {

void WritePng(const std::string& path, int size, void (*draw)(cairo_t*, double)) {
  art::Canvas canvas(size, size);
  draw(canvas.Cr(), size);
  canvas.SavePng(path);
}

void WriteSvg(const std::string& path, double size) {
  cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), size, size);
  cairo_svg_surface_restrict_to_version(surface, CAIRO_SVG_VERSION_1_1);
  cairo_t* cr = cairo_create(surface);
  art::DrawAppIcon(cr, size);
  const cairo_status_t drawn = cairo_status(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const cairo_status_t written = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (drawn != CAIRO_STATUS_SUCCESS) throw std::runtime_error(path + ": " + cairo_status_to_string(drawn));
  if (written != CAIRO_STATUS_SUCCESS) throw std::runtime_error(path + ": " + cairo_status_to_string(written));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: %s OUT_DIR [WEB_DIR]\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  try {
    art::EnsureDir(dir);
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
      WritePng(dir + "/tarot-" + std::to_string(size) + ".png", size, art::DrawAppIcon);
    }
    WriteSvg(dir + "/tarot.svg", 256);
    if (argc < 3) return 0;
    const std::string web = argv[2];
    art::EnsureDir(web);
    for (int size : {192, 512}) {
      WritePng(web + "/tarot-" + std::to_string(size) + ".png", size, art::DrawAppIcon);
      WritePng(web + "/tarot-maskable-" + std::to_string(size) + ".png", size, art::DrawFullBleedAppIcon);
    }
    WritePng(web + "/apple-touch-icon.png", 180, art::DrawFullBleedAppIcon);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gen_icons: %s\n", e.what());
    return 1;
  }
  return 0;
}
