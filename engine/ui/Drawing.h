#pragma once
#include "engine/ui/Graphics.h"

#include <vector>

namespace engine {
class SceneObject;
// Draws the active scene, the kept objects and the overlays, back to front.
void DrawEverything(Graphics& g, Rgba background);
// Draws the objects under these roots the same way (an overlay's own objects), but without the
// pressed look: an overlay's buttons get no frames to let it fade.
void DrawObjects(Graphics& g, const std::vector<SceneObject*>& roots);
// Registers the UI and audio component types with the scene registry.
void RegisterUiTypes();
}  // namespace engine
