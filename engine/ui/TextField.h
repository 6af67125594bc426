#pragma once
// A line the person types into. A tap on it (its Button, bound to Edit) starts editing: the platform
// switches its text input on (the desktop's input method and dead keys, a phone's keyboard) and
// hands over finished text, which Type appends; Backspace erases the last character; Return, Escape
// or a tap elsewhere ends editing. Control characters never enter the text, and the text holds at
// most `maxCodePoints` characters (what is typed past that is dropped). One field edits at a time.
// The label shows the text, with a caret while editing, or the placeholder while it is empty.
#include "engine/core/Component.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Label;

class TextField : public Component {
 public:
  ~TextField() override;
  Label* label = nullptr;
  int maxCodePoints = 200;

  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);
  void SetPlaceholder(std::string text);
  const std::string& Placeholder() const { return placeholder_; }
  // A locked field shows its text and takes no editing.
  void SetLocked(bool locked);
  bool Locked() const { return locked_; }
  void Edit();
  bool IsEditing() const { return editing_ == this; }
  // Called after every change of the text, and with the text when its editing ends (also when the
  // field goes while it is being edited).
  std::function<void(const std::string&)> onChange;
  std::function<void(const std::string&)> onEnd;

  static TextField* Editing() { return editing_; }
  // From the platform, on the main thread: text the person entered, and the erase key.
  static void Type(std::string_view utf8);
  static void Erase();
  // From a page's own text field, which edits by itself (its caret, an input method's composing):
  // its whole text, kept under the same rules as typed text.
  static void ReplaceText(std::string_view utf8);
  static void EndEditing();
  // The platform's switch for its text input (set by the backend; none headless).
  static inline std::function<void(bool)> platformTextInput;
  static void Register();

 protected:
  void OnStart() override { Show(); }

 private:
  void Show();
  void Append(std::string_view utf8);
  std::string text_;
  std::string placeholder_;
  bool locked_ = false;
  static inline TextField* editing_ = nullptr;
};

// The number of code points of valid UTF-8 `s` (continuation bytes not counted).
std::size_t CodePoints(std::string_view s);
}  // namespace engine
