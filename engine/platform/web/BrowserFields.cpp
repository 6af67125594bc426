// The engine's text fields as real text fields of the page (field_glue.js): the page lays one over
// each field on screen, and what the person types there (a phone's keyboard, an input method, dead
// keys) comes back as the field's whole text. Editing starts when the page's field takes the focus
// and ends when it loses it; a field that starts editing in the engine (the keyboard ring) gives
// the page's field the focus.
#include "engine/core/SafeJson.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/web/BrowserPage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/TextField.h"

#include <emscripten.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {
// clang-format off
EM_JS(void, PageFieldsChanged, (const char* json), {
  if (Module.tarotFieldsChanged) Module.tarotFieldsChanged(UTF8ToString(json));
});
EM_JS(void, PageFieldFocus, (int index), {
  if (Module.tarotFieldFocus) Module.tarotFieldFocus(index);
});
// clang-format on

std::vector<TextField*> gFields;  // the fields the page shows now, by index
std::string gSent;
std::string gKept;  // the last text handed back; the page copies it at once

// The editable fields that can be seen, with the part of them that shows (scroll views clip).
// None while an overlay (a form, an advert) covers the screen.
Json Describe(std::vector<TextField*>& fields) {
  Json list = Json::array();
  if (Overlays::Top()) return list;
  ForEachVisible([&](SceneObject& o, const RectF* clip) {
    auto* f = o.Get<TextField>();
    auto* r = o.Get<LayoutRect>();
    if (!f || !r || !f->Alive() || !f->Enabled() || f->Locked()) return;
    RectF box = r->WorldRect();
    if (clip) box = box.Intersect(*clip);
    if (box.w < 1 || box.h < 1) return;
    // Only where a tap would reach the field: a panel open over it (the share notice, a closer
    // look) takes the taps there, and the page's field must not take them from it.
    SceneObject* hit = Input::HitTest({box.x + box.w / 2, box.y + box.h / 2});
    while (hit && hit != &o) hit = hit->Parent();
    if (!hit) return;
    fields.push_back(f);
    list.push_back(Json{{"x", box.x},
                        {"y", box.y},
                        {"w", box.w},
                        {"h", box.h},
                        {"text", f->Text()},
                        {"name", f->Placeholder()},
                        {"editing", f->IsEditing()}});
  });
  return list;
}

int IndexOf(const TextField* f) {
  for (std::size_t i = 0; i < gFields.size(); ++i)
    if (gFields[i] == f) return static_cast<int>(i);
  return -1;
}
}  // namespace

void BrowserPage::TellFields() {
  std::vector<TextField*> fields;
  // The canvas's size in units with them: its short side is 1080 on a phone, more on a square or a tablet.
  const Vec2 canvas = Canvas::Size();
  const std::string text = Json{{"canvas", {canvas.x, canvas.y}}, {"fields", Describe(fields)}}.dump(
      -1, ' ', false, Json::error_handler_t::replace);
  gFields = std::move(fields);
  if (text == gSent) return;
  gSent = text;
  PageFieldsChanged(gSent.c_str());
}

void BrowserPage::WatchFields() {
  // In place of the window's text input where the page has a field; the window's own (a physical
  // keyboard through SDL) for a field it has none for.
  static std::function<void(bool)> window = TextField::platformTextInput;
  TextField::platformTextInput = [](bool on) {
    if (!on) {
      PageFieldFocus(-1);
      if (window) window(false);
      return;
    }
    TellFields();
    const int index = IndexOf(TextField::Editing());
    if (index >= 0)
      PageFieldFocus(index);
    else if (window)
      window(true);
  };
}
}  // namespace engine

extern "C" {
// The page's field `index` of the last list took the focus.
EMSCRIPTEN_KEEPALIVE void tarot_field_edit(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= engine::gFields.size()) return;
  engine::TextField* f = engine::gFields[static_cast<std::size_t>(index)];
  if (!f->IsEditing()) f->Edit();
  engine::BrowserPage::Wake();
}
// The page's field now holds `utf8`; answers the text the engine's field keeps of it.
EMSCRIPTEN_KEEPALIVE const char* tarot_field_set(const char* utf8) {
  engine::TextField::ReplaceText(utf8 ? utf8 : "");
  engine::TextField* f = engine::TextField::Editing();
  engine::gKept = f ? f->Text() : std::string();
  engine::BrowserPage::Wake();
  return engine::gKept.c_str();
}
// The page's field lost the focus (the person tapped elsewhere, pressed Enter or Escape).
EMSCRIPTEN_KEEPALIVE void tarot_field_end() {
  engine::TextField::EndEditing();
  engine::BrowserPage::Wake();
}
}
