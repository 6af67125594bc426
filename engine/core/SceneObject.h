#pragma once
// Scene objects: a name, an active switch, a parent and children, and components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class Scene;

class SceneObject {
 public:
  explicit SceneObject(std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  // Runs OnCreate / OnEnable or OnDisable of the components whose object changes state (Scenes.h).
  void SetActive(bool active);

  SceneObject* Parent() const { return parent_; }
  const std::vector<SceneObject*>& Children() const { return children_; }
  SceneObject* Child(std::string_view name) const;
  // Plain hierarchy change; the UI layer's layout rect offers the one that keeps the world position.
  void SetParent(SceneObject* parent);
  // "Root/Child/Grandchild" from the scene root.
  std::string Path() const;
  bool IsAncestorOf(const SceneObject& other) const;

  Scene* OwnerScene() const { return scene_; }
  bool MarkedForDestroy() const { return marked_; }

  // Adds a component; on an active object it is created and enabled at once.
  Component* AddComponent(std::unique_ptr<Component> component, std::string typeName = {});
  template <class T, class... A>
  T* Add(A&&... args) {
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<A>(args)...)));
  }
  template <class T>
  T* Get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  Component* GetByTypeName(std::string_view typeName) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Scene;
  friend class Scenes;
  friend struct Lifecycle;

  std::string name_;
  bool activeSelf_ = true;
  bool marked_ = false;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Scene* scene_ = nullptr;
};

}  // namespace engine
