#pragma once
// What a scene's images draw, read from its file: every image's picture at the size drawn (hidden
// objects too, a panel the screen shows later) and its placeholder. Preparation gets a screen's
// pictures ready with it; the web build keeps the first screens' pictures in its first download.
#include "engine/ui/Graphics.h"

#include <string>
#include <vector>

namespace engine {
struct DrawnPicture {
  Picture picture;  // never null
  RectF rect;
  Picture placeholder;  // may be null
  bool shown = true;    // false: hidden when the scene starts (a panel shown later)
};
// Each picture once per size drawn, in file order; nothing for an unknown or faulty scene.
std::vector<DrawnPicture> PicturesDrawnBy(const std::string& scene);
class Scene;
// The same for a scene already built (apart from the active one).
std::vector<DrawnPicture> PicturesDrawnBy(const Scene& scene);
}  // namespace engine
