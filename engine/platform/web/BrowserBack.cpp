// The browser's Back (and Android's back gesture) as the platform's back key. The page keeps a
// history entry of its own in front while the app has a use for the back key (page_glue.js); the
// program tells it when that changes.
#include "engine/platform/web/BrowserPage.h"
#include "engine/ui/Input.h"

#include <emscripten.h>

namespace engine {
namespace {
// clang-format off
EM_JS(void, PageBackWanted, (int wanted), {
  if (Module.tarotBackWanted) Module.tarotBackWanted(wanted !== 0);
});
// clang-format on

int gTold = -1;
}  // namespace

void BrowserPage::TellBack() {
  const int wanted = Input::BackWouldAct() ? 1 : 0;
  if (wanted == gTold) return;
  gTold = wanted;
  PageBackWanted(wanted);
}
}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void tarot_back() {
  engine::Input::QueueBack();
  engine::BrowserPage::Wake();
}
