// The screen's words for the page's hidden live region (screen_glue.js), handed over when they
// changed; the page presses the canvas's buttons through tarot_press.
#include "engine/core/SafeJson.h"
#include "engine/platform/web/BrowserPage.h"
#include "engine/ui/ScreenText.h"

#include <emscripten.h>

#include <string>
#include <vector>

namespace engine {
namespace {
// clang-format off
EM_JS(void, PageScreenChanged, (const char* json), {
  if (Module.tarotScreenChanged) Module.tarotScreenChanged(UTF8ToString(json));
});
// clang-format on

std::vector<ScreenAction> gActions;  // the buttons the page shows now, by index
std::string gSent;
}  // namespace

void BrowserPage::TellScreen() {
  ScreenText screen = DescribeScreen();
  Json buttons = Json::array(), states = Json::array();
  for (const ScreenAction& a : screen.actions) {
    buttons.push_back(a.label);
    const char* role = a.role == ScreenAction::Role::Switch   ? "switch"
                       : a.role == ScreenAction::Role::Toggle ? "toggle"
                                                              : "button";
    states.push_back(Json{{"role", role}, {"checked", a.checked}, {"listed", a.listed}});
  }
  const std::string text =
      Json{{"texts", screen.texts}, {"headings", screen.headings}, {"buttons", buttons}, {"states", states}}.dump(
          -1, ' ', false, Json::error_handler_t::replace);
  gActions = std::move(screen.actions);
  if (text == gSent) return;
  gSent = text;
  PageScreenChanged(gSent.c_str());
}
}  // namespace engine

extern "C" {
// Presses the page's button `index` of the last screen handed over, as the keyboard ring would.
EMSCRIPTEN_KEEPALIVE void tarot_press(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= engine::gActions.size()) return;
  auto press = engine::gActions[static_cast<std::size_t>(index)].press;  // a press may change the list
  if (press) press();
  engine::BrowserPage::Wake();
}
// The last screen handed over, as JSON (tests).
EMSCRIPTEN_KEEPALIVE const char* tarot_screen() { return engine::gSent.c_str(); }
}
