/*
 * Keeps the object tree and decides when component hooks run. Changes to the active switch, the
 * parent or the components compare the state before and after, and call Lifecycle only when the
 * object's effective state in the tree changes. Flags on each component record which hooks it has
 * had, so repeated walks do not repeat them. A loading scene or an object marked for destruction
 * holds hooks back, and marking frees nothing by itself.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Changes.h"
#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <typeinfo>

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}
SceneObject::~SceneObject() = default;

bool SceneObject::ActiveInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  // Taken before the switch changes. Under an inactive parent both readings are false, so the
  // switch flips without running a hook.
  bool wasActive = ActiveInHierarchy();
  activeSelf_ = active;
  Changes::Mark();
  if (marked_) return;
  if (scene_ && scene_->loading_) return;  // the load's activation pass runs the hooks
  bool isActive = ActiveInHierarchy();
  if (!wasActive && isActive) Lifecycle::Activate(*this);
  if (wasActive && !isActive) Lifecycle::Deactivate(*this);
}

SceneObject* SceneObject::Child(std::string_view name) const {
  for (auto* c : children_)
    if (c->name_ == name) return c;
  return nullptr;
}

void SceneObject::SetParent(SceneObject* parent) {
  // An object placed under itself or its own descendant would form a loop, and walks up the
  // parents such as Path would never end.
  if (parent == parent_ || parent == this || (parent && IsAncestorOf(*parent))) return;
  bool wasActive = ActiveInHierarchy();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  Changes::Mark();
  if (marked_ || (scene_ && scene_->loading_)) return;
  bool isActive = ActiveInHierarchy();
  if (!wasActive && isActive) Lifecycle::Activate(*this);
  if (wasActive && !isActive) Lifecycle::Deactivate(*this);
}

std::string SceneObject::Path() const {
  std::string p = name_;
  for (const SceneObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
  return p;
}

bool SceneObject::IsAncestorOf(const SceneObject& other) const {
  for (const SceneObject* o = other.parent_; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component, std::string typeName) {
  Component* c = component.get();
  c->object_ = this;
  c->typeName_ = typeName.empty() ? std::string(typeid(*c).name()) : std::move(typeName);
  components_.push_back(std::move(component));
  if (marked_) {
    // A component added to a marked object has its life token dropped at once, so it counts as
    // dead and gets no hooks.
    c->life_.reset();
  } else if (ActiveInHierarchy() && !(scene_ && scene_->loading_)) {
    Lifecycle::CreateAndEnable(*c);
  }
  return c;
}

Component* SceneObject::GetByTypeName(std::string_view typeName) const {
  for (auto& c : components_)
    if (c->TypeName() == typeName) return c.get();
  return nullptr;
}

// --- lifecycle ---------------------------------------------------------------------------------

void Lifecycle::CreateAndEnable(Component& c) {
  if (!c.Alive()) return;
  if (!c.created_) {
    // Set before the hook runs, so a hook that leads back here does not start OnCreate twice.
    c.created_ = true;
    c.Guarded("OnCreate", [&] { c.OnCreate(); });
  }
  // Everything is tested again because OnCreate may have disabled the component or deactivated or
  // destroyed its object.
  if (c.Alive() && c.enabled_ && !c.enableNotified_ && c.object_->ActiveInHierarchy()) {
    c.enableNotified_ = true;
    c.Guarded("OnEnable", [&] { c.OnEnable(); });
  }
}

// Brings a subtree to life from the top down. On each object OnCreate runs for all components
// before the first OnEnable, so an OnEnable can rely on its siblings being created. Inactive
// children return at the first test.
void Lifecycle::Activate(SceneObject& object) {
  if (object.marked_ || !object.ActiveInHierarchy()) return;
  // Index loops and snapshots: hooks may add components, objects or children.
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (!c.created_ && c.Alive()) {
      c.created_ = true;
      c.Guarded("OnCreate", [&] { c.OnCreate(); });
    }
    // A hook may have switched the object off; the remaining components are then created at the
    // next activation.
    if (!object.ActiveInHierarchy()) return;
  }
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.Alive() && c.created_ && c.enabled_ && !c.enableNotified_ && object.ActiveInHierarchy()) {
      c.enableNotified_ = true;
      c.Guarded("OnEnable", [&] { c.OnEnable(); });
    }
  }
  auto children = object.children_;
  for (SceneObject* child : children) Activate(*child);
}

void Lifecycle::Deactivate(SceneObject& object) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (c.enableNotified_ && c.Alive()) {
      // Only components that had OnEnable get OnDisable, which keeps the two paired. Clearing the
      // flag lets the next activation enable them again, while created_ stays set.
      c.enableNotified_ = false;
      c.Guarded("OnDisable", [&] { c.OnDisable(); });
    }
  }
  auto children = object.children_;
  for (SceneObject* child : children) Deactivate(*child);
}

// Marks the whole subtree and drops the life tokens, so weak references expire at once. The
// objects stay in memory until a sweep, which keeps pointers usable for code still running.
void Lifecycle::MarkDestroyed(SceneObject& object) {
  if (object.marked_) return;
  object.marked_ = true;
  Changes::Mark();
  for (auto& c : object.components_) c->life_.reset();
  for (SceneObject* child : object.children_) MarkDestroyed(*child);
}

void Lifecycle::DropSequences(SceneObject& object) {
  for (auto& c : object.components_) c->DropSequences();
}

}  // namespace engine
