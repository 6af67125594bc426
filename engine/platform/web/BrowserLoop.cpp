// The window loop in a browser: the page calls one pass per animation frame, and while nothing can
// change the loop is paused, so a still screen wakes nothing. Any SDL event (input, a resize, the
// main-thread wake-up that timers and services send) resumes it.
#include "engine/platform/Platform.h"

#include "engine/core/Scenes.h"
#include "engine/platform/Session.h"
#include "engine/platform/sdl/SdlWindowLoop.h"
#include "engine/platform/web/BrowserPage.h"
#include "engine/ui/Overlay.h"

#include <SDL.h>
#include <emscripten.h>

namespace engine {
namespace {
struct BrowserLoop {
  BrowserLoop(Session& s, SdlScreen& screen) : session(s), loop(s, screen) { BrowserPage::WatchFields(); }
  Session& session;
  SdlWindowLoop loop;
  bool paused = false;
  bool shown = false;
  int sinceScreen = 0;
  // What the live region last described: a new screen or overlay is told at once, even moving.
  Scene* toldScene = nullptr;
  Overlay* toldOverlay = nullptr;
};
constexpr int kScreenEvery = 30;  // passes: half a second at 60 frames a second
BrowserLoop* gLoop = nullptr;

void Resume() {
  if (gLoop && gLoop->paused) {
    gLoop->paused = false;
    emscripten_resume_main_loop();
  }
}

int OnEvent(void*, SDL_Event*) {
  Resume();
  return 1;
}

void Pass(void* arg) {
  auto& b = *static_cast<BrowserLoop*>(arg);
  BrowserPage::CountPass();
  b.loop.RunOnce(false);
  BrowserPage::TellFields();
  const bool still = !b.session.WantsFrame() && !b.session.Stale();
  // The first frame on the canvas, whatever follows it (the start-up screen waits while drawn).
  if (!b.shown && b.session.Measures().FramesDrawn() > 0) {
    b.shown = true;
    BrowserPage::FirstFrameShown();
  }
  // The live region follows a moving screen too, twice a second, and each still one.
  const bool other = Scenes::Active() != b.toldScene || Overlays::Top() != b.toldOverlay;
  if (still || other || ++b.sinceScreen >= kScreenEvery) {
    b.sinceScreen = 0;
    b.toldScene = Scenes::Active();
    b.toldOverlay = Overlays::Top();
    BrowserPage::TellScreen();
    BrowserPage::TellBack();
  }
  if (still) {
    b.paused = true;
    emscripten_pause_main_loop();
  }
}
}  // namespace

int RunWindowLoop(Session& session, SdlScreen& screen) {
  // Lives as long as the page: the call below never returns and its callers' stacks are reused.
  gLoop = new BrowserLoop(session, screen);
  BrowserPage::SetWake(&Resume);
  SDL_AddEventWatch(&OnEvent, nullptr);
  emscripten_set_main_loop_arg(&Pass, gLoop, 0, 1);
  return 0;
}
}  // namespace engine
