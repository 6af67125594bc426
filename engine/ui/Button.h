#pragma once
// A button: a tap on its object (or on a tap-catching image inside it) calls a component operation
// bound in the scene file, with an optional int. The pressed object becomes Input's current
// selection before the operation runs. A button marked `back` is also pressed by the back key.
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

#include <optional>

namespace engine {
struct OperationSpec;
class Button : public Component {
public:
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool i) { interactable_ = i; }
  bool IsBack() const { return back_; }
  // Runs the bound operation as a tap would.
  void Press();
  // Binds in code (tests, generated objects).
  void Bind(Component* target, const OperationSpec* op, std::optional<int> arg);
  static void Register();
  // After a press has run its operation: texts and hints that follow the state refresh here
  // instead of polling every frame.
  static Signal<Button&>& Pressed();

private:
  Component* target_ = nullptr;
  // The target's life token: the pointer alone cannot tell that the target was freed.
  std::weak_ptr<void> targetLife_;
  const OperationSpec* op_ = nullptr;
  std::string opName_;
  std::optional<int> arg_;
  bool interactable_ = true;
  bool back_ = false;
};
}  // namespace engine
