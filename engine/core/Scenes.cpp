/*
 * Keeps the one active scene and a second, kept scene whose objects survive loads, and drives both
 * through the frame. Destroying is done in two steps: objects are only marked when asked, and a
 * sweep frees them at the end of the frame or when their scene is replaced. A requested load also
 * waits for EndFrame, which sweeps first and loads afterwards. The passes over components work on
 * a snapshot, so hooks may create objects and components while a pass runs.
 */
#include "engine/core/Scenes.h"

#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <exception>
#include <limits>

namespace engine {
namespace {
// The state behind the static functions of Scenes. `names` repeats the catalogue's names in the
// same order, and the two must change together. `kept` is never replaced, only emptied.
struct State {
  std::vector<std::pair<std::string, SceneBuilder>> catalogue;
  std::vector<std::string> names;
  std::unique_ptr<Scene> active;
  Scene kept{"(kept)"};
  std::optional<std::string> pending;
  Signal<Scene&, LoadMode> loaded;
  std::vector<std::function<void(SceneObject&)>> destroyListeners;
  long long lastLoadFrame = -1;
};
// Created on first use, so it does not depend on the order in which other static objects are set
// up.
State& S() {
  static State s;
  return s;
}

// Tells the listeners about a subtree, children before their parent. Sweep calls it before it
// frees anything, so a listener still finds the components in place.
void NotifyDestroyed(SceneObject& o) {
  for (auto* child : o.Children()) NotifyDestroyed(*child);
  for (auto& l : S().destroyListeners) l(o);
}

// Frees the marked objects of a scene (their subtrees are marked too).
void Sweep(Scene& scene) {
  auto& objs = const_cast<std::vector<std::unique_ptr<SceneObject>>&>(scene.Objects());
  bool any = std::any_of(objs.begin(), objs.end(), [](auto& o) { return o->MarkedForDestroy(); });
  if (!any) return;
  for (auto& o : objs)
    if (o->MarkedForDestroy() && (!o->Parent() || !o->Parent()->MarkedForDestroy())) {
      NotifyDestroyed(*o);
      if (o->Parent()) o->SetParent(nullptr);
    }
  // A sequence's locals may use their component (a member coroutine's `this`): free the sequences
  // first, while every component is whole, then the components, then the objects, so that no
  // destructor sees a freed sibling.
  for (auto& o : objs)
    if (o->MarkedForDestroy()) Lifecycle::DropSequences(*o);
  for (auto& o : objs)
    if (o->MarkedForDestroy()) const_cast<std::vector<std::unique_ptr<Component>>&>(o->Components()).clear();
  std::erase_if(objs, [](auto& o) { return o->MarkedForDestroy(); });
}

// The components of all unmarked objects, as plain pointers. Hooks may grow the object and
// component lists, which would break a loop over the lists themselves; what they add waits for the
// next pass.
std::vector<Component*> Snapshot() {
  std::vector<Component*> out;
  Scenes::ForEachObject([&](SceneObject& o) {
    if (o.MarkedForDestroy()) return;
    for (auto& c : o.Components()) out.push_back(c.get());
  });
  return out;
}

// Replaces the active scene in the order build, destroy old, activate new, signal. An unknown name
// or a builder that throws gives false before the old scene is touched.
bool DoLoad(const std::string& name) {
  auto it = std::find_if(S().catalogue.begin(), S().catalogue.end(), [&](auto& e) { return e.first == name; });
  if (it == S().catalogue.end()) {
    Log::Warning("no scene named \"" + name + "\"");
    return false;
  }
  // Build first: a scene file with a fault leaves the current screen in place.
  auto next = std::make_unique<Scene>(name);
  next->SetLoading(true);
  try {
    it->second(*next);
  } catch (const std::exception& e) {
    Log::Warning(std::string("cannot load scene \"") + name + "\": " + e.what());
    return false;
  }
  // 1. Destroy the old scene's objects.
  if (S().active) {
    for (auto& o : S().active->Objects()) Lifecycle::MarkDestroyed(*o);
    Sweep(*S().active);
  }
  // 2. The new scene is active; its objects are all created and bound.
  S().active = std::move(next);
  Scene& scene = *S().active;
  // Cleared before the first hook, so that an object created by a hook is activated at once and
  // not left waiting for a load step that has passed.
  scene.SetLoading(false);
  // 3. Hooks, object by object in file order.
  std::vector<SceneObject*> order;
  // The pointers are copied because hooks may add objects to the scene during the loop. An earlier
  // hook may also have destroyed or deactivated an object further on, so each is checked again at
  // its turn.
  for (auto& o : scene.Objects()) order.push_back(o.get());
  for (SceneObject* o : order) {
    if (o->MarkedForDestroy() || !o->ActiveInHierarchy()) continue;
    // Activate() recurses into children; visiting them again later is harmless (flags guard it).
    Lifecycle::Activate(*o);
  }
  // Set before the signal, so listeners that ask for the last load frame get this one.
  S().lastLoadFrame = Time::Frame();
  // 4. The scene-loaded signal.
  S().loaded.Emit(scene, LoadMode::Single);
  return true;
}
}  // namespace

void Scenes::SetCatalogue(std::vector<std::pair<std::string, SceneBuilder>> entries) {
  S().catalogue = std::move(entries);
  S().names.clear();
  for (auto& e : S().catalogue) S().names.push_back(e.first);
}
const std::vector<std::string>& Scenes::Names() { return S().names; }
bool Scenes::Exists(const std::string& name) {
  return std::find(S().names.begin(), S().names.end(), name) != S().names.end();
}

// Only records the request; EndFrame carries it out. A second call in the same frame replaces the
// first, while an unknown name leaves an earlier request standing.
void Scenes::Load(const std::string& name) {
  if (!Exists(name)) {
    Log::Warning("no scene named \"" + name + "\"");
    return;
  }
  S().pending = name;
}
// Drops a waiting request, even if this load then fails. On success the old scene's objects are
// freed before it returns, so a component of that scene must use Load instead.
bool Scenes::LoadImmediately(const std::string& name) {
  S().pending.reset();
  return DoLoad(name);
}
bool Scenes::LoadPending() { return S().pending.has_value(); }

// Builds a scene from the catalogue into the caller's object. It does not become the active scene,
// no hooks are run here and no signal is sent.
bool Scenes::BuildDetached(const std::string& name, Scene& scene) {
  auto it = std::find_if(S().catalogue.begin(), S().catalogue.end(), [&](auto& e) { return e.first == name; });
  if (it == S().catalogue.end()) return false;
  scene.SetLoading(true);
  try {
    it->second(scene);
  } catch (const std::exception&) {
    return false;  // the load itself reports the fault
  }
  scene.SetLoading(false);
  return true;
}

Scene* Scenes::Active() { return S().active.get(); }
Signal<Scene&, LoadMode>& Scenes::Loaded() { return S().loaded; }

// Moves an object and its whole subtree into the kept scene, out of reach of later loads. A child
// is first detached from its parent, which stays behind, and becomes a root.
void Scenes::Keep(SceneObject& object) {
  if (object.MarkedForDestroy()) return;
  if (object.OwnerScene() == &S().kept) return;
  SceneObject* root = &object;
  if (root->Parent()) root->SetParent(nullptr);
  Scene* from = root->OwnerScene();
  if (!from) return;
  auto& src = const_cast<std::vector<std::unique_ptr<SceneObject>>&>(from->Objects());
  auto& dst = const_cast<std::vector<std::unique_ptr<SceneObject>>&>(S().kept.Objects());
  // Move the subtree, keeping file order.
  std::vector<std::unique_ptr<SceneObject>> moved;
  // Moving an owner out leaves an empty slot that is erased below. The ancestor test still works
  // meanwhile, since the objects themselves stay at the same address.
  for (auto& o : src)
    if (o.get() == root || root->IsAncestorOf(*o)) moved.push_back(std::move(o));
  std::erase_if(src, [](auto& o) { return !o; });
  for (auto& o : moved) {
    o->scene_ = &S().kept;
    dst.push_back(std::move(o));
  }
}
const std::vector<std::unique_ptr<SceneObject>>& Scenes::KeptObjects() { return S().kept.Objects(); }

void Scenes::Destroy(SceneObject& object) { Lifecycle::MarkDestroyed(object); }
void Scenes::AddDestroyListener(std::function<void(SceneObject&)> listener) {
  S().destroyListeners.push_back(std::move(listener));
}

// Visits the active scene, then the kept one, including inactive and marked objects, which callers
// must filter. The index and the size read anew each turn allow `fn` to add objects; those are
// visited too.
void Scenes::ForEachObject(const std::function<void(SceneObject&)>& fn) {
  if (S().active)
    for (std::size_t i = 0; i < S().active->Objects().size(); ++i) fn(*S().active->Objects()[i]);
  for (std::size_t i = 0; i < S().kept.Objects().size(); ++i) fn(*S().kept.Objects()[i]);
}

// Gives the first active match, so an object of the active scene wins over a kept one of the same
// name.
SceneObject* Scenes::Find(std::string_view name) {
  SceneObject* found = nullptr;
  ForEachObject([&](SceneObject& o) {
    if (!found && !o.MarkedForDestroy() && o.Name() == name && o.ActiveInHierarchy()) found = &o;
  });
  return found;
}

// Runs all due OnStart hooks before the first OnFrame, so a component started here also gets its
// first frame in the same call. The conditions are tested at each component's turn, because an
// earlier hook may have disabled it or ended its life.
void Scenes::RunStartsAndFrames() {
  auto comps = Snapshot();
  std::vector<std::weak_ptr<void>> lives;
  lives.reserve(comps.size());
  for (auto* c : comps) lives.push_back(c->Life());
  // Components freed during this loop cannot happen (destroy is deferred), but life may lapse.
  for (std::size_t i = 0; i < comps.size(); ++i) {
    Component* c = comps[i];
    if (lives[i].expired() || c->started_ || !c->ActiveAndEnabled()) continue;
    // Set before the hook, so OnStart is not run a second time if it fails.
    c->started_ = true;
    c->Guarded("OnStart", [&] { c->OnStart(); });
  }
  for (std::size_t i = 0; i < comps.size(); ++i) {
    Component* c = comps[i];
    if (lives[i].expired() || !c->started_ || !c->usesFrames_ || !c->ActiveAndEnabled()) continue;
    c->Guarded("OnFrame", [&] { c->OnFrame(); });
  }
}

void Scenes::ResumeSequences() {
  for (Component* c : Snapshot())
    if (c->Alive() && !c->sequences_.empty()) c->ResumeSequences();
}

long long Scenes::LastLoadFrame() { return S().lastLoadFrame; }

// Tells whether another frame has work to do. A sequence counts even while it waits;
// SecondsUntilDue tells how long that wait is.
bool Scenes::NeedsFrames() {
  if (S().pending) return true;
  bool needs = false;
  ForEachObject([&](SceneObject& o) {
    if (needs || o.MarkedForDestroy()) return;
    for (auto& c : o.Components()) {
      if (!c->Alive()) continue;
      if (!c->sequences_.empty() || (c->ActiveAndEnabled() && (!c->started_ || (c->usesFrames_ && c->NeedsFrame())))) {
        needs = true;
        return;
      }
    }
  });
  return needs;
}

// Game seconds until something is due: 0 for a waiting load, a component not yet started or one
// that wants frames, and infinity if nothing waits. A sequence due at 12.5 gives 2.5 when game
// time is 10, and 0 once its time has passed.
double Scenes::SecondsUntilDue() {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  if (S().pending) return 0;
  double due = kNever;
  ForEachObject([&](SceneObject& o) {
    if (due == 0 || o.MarkedForDestroy()) return;
    for (auto& c : o.Components()) {
      if (!c->Alive()) continue;
      if (c->ActiveAndEnabled() && (!c->started_ || (c->usesFrames_ && c->NeedsFrame()))) {
        due = 0;
        return;
      }
      for (const auto& h : c->sequences_) {
        // Every wait may resume in the next frame at the earliest (rule 7): only its game time counts.
        due = std::min(due, std::max(0.0, h.promise().resumeAtGameTime - Time::GameTime()));
      }
    }
  });
  return due;
}

void Scenes::EndFrame() {
  if (S().active) Sweep(*S().active);
  Sweep(S().kept);
  if (S().pending) {
    // The request is taken out before loading, so a Load called by a hook of the new scene stays
    // pending for the next EndFrame.
    std::string name = *std::exchange(S().pending, std::nullopt);
    DoLoad(name);
  }
}

// Empties both scenes through the normal mark and sweep, so destroy listeners are told. The
// catalogue and those listeners stay; subscribers to the loaded signal are removed.
void Scenes::Reset() {
  if (S().active) {
    for (auto& o : S().active->Objects()) Lifecycle::MarkDestroyed(*o);
    Sweep(*S().active);
  }
  for (auto& o : S().kept.Objects()) Lifecycle::MarkDestroyed(*o);
  Sweep(S().kept);
  S().active.reset();
  S().pending.reset();
  S().loaded.Clear();
}

}  // namespace engine
