#include "engine/platform/sdl/SdlWindowLoop.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Changes.h"
#include "engine/core/MainThread.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Focus.h"
#include "engine/ui/Input.h"

#include "engine/ui/TextField.h"

#include <algorithm>
#include <cmath>

namespace engine {
SdlWindowLoop::SdlWindowLoop(Session& session, SdlScreen& screen)
    : session_(session), screen_(screen), last_(SDL_GetPerformanceCounter()) {
  Uint32 wakeEvent = SDL_RegisterEvents(1);
  MainThread::SetWakeHook([wakeEvent] {
    SDL_Event e{};
    e.type = wakeEvent;
    SDL_PushEvent(&e);
  });
  // Text arrives composed (input methods, dead keys) only while a field is being edited.
  SDL_StopTextInput();
  TextField::platformTextInput = [](bool on) { on ? SDL_StartTextInput() : SDL_StopTextInput(); };
}

SdlWindowLoop::~SdlWindowLoop() {
  MainThread::SetWakeHook({});
  TextField::platformTextInput = {};
}

int SdlWindowLoop::Run() {
  while (RunOnce(true)) {
  }
  return 0;
}

bool SdlWindowLoop::RunOnce(bool mayWait) {
  SDL_Event e;
  const bool idle = !session_.WantsFrame();
  const double sleep = session_.SleepSeconds();
  bool got = false;
  if (!mayWait || sleep == 0) {
    got = SDL_PollEvent(&e);
  } else {
    // Only waits run: sleep until the earliest is due, in steps no longer than a frame's time may
    // count (Time::kMaxDelta), so the time slept is game time. Nothing due: until the next event.
    const double ms = idle ? 500.0 : std::clamp(std::ceil(sleep * 1000.0), 1.0, Time::kMaxDelta * 1000.0);
    got = SDL_WaitEventTimeout(&e, static_cast<int>(ms));
  }
  while (got) {
    Handle(e);
    got = SDL_PollEvent(&e);
  }
  const Uint64 now = SDL_GetPerformanceCounter();
  double dt = static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency());
  last_ = now;
  if (idle) dt = 1.0 / 60.0;  // time spent while nothing could change is not game time
  if (!running_) return false;
  Audio::Tend();  // a sound device silent for a second stops (SdlAudio.h)
  if (!session_.WantsFrame() && !session_.Stale()) return true;
  const bool drew = session_.Step(dt, true);
  if (drew && pressAt_) {
    session_.Measures().PressShown(static_cast<double>(SDL_GetTicks() - pressAt_));
    pressAt_ = 0;
  }
  // Without vsync (software fallback) keep to about 60 frames a second while frames are wanted.
  if (!drew && mayWait && session_.SleepSeconds() == 0) SDL_Delay(8);
  return true;
}

void SdlWindowLoop::Key(const SDL_Keysym& key) {
  // While a field is edited its keys are its own: the text comes as SDL_TEXTINPUT, Backspace erases,
  // Return and Escape end the editing; Tab, F11 and Ctrl+Q keep their meaning.
  if (TextField::Editing() && key.sym != SDLK_TAB && key.sym != SDLK_F11 &&
      !(key.sym == SDLK_q && (key.mod & KMOD_CTRL))) {
    if (key.sym == SDLK_BACKSPACE) TextField::Erase();
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER || key.sym == SDLK_ESCAPE) TextField::EndEditing();
    return;
  }
  switch (key.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      Input::QueueBack();
      break;
    case SDLK_TAB:
      Focus::QueueKey((key.mod & KMOD_SHIFT) ? Focus::Key::Previous : Focus::Key::Next);
      break;
    case SDLK_RIGHT:
      Focus::QueueKey(Focus::Key::Right);
      break;
    case SDLK_DOWN:
      Focus::QueueKey(Focus::Key::Down);
      break;
    case SDLK_LEFT:
      Focus::QueueKey(Focus::Key::Left);
      break;
    case SDLK_UP:
      Focus::QueueKey(Focus::Key::Up);
      break;
    case SDLK_PAGEUP:
      Focus::QueueKey(Focus::Key::PageUp);
      break;
    case SDLK_PAGEDOWN:
      Focus::QueueKey(Focus::Key::PageDown);
      break;
    case SDLK_HOME:
      Focus::QueueKey(Focus::Key::Home);
      break;
    case SDLK_END:
      Focus::QueueKey(Focus::Key::End);
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      Focus::QueueKey(Focus::Key::Activate);
      break;
    case SDLK_SPACE:
      Focus::QueueKey(Focus::Key::Space);
      break;
    case SDLK_q:
      // The desktop's quit: the same clean ending as closing the window.
      if (key.mod & KMOD_CTRL) running_ = false;
      break;
    case SDLK_F1:
      Input::QueueHelp();
      break;
    case SDLK_F11:
      screen_.ToggleFullscreen();
      break;
    default:
      break;
  }
}

void SdlWindowLoop::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      running_ = false;
      break;
    case SDL_WINDOWEVENT:
      screen_.FitToFrame();
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
        screen_.OutputSizeChanged();
        screen_.RememberPlace();
        Changes::Mark();
      } else if (e.window.event == SDL_WINDOWEVENT_MOVED) {
        screen_.RememberPlace();
      } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        session_.Draw(true);
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        Settings::Flush();  // going to the background
        screen_.SavePlace();
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      Settings::Flush();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
        Input::QueuePointerDown(screen_.ToCanvas(e.button.x, e.button.y));
        if (!pressAt_) pressAt_ = e.button.timestamp;
      }
      break;
    case SDL_MOUSEMOTION:
      if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
        Input::QueuePointerMove(screen_.ToCanvas(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
        Input::QueuePointerUp(screen_.ToCanvas(e.button.x, e.button.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      Vec2 c = screen_.ToCanvas(e.tfinger.x, e.tfinger.y);
      if (e.type == SDL_FINGERDOWN && !pressAt_) pressAt_ = e.tfinger.timestamp;
      if (e.type == SDL_FINGERDOWN)
        Input::QueuePointerDown(c);
      else if (e.type == SDL_FINGERMOTION)
        Input::QueuePointerMove(c);
      else
        Input::QueuePointerUp(c);
      break;
    }
    case SDL_MOUSEWHEEL: {
      int mx = 0, my = 0;
      SDL_GetMouseState(&mx, &my);
      float notches = static_cast<float>(e.wheel.y);
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      Input::QueueWheel(screen_.ToCanvas(mx, my), notches);
      break;
    }
    case SDL_KEYDOWN:
      Key(e.key.keysym);
      break;
    case SDL_TEXTINPUT:
      TextField::Type(e.text.text);
      break;
    default:
      break;
  }
}
}  // namespace engine
