/*
 * Pairs a cairo surface with its context and frees both together, turning cairo's status codes and
 * folder errors into exceptions before a PNG is written.
 */
#include "Canvas.h"

#include "PngWriter.h"

#include <filesystem>
#include <stdexcept>

namespace art {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS || cairo_status(cr_) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot create a " + std::to_string(width) + "x" + std::to_string(height) + " surface");
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

void Canvas::SavePng(const std::string& path, Png kind) const {
  // Cairo drawing calls return nothing and a context keeps its first error, so this one check
  // catches a failure from any earlier step.
  if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(path + ": drawing failed: " + cairo_status_to_string(cairo_status(cr_)));
  const auto parent = std::filesystem::path(path).parent_path();
  // A bare file name has no parent, and then there is no folder to make.
  if (!parent.empty()) EnsureDir(parent.string());
  if (kind == Png::Palette)
    WritePalettePng(surface_, path);
  else
    WriteRgbaPng(surface_, path);
}

void EnsureDir(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  if (ec) throw std::runtime_error(path + ": " + ec.message());
}

}  // namespace art
