#include "engine/platform/Host.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/RunClock.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/AssetCheck.h"
#include "engine/platform/CommandLine.h"
#include "engine/platform/OnDemandIndex.h"
#include "engine/platform/PictureList.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SceneCatalogue.h"
#include "engine/platform/Session.h"
#include "engine/platform/WindowMemory.h"
#include "engine/platform/headless/HeadlessRun.h"
#include "engine/platform/posix/HeapTuning.h"
#include "engine/platform/posix/LibraryQuiet.h"
#include "engine/platform/sdl/SdlScreen.h"
#include "engine/platform/sdl/SdlSharing.h"
#include "engine/platform/sdl/SdlSystem.h"
#include "engine/ui/Drawing.h"
#include "engine/ui/Input.h"
#include "engine/ui/Overlay.h"

#include <cstdio>

namespace engine {
namespace {
namespace fs = std::filesystem;

struct Run {
  const HostArgs& args;
  const AppInfo& app;
  fs::path assets, configDir;
  FileStore& store;
};

// A temporary folder of the run, removed with everything in it when the run ends.
struct RemovedAtExit {
  fs::path dir;
  ~RemovedAtExit() {
    std::error_code ignored;
    if (!dir.empty()) fs::remove_all(dir, ignored);
  }
};

// The host's own words to the person at the terminal, before the log or beside it.
void Tell(const AppInfo& app, const std::string& message) {
  std::fprintf(stderr, "%s: %s\n", app.name.c_str(), message.c_str());
}
int Fail(const AppInfo& app, int code, const std::string& message) {
  Tell(app, message);
  return code;
}

void StartLog(const HostArgs& args, const AppInfo& app) {
  Log::AddSink(LineSink::Stderr());
  if (!args.log) return;
  if (auto sink = LineSink::File(*args.log))
    Log::AddSink(sink);
  else
    Tell(app, "cannot open the log file " + *args.log + "; logging to stderr only");
}

// The app from its first scene to its end, in the window or headless.
int RunApp(const Run& run, bool window) {
  const AppInfo& app = run.app;
  std::string problem;
  // On the heap, as the screen that keeps it: a browser's window loop outlives this call's stack.
  auto memory = std::make_unique<WindowMemory>(run.store, FindStateDir(run.args.configDir, app.name) / "window.json");
  auto screen = window ? SdlScreen::Window(app.title, run.args.window, memory.get(), run.assets, app.windowIcon,
                                           app.fonts, problem)
                       : SdlScreen::Offscreen(run.args.window, run.assets, app.fonts, problem);
  if (!screen)
    return Fail(app, 1, std::string("cannot create the ") + (window ? "window" : "offscreen surface") + ": " + problem);
  // The sound device opens once the first frame shows (the start-up screen plays nothing): it
  // takes a browser a tenth of a second. Held here, so it outlives the scenes' clips (below).
  auto audio = std::make_shared<std::unique_ptr<AudioDevice>>();
  RunClock::UseRealTime(window);
  // On the heap: a browser's window loop outlives this call's stack (Platform.h).
  auto measurements = std::make_unique<Measurements>(app.name, app.pictureCounters);
  auto sharing = std::make_unique<SdlSharing>(run.assets, app.fonts);
  Sharing::SetCurrent(sharing.get());
  int rc = 0;
  {
    auto session = std::make_unique<Session>(*screen, app.background, *measurements);
    session->AfterFirstFrame([audio, window, assets = run.assets] {
      *audio = SdlSystem::OpenAudio(window, assets);
      Audio::SetDevice(audio->get());
    });
    session->AfterFirstFrame(app.onFirstFrame);
    if (app.onStart) app.onStart(run.assets, run.configDir);
    if (!Scenes::LoadImmediately(Scenes::Names().front()))
      rc = Fail(app, 1, "the start-up scene cannot be loaded");
    else if (window)
      rc = RunWindowLoop(*session, *screen);
    else
      rc = RunHeadless(*session, run.args, app, run.store);
    if (app.onQuit) app.onQuit();
    Settings::Flush();
  }
  // Scene objects hold the screen's text images and the sound device's clips: they go first.
  Scenes::Reset();
  Overlays::CloseAll();
  Audio::SetDevice(nullptr);
  Sharing::SetCurrent(nullptr);
  return rc;
}

// SDL for the run; without a display, a window run becomes the app's headless demo.
std::unique_ptr<SdlSystem> StartSdl(const HostArgs& args, const AppInfo& app, bool& window) {
  std::string noDisplay, problem;
  window = !args.headless;
  auto sdl = SdlSystem::Start(window, &noDisplay, problem);
  if (!sdl && window && !noDisplay.empty()) {
    Tell(app, "no display available (" + noDisplay + "); running a short headless demo instead");
    window = false;
    for (const auto& [name, value] : app.demoOptions)
      if (!args.extra.count(name)) Options::Set(name, value);
    sdl = SdlSystem::Start(false, nullptr, problem);
  }
  if (!sdl) Tell(app, problem);
  return sdl;
}
}  // namespace

int RunHost(int argc, char** argv, const AppInfo& app) {
  HostArgs args;
  std::string error;
  if (!ParseCommandLine(argc, argv, app.options, args, error)) return Fail(app, 2, error);
  if (args.help) {
    std::fputs(UsageText(app.name, app.name, app.options).c_str(), stdout);
    return 0;
  }
  if (args.version) {
    std::printf("%s %s\n", app.name.c_str(), app.version.c_str());
    return 0;
  }
  LibraryQuiet::ShowLibraryOutput(args.verbose);
  StartLog(args, app);
  KeepLargeBlocksMapped();
  Device::UseLocaleSource(&DeviceLocale);
  StartPlatform();
  if (args.seed)
    Random::Seed(*args.seed);
  else
    Random::SeedFromSystem();
  if (args.deviceLanguage) Device::OverrideLanguage(*args.deviceLanguage);
  for (const auto& [name, value] : args.extra) Options::Set(name, value);

  auto files = OpenFileStore();
  FileStore& store = *files;
  const fs::path assets = FindAssets(args.assets, app.name);
  std::error_code ec;
  if (!fs::is_directory(assets, ec))
    return Fail(app, 1,
                "the assets folder is missing (looked for " + assets.string() + ", and share/" + app.name +
                    "/assets beside the program's folder); reinstall the app or pass --assets DIR");
  auto index = ReadOnDemandIndex(store, assets, &error);
  if (!index) return Fail(app, 1, "the assets are unusable: " + error);
  OnDemandFiles::Use(OpenFileSource(assets), std::move(*index));
  RegisterUiTypes();
  if (app.registerTypes) app.registerTypes();
  if (!LoadSceneCatalogue(assets, store, error)) return Fail(app, 1, "the scene list is unusable: " + error);
  if (args.check) return RunCheck(assets, app, store);
  if (args.listPictures) return ListPictures(*args.listPictures, {app.windowIcon});
  LoadContext::SetAssetsRequired(false);
  if (auto missing = MissingFont(assets, app.fonts))
    return Fail(app, 1, "a font is missing from the assets: " + missing->string());
  if (app.startupCheck && !app.startupCheck(assets, &error)) return Fail(app, 1, error);

  bool window = false;
  auto sdl = StartSdl(args, app, window);
  if (!sdl) return 1;
  // The demo (headless without a script) taps through the app: it must not save the user's settings.
  const bool demo = !window && !args.script;
  RemovedAtExit temporaryConfig{demo && !args.configDir ? MakePrivateFolder(app.name + "-config-") : fs::path()};
  if (demo && !args.configDir && temporaryConfig.dir.empty())
    return Fail(app, 1, "cannot make a temporary settings folder for the demo");
  const Run run{args, app, assets,
                temporaryConfig.dir.empty() ? FindConfigDir(args.configDir, app.name) : temporaryConfig.dir, store};
  Settings::Open(store, run.configDir / "settings.json");
  bool temporaryData = false;
  const fs::path dataDir = FindDataDir(args.dataDir, app.name, !window, &temporaryData);
  Options::Set("data-dir", dataDir.string());
  if (temporaryData) Options::Set("data-dir-temporary", "yes");
  RemovedAtExit temporaryDataGuard{temporaryData ? dataDir : fs::path()};
  Input::Install();
  int rc = RunApp(run, window);
  MainThread::Clear();
  return rc;
}
}  // namespace engine
