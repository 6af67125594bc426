#pragma once
// Script components: behaviour attached to a scene object. The lifecycle that calls the hooks is
// written down once, in Scenes.h.
#include "engine/core/Sequence.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;

class Component {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& Object() const { return *object_; }
  const std::string& TypeName() const { return typeName_; }

  bool Enabled() const { return enabled_; }
  // Switching on an object's active component calls OnEnable (once it has been created); switching
  // off calls OnDisable. A disabled component gets no OnStart and no OnFrame.
  void SetEnabled(bool enabled);
  bool ActiveAndEnabled() const;

  // Expires when the component is marked for destroy: completions and signals bound to it lapse.
  std::weak_ptr<void> Life() const { return life_; }
  bool Alive() const { return static_cast<bool>(life_); }

  // Runs the sequence up to its first suspension, inside this call, then once per frame as its
  // waits allow (rules in Sequence.h). Ignored when the component is already marked for destroy.
  void StartSequence(Sequence sequence);
  std::size_t RunningSequences() const;

  template <class T>
  T* GetComponent() const;

  // Runs fn, reporting an escaping exception with this component and `what` (a hook, handler...).
  template <class F>
  void Guarded(std::string_view what, F&& fn);

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnStart() {}
  // The default does nothing and tells the loop that this component needs no frames, so a screen
  // whose components never override it can sleep between events.
  virtual void OnFrame() { usesFrames_ = false; }
  // Whether the next OnFrame could change anything by itself. While no component needs a frame (and
  // nothing else is pending) the loop sleeps until an event; OnFrame still runs in every frame that
  // does run, so a step that has come to rest (a card on its slot) answers false and stays correct.
  virtual bool NeedsFrame() const { return true; }
  // On a copy of the screen built ahead of its load (no other hook runs on it): set what the
  // screen's start will show (a reopened reading's faces), so its pictures are prepared as shown.
  // True when it set anything; the default sets nothing.
  virtual bool OnPrepareAhead() { return false; }

 private:
  friend class SceneObject;
  friend class Scenes;
  friend struct Lifecycle;
  friend class Preparation;

  void ReportException(std::string_view what, const char* detail) const;
  void ResumeSequences();
  void DropSequences();

  SceneObject* object_ = nullptr;
  std::string typeName_;
  bool enabled_ = true;
  bool created_ = false;         // OnCreate has run
  bool enableNotified_ = false;  // OnEnable ran and OnDisable has not run since
  bool started_ = false;         // OnStart has run (or was due and threw)
  bool usesFrames_ = true;       // false once the default OnFrame has run
  std::shared_ptr<char> life_;
  std::vector<Sequence::Handle> sequences_;
};

}  // namespace engine

#include "engine/core/SceneObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return object_ ? object_->Get<T>() : nullptr;
}

template <class F>
void Component::Guarded(std::string_view what, F&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    ReportException(what, e.what());
  } catch (...) {
    ReportException(what, "unknown exception");
  }
}
}  // namespace engine
