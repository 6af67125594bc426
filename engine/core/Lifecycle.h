#pragma once
// Internal: the hook calls of the lifecycle in Scenes.h, shared by objects, components and scenes.
namespace engine {
class SceneObject;
class Component;
struct Lifecycle {
  // The object (now active in the hierarchy) and its active descendants, in pre-order: OnCreate of
  // each component not yet created, then OnEnable of each enabled one.
  static void Activate(SceneObject& object);
  // OnDisable of every component of the subtree that was enabled.
  static void Deactivate(SceneObject& object);
  static void CreateAndEnable(Component& c);
  static void MarkDestroyed(SceneObject& object);
  // Frees the sequences of the object's components while those components are still whole.
  static void DropSequences(SceneObject& object);
};
}  // namespace engine
