#pragma once
// What a host draws on: a window, or an offscreen frame headless. Backends implement it (sdl/).
#include "engine/ui/Geometry.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {
class Screen {
 public:
  virtual ~Screen() = default;
  // One whole frame: the scene, the kept objects and the overlays on the background, then shown.
  virtual void Draw(Rgba background) = 0;
  // Saves the last drawn frame as PNG.
  virtual bool Shot(const std::string& file, std::string& problem) = 0;
  // Pictures decoded right now whose asset path starts with `folder` ("" for all): measurements.
  virtual std::size_t DecodedPictures(std::string_view folder) const = 0;
  // Pictures decoded or resampled inside a drawing so far (what preparation ahead missed).
  virtual long long WorkInDraw() const { return 0; }
};
}  // namespace engine
