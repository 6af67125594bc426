/*
 * Gathers what a scene's images draw by walking its objects once; given a name, it first builds a
 * temporary scene that ends with the call.
 */
#include "engine/ui/ScenePictures.h"

#include "engine/core/Scene.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"

#include <algorithm>

namespace engine {
std::vector<DrawnPicture> PicturesDrawnBy(const std::string& name) {
  Scene scene(name);
  if (!Scenes::BuildDetached(name, scene)) return {};
  return PicturesDrawnBy(scene);
}

std::vector<DrawnPicture> PicturesDrawnBy(const Scene& scene) {
  std::vector<DrawnPicture> out;
  for (const auto& o : scene.Objects()) {
    auto* image = o->Get<Image>();
    auto* rect = o->Get<LayoutRect>();
    if (!image || !rect || !image->GetPicture()) continue;
    const RectF r = rect->WorldRect();
    // Position is ignored: one picture at 40x40 in ten places gives one entry, and a second if it
    // is also drawn at 80x80.
    const bool seen = std::any_of(out.begin(), out.end(), [&](const DrawnPicture& d) {
      return d.picture == image->GetPicture() && d.rect.w == r.w && d.rect.h == r.h;
    });
    if (!seen) out.push_back({image->GetPicture(), r, image->Placeholder(), o->ActiveInHierarchy()});
  }
  return out;
}
}  // namespace engine
