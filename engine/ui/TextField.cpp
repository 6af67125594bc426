/*
 * Keeps one static pointer to the field being edited; Type, ReplaceText and Erase act on that
 * field and do nothing when there is none. New text goes through Append, which filters and limits
 * it, and Show then rebuilds the label from the text and the editing state. Edit and EndEditing
 * move the pointer first and call back afterwards, so callbacks already see the new state.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Changes.h"
#include "engine/core/Registry.h"
#include "engine/ui/Label.h"

namespace engine {

std::size_t CodePoints(std::string_view s) {
  std::size_t n = 0;
  for (char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

namespace {
// The length of the UTF-8 sequence that starts with `c`, or 0 when `c` cannot start one.
std::size_t SequenceLength(unsigned char c) {
  // Continuation bytes, 0xC0, 0xC1 and anything above 0xF4 fall through to 0, as none of them
  // begins valid UTF-8.
  if (c < 0x80) return 1;
  if (c >= 0xC2 && c <= 0xDF) return 2;
  if (c >= 0xE0 && c <= 0xEF) return 3;
  if (c >= 0xF0 && c <= 0xF4) return 4;
  return 0;
}
}  // namespace

TextField::~TextField() {
  if (editing_ == this) {
    editing_ = nullptr;
    if (platformTextInput) platformTextInput(false);
    if (onEnd) onEnd(text_);
  }
}

void TextField::SetText(std::string_view text) {
  text_.clear();
  Append(text);
  Show();
}

void TextField::SetPlaceholder(std::string text) {
  placeholder_ = std::move(text);
  Show();
}

void TextField::SetLocked(bool locked) {
  locked_ = locked;
  // The lock is already set, so an onEnd handler that calls Edit on this field is refused.
  if (locked && IsEditing()) EndEditing();
  Show();
}

void TextField::Edit() {
  if (locked_ || IsEditing()) return;
  TextField* before = editing_;
  editing_ = this;
  if (before) {
    before->Show();
    if (before->onEnd) before->onEnd(before->text_);
  }
  // Moving from one field to another leaves the platform's input on; it is switched on only when
  // no field was being edited.
  if (platformTextInput && !before) platformTextInput(true);
  Show();
}

void TextField::EndEditing() {
  TextField* f = editing_;
  if (!f) return;
  editing_ = nullptr;
  if (platformTextInput) platformTextInput(false);
  f->Show();
  if (f->onEnd) f->onEnd(f->text_);
}

// Whole, valid sequences only, no control characters (a pasted line break or tab included), up to
// the limit of characters.
void TextField::Append(std::string_view utf8) {
  std::size_t count = CodePoints(text_);
  for (std::size_t i = 0; i < utf8.size() && count < static_cast<std::size_t>(maxCodePoints);) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    const std::size_t len = SequenceLength(c);
    bool whole = len > 0 && i + len <= utf8.size();
    for (std::size_t k = 1; whole && k < len; ++k) whole = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
    // Only the bad byte is skipped, so a good character after it survives: 0xC3 followed by "A"
    // keeps the "A".
    if (!whole) {
      ++i;
      continue;
    }
    // U+0080 to U+009F are control characters too, written as 0xC2 and a byte below 0xA0.
    const bool control = (len == 1 && (c < 0x20 || c == 0x7F)) ||
                         (len == 2 && c == 0xC2 && static_cast<unsigned char>(utf8[i + 1]) < 0xA0);
    if (!control) {
      text_.append(utf8.substr(i, len));
      ++count;
    }
    i += len;
  }
}

void TextField::Type(std::string_view utf8) {
  TextField* f = editing_;
  if (!f || utf8.empty()) return;
  const std::size_t before = f->text_.size();
  f->Append(utf8);
  // Append only ever adds, so an equal size means nothing was accepted; ReplaceText has to compare
  // the whole text.
  if (f->text_.size() == before) return;
  f->Show();
  if (f->onChange) f->onChange(f->text_);
}

void TextField::ReplaceText(std::string_view utf8) {
  TextField* f = editing_;
  if (!f) return;
  const std::string before = f->text_;
  f->text_.clear();
  f->Append(utf8);
  if (f->text_ == before) return;
  f->Show();
  if (f->onChange) f->onChange(f->text_);
}

void TextField::Erase() {
  TextField* f = editing_;
  if (!f || f->text_.empty()) return;
  // Steps back over continuation bytes to the lead byte: in "aé", three bytes, end goes from 2 to
  // 1 and "a" is left.
  std::size_t end = f->text_.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(f->text_[end]) & 0xC0) == 0x80) --end;
  f->text_.erase(end);
  f->Show();
  if (f->onChange) f->onChange(f->text_);
}

void TextField::Show() {
  if (!label) return;
  // The label reads colour markup; a word joiner (no width) after each '<' shows typed tags as typed.
  std::string shown;
  for (char c : text_) {
    shown += c;
    if (c == '<') shown += "\u2060";
  }
  // An empty field being edited shows the caret alone, not the placeholder.
  if (IsEditing())
    label->SetText(shown + "|");
  else
    label->SetText(text_.empty() ? placeholder_ : shown);
  Changes::Mark();
}

void TextField::Register() {
  Registry::Define<TextField>("TextField")
      .Field("label", &TextField::label)
      .Field("maxCodePoints", &TextField::maxCodePoints)
      .Op("Edit", &TextField::Edit);
}
}  // namespace engine
