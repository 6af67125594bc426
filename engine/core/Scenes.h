#pragma once
// Scene management and the frame loop's lifecycle. The lifecycle, written down once:
//
//  1. A scene load first destroys the old scene's objects (not the kept ones).
//  2. It makes the new scene the active scene, creates all its objects and binds their fields from
//     the scene file, so that lookups by name in step 3 find objects of any file order.
//  3. For each active object, in file order: OnCreate of each component, then OnEnable of each
//     enabled component. An object that is inactive gets these when it first becomes active.
//  4. The scene-loaded signal fires.
//  5. Before a component's first OnFrame (also for objects activated later), its OnStart runs once,
//     at the start of the first frame in which it is active and enabled.
//  6. Each frame: input (taps run button handlers), OnStart of newcomers, OnFrame of enabled
//     components, then sequences whose wait has elapsed resume, then posted main-thread work, then
//     deferred destroys, then a requested scene load, then drawing.
//  7. A wait begun in frame N resumes in frame N+1 at the earliest, even for zero seconds.
//  8. A component whose object is marked for destroy gets no further hook, no OnStart, no signal and
//     no completion; its sequences end with it.
//
// Iteration survives handlers that create, destroy or load during the loop: destroy and load only
// mark, and the end of the frame carries them out. An exception escaping a hook, a handler or a
// sequence is logged as a warning with the component and the hook, and the frame goes on.
#include "engine/core/Scene.h"
#include "engine/core/Signal.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Component;

enum class LoadMode { Single };

// Builds a scene's objects into an empty scene; throws SceneError on a fault.
using SceneBuilder = std::function<void(Scene&)>;

class Scenes {
 public:
  // The ordered catalogue: the first entry is the start-up scene.
  static void SetCatalogue(std::vector<std::pair<std::string, SceneBuilder>> entries);
  static const std::vector<std::string>& Names();
  static bool Exists(const std::string& name);

  // Asks for `name` to replace the current scene at the end of this frame. The last request of a
  // frame wins. An unknown name is reported and ignored.
  static void Load(const std::string& name);
  // Loads now (start-up, tests). Not for use from inside a frame.
  static bool LoadImmediately(const std::string& name);
  static bool LoadPending();
  // Builds the named scene's objects into `scene`, which stays apart from the active one: no hook
  // runs and nothing is signalled (used to look ahead at a screen before it loads). False on a fault.
  static bool BuildDetached(const std::string& name, Scene& scene);

  static Scene* Active();
  static Signal<Scene&, LoadMode>& Loaded();

  // The object (moved to the root) survives later scene loads.
  static void Keep(SceneObject& object);
  static const std::vector<std::unique_ptr<SceneObject>>& KeptObjects();

  // Marks the object and its descendants for destroy at the end of the frame (rule 8 at once).
  static void Destroy(SceneObject& object);
  // Called for every object just before it is freed (the UI drops pointers to it).
  static void AddDestroyListener(std::function<void(SceneObject&)> listener);

  // First active object with this name, in the active scene then the kept ones.
  static SceneObject* Find(std::string_view name);
  // Every live component of type T (not marked for destroy), active or not.
  template <class T>
  static std::vector<T*> FindAll() {
    std::vector<T*> out;
    ForEachObject([&](SceneObject& o) {
      if (o.MarkedForDestroy()) return;
      for (auto& c : o.Components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->Alive()) out.push_back(t);
    });
    return out;
  }
  static void ForEachObject(const std::function<void(SceneObject&)>& fn);

  // Frame steps, called by the frame step (engine/ui/FrameStep.h) in this order.
  static void RunStartsAndFrames();
  static void ResumeSequences();
  static void EndFrame();  // deferred destroys, then the requested load
  // True while the next frame could change something by itself: a component whose per-frame step
  // still needs frames (Component::NeedsFrame), one not started yet, a running sequence, a requested
  // load. Otherwise the platform may wait for input.
  static bool NeedsFrames();
  // Game seconds until the next frame could change something by itself: 0 when the next frame
  // could (NeedsFrames above, but a sequence waiting for later game time), the earliest timed wait
  // left otherwise, infinity when nothing is due. A loop may sleep that long (in real time, over
  // the time scale) unless an event comes first.
  static double SecondsUntilDue();
  // The frame (Time::Frame) in which the last scene load happened. The new screen's components
  // start in the next frame, so a frame ending in a load is not worth drawing.
  static long long LastLoadFrame();

  // Destroys everything (tests, shutdown).
  static void Reset();
};

}  // namespace engine
