// The browser as a platform: the device's language and region from the browser, timers instead
// of threads, and the functions the page calls (page_glue.js).
#include "engine/platform/Platform.h"

#include "engine/core/BrowserLocale.h"
#include "engine/core/Device.h"
#include "engine/core/InterfaceLanguage.h"
#include "engine/core/Log.h"
#include "engine/core/SafeJson.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/core/Timers.h"
#include "engine/platform/SceneDump.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/platform/posix/PosixFolders.h"
#include "engine/platform/web/BrowserMotion.h"
#include "engine/platform/web/BrowserPage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/LayoutRect.h"

#include <emscripten.h>
#include <emscripten/eventloop.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

namespace engine {
namespace {
// {"languages": [...], "timeZone": "..."} from a browser, or nothing under node, where the
// environment's locale variables are used as on the desktop.
// clang-format off
EM_JS(char*, BrowserLocaleJson, (), {
  if (typeof process === "object" && process.versions && process.versions.node) return 0;
  if (typeof navigator !== "object") return 0;
  var list = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || ""];
  // The page asks for the time zone while the program downloads (app/web/index.html).
  var zone = typeof tarotPage === "object" && typeof tarotPage.timeZone === "string" ? tarotPage.timeZone : null;
  if (zone === null) {
    try { zone = Intl.DateTimeFormat().resolvedOptions().timeZone || ""; } catch (e) { zone = ""; }
  }
  var text = JSON.stringify({languages: Array.prototype.slice.call(list, 0, 16).map(String), timeZone: String(zone)});
  return allocateUTF8(text);
});
// clang-format on

// Under node the folder of the program's script; in a browser the root, where the page's package
// puts the assets.
// clang-format off
EM_JS(char*, ProgramFolder, (), {
  var node = typeof process === "object" && process.versions && process.versions.node;
  return allocateUTF8(node ? require("path").dirname(require("fs").realpathSync(process.argv[1])) : "/");
});
// clang-format on

// The page takes the interface's language for its own (its lang, its notices, the next loading
// screen: app/web/index.html).
// clang-format off
EM_JS(void, PageLanguage, (const char* code), {
  if (Module.tarotLanguage) Module.tarotLanguage(UTF8ToString(code));
});
// clang-format on

// clang-format off
EM_JS(void, PageFirstFrame, (), {
  if (Module.tarotFirstFrame) Module.tarotFirstFrame();
  // The pictures on demand not asked for yet are cached in the background, behind the page's own
  // requests (app/web/sw.js), once the worker runs.
  if (typeof navigator === "object" && navigator.serviceWorker)
    navigator.serviceWorker.ready.then(function (r) { if (r.active) r.active.postMessage({tarot: "fill"}); });
});
// clang-format on

void ApplyBrowserLocale() {
  char* raw = BrowserLocaleJson();
  if (!raw) return;
  std::string text(raw);
  std::free(raw);
  std::string error;
  auto doc = ParseJsonGuarded(text, 16 * 1024, 4, &error);
  if (!doc || !doc->is_object()) return;
  std::vector<std::string> languages;
  if (auto it = doc->find("languages"); it != doc->end() && it->is_array())
    for (const auto& l : *it)
      if (l.is_string()) languages.push_back(l.get<std::string>());
  std::string zone;
  if (auto it = doc->find("timeZone"); it != doc->end() && it->is_string()) zone = it->get<std::string>();
  LocaleInfo locale = LocaleFromBrowser(languages, zone);
  Device::OverrideLanguage(locale.region.empty() ? locale.language : locale.language + "_" + locale.region);
  // Where neither the languages nor the time zone tell the country, act as where the strictest
  // rules apply: consent is asked for rather than assumed.
  if (locale.region.empty()) Device::OverrideRegion("EEA");
}

struct PendingTask {
  std::function<void()> task;
};

void RunTimer(void* arg) {
  std::unique_ptr<PendingTask> p(static_cast<PendingTask*>(arg));
  try {
    p->task();
  } catch (const std::exception& e) {
    Log::Error(std::string("a timer's task failed: ") + e.what());
  } catch (...) {
    Log::Error("a timer's task failed");
  }
  BrowserPage::Wake();
}

long long gPasses = 0;
void (*gWake)() = nullptr;
std::string gAnswer;  // the last answer handed to the page; it copies it at once
}  // namespace

void StartPlatform() {
  Timers::SetBackend([](double seconds, std::function<void()> task) {
    emscripten_set_timeout(&RunTimer, seconds * 1000.0, new PendingTask{std::move(task)});
  });
  ApplyBrowserLocale();
  InterfaceLanguage::Watch([](const std::string& code) { PageLanguage(code.c_str()); });
  WatchReducedMotion();
}

// Under node, the environment's locale variables as on the desktop; a browser's own answer then
// overrides them (StartPlatform).
LocaleInfo DeviceLocale() { return EnvironmentLocale(); }

std::filesystem::path ProgramDir() {
  char* raw = ProgramFolder();
  std::filesystem::path dir(raw);
  std::free(raw);
  return dir;
}

void BrowserPage::FirstFrameShown() {
  PageFirstFrame();
  FetchFromNowOn();
}
void BrowserPage::CountPass() { ++gPasses; }
void BrowserPage::SetWake(void (*wake)()) { gWake = wake; }
void BrowserPage::Wake() {
  if (gWake) gWake();
}
}  // namespace engine

// Called by the page. Read-only questions return text that stays valid until the next question.
extern "C" {
// The page goes to the background (hidden, or being closed): write what is waiting.
EMSCRIPTEN_KEEPALIVE void tarot_background() { engine::Settings::Flush(); }
// Passes of the loop so far: on a still screen this stays put.
EMSCRIPTEN_KEEPALIVE double tarot_passes() { return static_cast<double>(engine::gPasses); }
EMSCRIPTEN_KEEPALIVE const char* tarot_scene() {
  engine::Scene* s = engine::Scenes::Active();
  engine::gAnswer = s ? s->Name() : std::string();
  return engine::gAnswer.c_str();
}
// A label's text, as the automation script's `text` line gives it (empty when there is none).
EMSCRIPTEN_KEEPALIVE const char* tarot_text(const char* path) {
  engine::SceneObject* o = path ? engine::FindObjectByPath(path) : nullptr;
  engine::Label* l = o ? o->Get<engine::Label>() : nullptr;
  engine::gAnswer = l ? l->Text() : std::string();
  return engine::gAnswer.c_str();
}
// An object's rectangle on the canvas, "X Y W H" as the script's `rect` line gives it, when it is
// visible; empty otherwise.
EMSCRIPTEN_KEEPALIVE const char* tarot_rect(const char* path) {
  engine::SceneObject* o = path ? engine::FindObjectByPath(path) : nullptr;
  engine::LayoutRect* r = o ? o->Get<engine::LayoutRect>() : nullptr;
  engine::gAnswer = r && o->ActiveInHierarchy() ? engine::RectWords(r->WorldRect()) : std::string();
  return engine::gAnswer.c_str();
}
// The canvas's size in units, "W H".
EMSCRIPTEN_KEEPALIVE const char* tarot_canvas() {
  engine::gAnswer = std::to_string(engine::Canvas::Size().x) + " " + std::to_string(engine::Canvas::Size().y);
  return engine::gAnswer.c_str();
}
// What the automation script's `check-layout` line finds on the screen shown, a line each.
EMSCRIPTEN_KEEPALIVE const char* tarot_layout() {
  engine::gAnswer.clear();
  for (const std::string& p : engine::LayoutProblems()) engine::gAnswer += p + "\n";
  return engine::gAnswer.c_str();
}
}
