#pragma once
#include "engine/ui/Graphics.h"

namespace engine {
// Draws the active scene, the kept objects and the overlays, back to front.
void DrawEverything(Graphics& g, Rgba background);
// Registers the UI and audio component types with the scene registry.
void RegisterUiTypes();
}  // namespace engine
