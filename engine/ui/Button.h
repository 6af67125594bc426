#pragma once
// A button: a tap on its object (or on a tap-catching image inside it) calls a component operation
// bound in the scene file, with an optional int. The pressed object becomes Input's current
// selection before the operation runs. A button marked `back` is also pressed by the back key.
//
// Pressed look: while a pointer is held on the button, and for kPressedLinger seconds of real time
// after a press (a quick tap is pressed and released within one frame), ShowsPressed() is true and
// drawing shades the button's pictures (PressedLook.h). The look is set in the frame of the input
// that causes it, so the tap's own frame shows it. Anything that wants the same look (keyboard
// focus, say) calls SetHeld.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

#include <optional>

namespace engine {
struct OperationSpec;
class Button : public Component {
 public:
  static constexpr float kPressedLinger = 0.15f;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool i) { interactable_ = i; }
  bool IsBack() const { return back_; }
  // For assistive technology: a switch (on while its `checkedWhen` object is shown) or a toggle
  // (pressed while it is); a plain button otherwise.
  enum class Kind { Plain, Switch, Toggle };
  Kind StateKind() const { return checkedWhen_ ? kind_ : Kind::Plain; }
  bool Checked() const;
  // Runs the bound operation as a tap would.
  void Press();
  // Binds in code (tests, generated objects).
  void Bind(Component* target, const OperationSpec* op, std::optional<int> arg);
  static void Register();
  // After a press has run its operation: texts and hints that follow the state refresh here
  // instead of polling every frame.
  static Signal<Button&>& Pressed();

  // Held down (a pointer on it). Input sets and clears it.
  void SetHeld(bool held);
  bool ShowsPressed() const { return held_ || lingerLeft_ > 0; }

 protected:
  void OnFrame() override;
  bool NeedsFrame() const override { return lingerLeft_ > 0; }

 private:
  Component* target_ = nullptr;
  // The target's life token: the pointer alone cannot tell that the target was freed.
  std::weak_ptr<void> targetLife_;
  const OperationSpec* op_ = nullptr;
  std::string opName_;
  std::optional<int> arg_;
  bool interactable_ = true;
  bool back_ = false;
  SceneObject* checkedWhen_ = nullptr;
  Kind kind_ = Kind::Switch;
  bool held_ = false;
  float lingerLeft_ = 0;  // real seconds the pressed look stays after a press
  long long pressedFrame_ = -1;
};
}  // namespace engine
