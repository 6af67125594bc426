#pragma once
// A loaded screen: its name and the objects it owns, in file order.
#include "engine/core/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }

  // Creates an object owned by this scene, under `parent` (or at the root). During a scene load the
  // loader creates every object before any hook runs; afterwards creation activates at once.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr, bool active = true);
  const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects_; }
  std::vector<SceneObject*> Roots() const;
  // Object at "Root/Child/..." (active or not), or nullptr.
  SceneObject* FindPath(std::string_view path) const;
  // While loading, objects are created and bound without hooks; the load runs them afterwards.
  bool Loading() const { return loading_; }
  void SetLoading(bool loading) { loading_ = loading; }

 private:
  friend class Scenes;
  friend class SceneObject;
  friend struct Lifecycle;
  std::string name_;
  std::vector<std::unique_ptr<SceneObject>> objects_;
  bool loading_ = false;
};
}  // namespace engine
