/*
 * Creates objects in the scene's owning list and finds them by slash-separated paths. Parent and
 * child links are plain pointers beside that list, set before activation so that hooks already see
 * the object's place.
 */
#include "engine/core/Scene.h"

#include "engine/core/Lifecycle.h"

namespace engine {

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent, bool active) {
  auto obj = std::make_unique<SceneObject>(std::move(name));
  SceneObject& o = *obj;
  o.scene_ = this;
  o.activeSelf_ = active;
  o.parent_ = parent;
  if (parent) parent->children_.push_back(&o);
  objects_.push_back(std::move(obj));
  if (!loading_ && o.ActiveInHierarchy()) Lifecycle::Activate(o);
  return o;
}

std::vector<SceneObject*> Scene::Roots() const {
  std::vector<SceneObject*> roots;
  for (auto& o : objects_)
    if (!o->Parent()) roots.push_back(o.get());
  return roots;
}

SceneObject* Scene::FindPath(std::string_view path) const {
  if (path.empty()) return nullptr;
  std::size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  SceneObject* cur = nullptr;
  for (auto& o : objects_)
    if (!o->Parent() && o->Name() == head) {
      cur = o.get();
      break;
    }
  // For "A/B", root A is found above and each pass cuts off one more name to look up among the
  // children. A missing name ends the walk with nullptr.
  while (cur && slash != std::string_view::npos) {
    path.remove_prefix(slash + 1);
    slash = path.find('/');
    cur = cur->Child(path.substr(0, slash));
  }
  return cur;
}

}  // namespace engine
