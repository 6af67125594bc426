/*
 * Climbs from the object to the root; a nearer button that is not shown pressed does not stop the
 * search.
 */
#include "engine/ui/PressedLook.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace engine {
const Button* PressedButtonOf(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->Parent())
    if (const auto* b = o->Get<Button>(); b && b->ShowsPressed() && b->ActiveAndEnabled()) return b;
  return nullptr;
}
}  // namespace engine
