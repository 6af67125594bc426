#pragma once
// The window's loop: SDL events become queued input, and a frame runs when one could change
// something. Each pass is callable on its own (RunOnce), for a loop that someone else drives; a
// still screen costs no CPU in the blocking loop, which waits for the next event.
// Game time in the window is real time: the time since the last pass, except time slept while
// nothing could change.
#include "engine/platform/Session.h"
#include "engine/platform/sdl/SdlScreen.h"

#include <SDL.h>

namespace engine {
class SdlWindowLoop {
 public:
  SdlWindowLoop(Session& session, SdlScreen& screen);
  ~SdlWindowLoop();
  SdlWindowLoop(const SdlWindowLoop&) = delete;
  SdlWindowLoop& operator=(const SdlWindowLoop&) = delete;

  // One pass: events, then a frame and a drawing when needed. With `mayWait` an idle pass sleeps
  // until the next event (at most half a second). False once the window was closed.
  bool RunOnce(bool mayWait);
  // Passes until the window is closed.
  int Run();

 private:
  void Handle(const SDL_Event& e);
  void Key(const SDL_Keysym& key);

  Session& session_;
  SdlScreen& screen_;
  Uint64 last_;
  bool running_ = true;
  Uint32 pressAt_ = 0;  // SDL ticks of a press not yet answered by a shown frame (measurements)
};
}  // namespace engine
