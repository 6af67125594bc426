/*
 * Turns a press into a guarded call of one component operation, and times the pressed look that
 * follows. The target and operation come from Bind or from the scene's onTap entry, which Register
 * checks while loading and finishes in a deferred step once the target can be looked up. Press
 * starts the linger that OnFrame counts down, and both mark a change only when the look switches.
 */
#include "engine/ui/Button.h"

#include "engine/core/Changes.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Input.h"

namespace engine {

void Button::Bind(Component* target, const OperationSpec* op, std::optional<int> arg) {
  target_ = target;
  targetLife_ = target ? target->Life() : std::weak_ptr<void>{};
  op_ = op;
  arg_ = arg;
}

void Button::SetHeld(bool held) {
  if (held_ == held) return;
  held_ = held;
  Changes::Mark();
}

void Button::OnFrame() {
  // The frame of the press itself does not count: its look must be drawn at least once.
  if (lingerLeft_ <= 0 || Time::Frame() == pressedFrame_) return;
  // With frames of 0.1 s the 0.15 s linger goes to 0.05, then below zero on the second frame after
  // the press, where it is clamped and the plain look is requested, unless a pointer still holds
  // the button.
  lingerLeft_ -= Time::UnscaledDelta();
  if (lingerLeft_ <= 0) {
    lingerLeft_ = 0;
    if (!held_) Changes::Mark();
  }
}

void Button::Press() {
  if (!ActiveAndEnabled() || !interactable_) return;
  // Has to come before lingerLeft_ is set: a press during the linger or a hold only restarts the
  // timer, as the look is already shown.
  if (lingerLeft_ <= 0 && !held_) Changes::Mark();
  lingerLeft_ = kPressedLinger;
  pressedFrame_ = Time::Frame();
  Input::SetCurrentSelected(&Object());
  // An unbound button or a freed target still gets the look and the selection, but no operation
  // runs and Pressed() is not emitted.
  if (!target_ || !op_ || targetLife_.expired()) return;
  Component* t = target_;
  const OperationSpec* op = op_;
  int arg = arg_.value_or(0);
  t->Guarded(opName_.empty() ? "button handler" : opName_, [&] { op->call(*t, arg); });
  Pressed().Emit(*this);
}

Signal<Button&>& Button::Pressed() {
  static Signal<Button&> signal;
  return signal;
}

bool Button::Checked() const { return checkedWhen_ && checkedWhen_->ActiveInHierarchy(); }

void Button::Register() {
  Registry::Define<Button>("Button")
      .Field("interactable", &Button::interactable_)
      .Field("back", &Button::back_)
      .Field("checkedWhen", &Button::checkedWhen_)
      .Custom("stateKind",
              [](Button& b, const Json& v, LoadContext& ctx) {
                if (v == "switch")
                  b.kind_ = Kind::Switch;
                else if (v == "toggle")
                  b.kind_ = Kind::Toggle;
                else
                  ctx.Fail("expected \"switch\" or \"toggle\"");
              })
      .Custom("onTap", [](Button& b, const Json& v, LoadContext& ctx) {
        if (!v.is_object() || !v.contains("target") || !v.contains("component") || !v.contains("op"))
          ctx.Fail("expected {\"target\": path, \"component\": type, \"op\": operation, \"arg\": int}");
        if (!v["component"].is_string() || !v["op"].is_string()) ctx.Fail("component and op must be texts");
        std::string type = v["component"].get<std::string>(), opName = v["op"].get<std::string>();
        const TypeSpec* desc = Registry::Find(type);
        // The lines after each Fail rely on it not returning: desc and op are used next without
        // another check.
        if (!desc) ctx.Fail("unknown component type \"" + type + "\"");
        auto op = desc->operations.find(opName);
        if (op == desc->operations.end()) ctx.Fail(type + " has no operation \"" + opName + "\"");
        std::optional<int> arg;
        if (v.contains("arg")) {
          if (!op->second.takesInt) ctx.Fail(type + "." + opName + " takes no argument");
          arg = detail::ReadScalar<int>(v["arg"], ctx);
        } else if (op->second.takesInt) {
          ctx.Fail(type + "." + opName + " needs an int \"arg\"");
        }
        // Points into the registry's own entry, so that entry must stay in place as long as the
        // button may be pressed.
        b.op_ = &op->second;
        b.opName_ = type + "." + opName;
        b.arg_ = arg;
        Json target = v["target"];
        // The context moves on before the deferred step runs, so the path and field are copied
        // here and put back there, making a failure name this button.
        std::string objectPath = ctx.objectPath, field = ctx.field;
        ctx.Defer([&b, &ctx, target, type, objectPath, field] {
          ctx.objectPath = objectPath;
          ctx.field = field;
          SceneObject& o = ctx.ResolveObject(target);
          Component* c = o.GetByTypeName(type);
          if (!c) ctx.Fail("object \"" + o.Path() + "\" has no " + type + " component");
          b.target_ = c;
          b.targetLife_ = c->Life();
        });
      });
}
}  // namespace engine
