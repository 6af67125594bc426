/*
 * Keeps the process-wide tables of component types, shorthand keys and RTTI names, and implements
 * the context that field binders work through while a scene loads. A binder that needs another
 * object defers that step, and RunDeferred carries it out later. Faults raised through Fail leave
 * as a SceneError that names the current file, object and field. The tables have no lock.
 */
#include "engine/core/Registry.h"

#include "engine/core/Scene.h"

#include <atomic>

namespace engine {
namespace {
std::map<std::string, TypeSpec, std::less<>>& Types() {
  static std::map<std::string, TypeSpec, std::less<>> t;
  return t;
}
std::map<std::string, std::string, std::less<>>& ShorthandMap() {
  static std::map<std::string, std::string, std::less<>> m;
  return m;
}
std::map<std::string, std::string>& RttiNames() {
  static std::map<std::string, std::string> m;
  return m;
}
}  // namespace

std::string SceneError::Compose(const std::string& file, const std::string& objectPath, const std::string& field,
                                const std::string& what) {
  // Empty parts are left out: file "a.json", object "Root/Play", no field and "expected a list"
  // give: a.json: object "Root/Play": expected a list.
  std::string s = file;
  if (!objectPath.empty()) s += ": object \"" + objectPath + "\"";
  if (!field.empty()) s += ": field \"" + field + "\"";
  s += ": " + what;
  return s;
}
SceneError::SceneError(const std::string& file, const std::string& objectPath, const std::string& field,
                       const std::string& what)
    : std::runtime_error(Compose(file, objectPath, field, what)) {}

void LoadContext::Defer(std::function<void()> fn) {
  // The position is copied now and put back before the step runs, because by then the context has
  // moved on to other fields. The step also holds this, so the context must stay at its address
  // until RunDeferred is done.
  deferred_.push_back([this, fn = std::move(fn), file = file_, objectPath = objectPath, field = field] {
    file_ = file;
    this->objectPath = objectPath;
    this->field = field;
    fn();
  });
}

void LoadContext::RunDeferred() {
  // Deferred binders may defer again (a button resolving its target); run until none is left.
  while (!deferred_.empty()) {
    // Taken out before running, since a step that defers again would grow the vector being
    // iterated.
    auto batch = std::move(deferred_);
    deferred_.clear();
    for (auto& fn : batch) fn();
  }
}
void LoadContext::Fail(const std::string& what) const { throw SceneError(file_, objectPath, field, what); }

namespace {
std::atomic<bool> gAssetsRequired{true};
}
bool LoadContext::AssetsRequired() { return gAssetsRequired; }
void LoadContext::SetAssetsRequired(bool required) { gAssetsRequired = required; }

SceneObject& LoadContext::ResolveObject(const Json& ref) const {
  if (!ref.is_string()) Fail("expected a path to an object");
  auto path = ref.get<std::string>();
  SceneObject* o = scene_.FindPath(path);
  if (!o) Fail("reference \"" + path + "\" does not name an object of this scene");
  return *o;
}

const TypeSpec* Registry::Find(std::string_view name) {
  auto it = Types().find(name);
  return it == Types().end() ? nullptr : &it->second;
}
TypeSpec& Registry::Add(TypeSpec desc) {
  auto name = desc.name;
  // A repeated name replaces the earlier spec. Map entries do not move when others are added, so
  // the builder can keep this reference.
  return Types()[name] = std::move(desc);
}
void Registry::AddShorthand(std::string key, std::string typeName) {
  ShorthandMap()[std::move(key)] = std::move(typeName);
}
const std::map<std::string, std::string, std::less<>>& Registry::Shorthands() { return ShorthandMap(); }
std::string Registry::NameOfType(const char* rtti) {
  auto it = RttiNames().find(rtti);
  // An unregistered type falls back to its raw RTTI name, so an error message still has something
  // to show.
  return it == RttiNames().end() ? std::string(rtti) : it->second;
}
void Registry::RememberRtti(const char* rtti, const std::string& name) { RttiNames()[rtti] = name; }

}  // namespace engine
