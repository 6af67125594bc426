#include "engine/platform/Host.h"

#include "engine/core/Changes.h"
#include "engine/core/Device.h"
#include "engine/core/Diagnostics.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Options.h"
#include "engine/core/Random.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Scenes.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/platform/headless/RecordingAudio.h"
#include "engine/platform/posix/PosixFileStore.h"
#include "engine/platform/sdl/SdlAudio.h"
#include "engine/platform/sdl/SdlGraphics.h"
#include "engine/ui/Drawing.h"
#include "engine/ui/Input.h"
#include "engine/ui/Overlay.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <png.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <unistd.h>

#ifndef TAROT_VERSION
#define TAROT_VERSION "0"
#endif

namespace engine {
namespace {
namespace fs = std::filesystem;

const char* kUsage =
    "usage: %s [options]\n"
    "  (no options)            open the window\n"
    "  --headless              run offscreen with a fixed frame time\n"
    "  --script FILE           run an automation script (one action a line)\n"
    "  --window WxH            window size in pixels (default 450x800)\n"
    "  --dt S                  headless frame time in seconds (default 1/60)\n"
    "  --seed N                seed the random generator\n"
    "  --device-language CODE  act as a device in this language (es, en_GB, fr_FR...)\n"
    "  --consent-region R      eea or other: where the consent rules apply\n"
    "  --ads-latency S         seconds an advert takes to load (house adverts)\n"
    "  --config-dir DIR        folder for settings (default $XDG_CONFIG_HOME/%s)\n"
    "  --data-dir DIR          folder for the journal (default $XDG_DATA_HOME/%s; headless: a new\n"
    "                          temporary folder, removed at exit)\n"
    "  --assets DIR            folder of the assets (default next to the program)\n"
    "  --log FILE              also write the log to FILE\n"
    "  --draw-every-frame      headless: draw every frame (benchmarks)\n"
    "  --check                 validate every scene and asset, then exit\n"
    "  --help, --version\n";

struct Args {
  bool headless = false, check = false, help = false, version = false, drawEveryFrame = false;
  std::optional<std::string> script, assets, configDir, dataDir, log, deviceLanguage, consentRegion, adsLatency, window;
  double dt = 1.0 / 60.0;
  std::optional<std::uint64_t> seed;
};

bool ParseArgs(int argc, char** argv, Args& a, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string k = argv[i];
    auto value = [&](std::optional<std::string>& out) {
      if (i + 1 >= argc) {
        error = k + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::optional<std::string> v;
    if (k == "--headless") a.headless = true;
    else if (k == "--check") a.check = true;
    else if (k == "--help" || k == "-h") a.help = true;
    else if (k == "--version") a.version = true;
    else if (k == "--draw-every-frame") a.drawEveryFrame = true;
    else if (k == "--script") { if (!value(a.script)) return false; }
    else if (k == "--assets") { if (!value(a.assets)) return false; }
    else if (k == "--config-dir") { if (!value(a.configDir)) return false; }
    else if (k == "--data-dir") { if (!value(a.dataDir)) return false; }
    else if (k == "--log") { if (!value(a.log)) return false; }
    else if (k == "--device-language") { if (!value(a.deviceLanguage)) return false; }
    else if (k == "--consent-region") {
      if (!value(a.consentRegion)) return false;
      if (*a.consentRegion != "eea" && *a.consentRegion != "other") {
        error = "--consent-region takes eea or other";
        return false;
      }
    } else if (k == "--ads-latency") {
      if (!value(a.adsLatency)) return false;
      char* end = nullptr;
      double d = std::strtod(a.adsLatency->c_str(), &end);
      if (end == a.adsLatency->c_str() || *end || d < 0 || d > 600) {
        error = "--ads-latency takes seconds from 0 to 600";
        return false;
      }
    } else if (k == "--window") { if (!value(a.window)) return false; }
    else if (k == "--dt") {
      if (!value(v)) return false;
      char* end = nullptr;
      a.dt = std::strtod(v->c_str(), &end);
      if (end == v->c_str() || *end || !(a.dt > 0) || a.dt > 1) {
        error = "--dt takes seconds above 0 and at most 1";
        return false;
      }
    } else if (k == "--seed") {
      if (!value(v)) return false;
      char* end = nullptr;
      a.seed = std::strtoull(v->c_str(), &end, 10);
      if (end == v->c_str() || *end) {
        error = "--seed takes a whole number";
        return false;
      }
    } else {
      error = "unknown option " + k + " (see --help)";
      return false;
    }
  }
  return true;
}

fs::path ExeDir() {
  std::error_code ec;
  auto p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path() : p.parent_path();
}

fs::path FindAssets(const Args& a) {
  if (a.assets) return *a.assets;
  fs::path exe = ExeDir();
  for (fs::path c : {exe / "assets", exe / ".." / "share" / "tarot" / "assets"}) {
    std::error_code ec;
    if (fs::is_directory(c, ec)) return fs::weakly_canonical(c, ec);
  }
  return exe / "assets";
}

fs::path FindConfigDir(const Args& a, const std::string& name) {
  if (a.configDir) return *a.configDir;
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x && fs::path(x).is_absolute()) return fs::path(x) / name;
  if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".config" / name;
  return fs::current_path() / ("." + name);
}

// User data that grows (the journal). A headless run without --data-dir gets a folder of its own,
// so that scripts and tests never touch the user's journal.
fs::path FindDataDir(const Args& a, const std::string& name, bool headless, bool* temporary) {
  *temporary = false;
  if (a.dataDir) return *a.dataDir;
  if (headless) {
    std::string pattern = (fs::temp_directory_path() / (name + "-data-XXXXXX")).string();
    if (::mkdtemp(pattern.data())) {
      *temporary = true;
      return pattern;
    }
  }
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x && fs::path(x).is_absolute()) return fs::path(x) / name;
  if (const char* h = std::getenv("HOME"); h && *h) return fs::path(h) / ".local" / "share" / name;
  return fs::current_path() / ("." + name + "-data");
}

bool LoadCatalogue(const fs::path& assets, FileStore& store, std::string& problem) {
  std::string error;
  auto text = ReadCapped(store, assets / "scenes" / "scenes.json", 64 * 1024, &error);
  if (!text) {
    problem = (assets / "scenes" / "scenes.json").string() + ": " + error;
    return false;
  }
  auto doc = ParseJsonGuarded(*text, 64 * 1024, 4, &error);
  if (!doc || !doc->is_object() || !(*doc)["scenes"].is_array() || (*doc)["scenes"].empty()) {
    problem = (assets / "scenes" / "scenes.json").string() + ": " + (error.empty() ? "expected {\"scenes\": [names]}" : error);
    return false;
  }
  std::vector<std::pair<std::string, SceneBuilder>> entries;
  for (auto& n : (*doc)["scenes"]) {
    if (!n.is_string() || n.get<std::string>().empty() || n.get<std::string>().find('/') != std::string::npos ||
        n.get<std::string>().find("..") != std::string::npos) {
      problem = (assets / "scenes" / "scenes.json").string() + ": scene names must be plain names";
      return false;
    }
    std::string name = n.get<std::string>();
    fs::path file = assets / "scenes" / (name + ".json");
    entries.emplace_back(name, [file, assets, &store](Scene& scene) { SceneLoader::BuildFromFile(scene, store, file, assets); });
  }
  Scenes::SetCatalogue(std::move(entries));
  return true;
}

// A shot straight from the frame's rows with libpng: SDL_image's IMG_SavePNG first converts the
// whole frame (8 MB at 1080 x 1920) and tries every row filter at zlib's default level, several
// times slower than the frame itself. The pixels written are the same.
bool WritePng(const char* path, SDL_Surface* s, std::string& problem) {
  if (s->format->format != SDL_PIXELFORMAT_ARGB8888) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) {
      problem = SDL_GetError();
      return false;
    }
    bool ok = WritePng(path, argb, problem);
    SDL_FreeSurface(argb);
    return ok;
  }
  std::FILE* f = std::fopen(path, "wb");
  if (!f) {
    problem = std::string("cannot open ") + path;
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  volatile bool ok = false;  // read after a longjmp from libpng
  if (info && setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(s->w), static_cast<png_uint_32>(s->h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
#if SDL_BYTEORDER == SDL_BIG_ENDIAN
    png_set_swap_alpha(png);  // ARGB8888 lies in memory as A, R, G, B
#else
    png_set_bgr(png);  // ARGB8888 lies in memory as B, G, R, A
#endif
    for (int y = 0; y < s->h; ++y) png_write_row(png, static_cast<png_bytep>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
    png_write_end(png, info);
    ok = true;
  }
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  if (std::fclose(f) != 0) ok = false;
  if (!ok) {
    problem = std::string("cannot write ") + path;
    std::remove(path);
  }
  return ok;
}

class Session : public ScriptTarget {
public:
  Session(const Args& a, const AppInfo& app) : args_(a), app_(app) {
    if (const char* f = std::getenv("TAROT_FRAME_TIMES"); f && *f) frameTimesFile_ = f;
    if (const char* f = std::getenv("TAROT_STATS"); f && *f) statsFile_ = f;
  }
  ~Session() override {
    WriteMeasurements();
    Shutdown();
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  bool StartVideo(bool headless, std::string& problem) {
    headless_ = headless;
    if (headless) {
      surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_ARGB8888);
      if (!surface_) {
        problem = SDL_GetError();
        return false;
      }
      renderer_ = SDL_CreateSoftwareRenderer(surface_);
    } else {
      int w = 450, h = 800;
      if (args_.window && std::sscanf(args_.window->c_str(), "%dx%d", &w, &h) != 2) w = 450, h = 800;
      w = std::clamp(w, 90, 4000);
      h = std::clamp(h, 160, 4000);
      window_ = SDL_CreateWindow(app_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
      if (!window_) {
        problem = SDL_GetError();
        return false;
      }
      SDL_SetWindowMinimumSize(window_, 180, 320);
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
      if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
      problem = SDL_GetError();
      return false;
    }
    graphics_ = std::make_unique<SdlGraphics>(renderer_, assets_);
    Graphics::SetCurrent(graphics_.get());
    if (headless) {
      audio_ = std::make_unique<RecordingAudio>();
    } else {
      auto sdl = std::make_unique<SdlAudio>(assets_);
      if (sdl->Ok()) audio_ = std::move(sdl);
      else audio_ = std::make_unique<RecordingAudio>();
    }
    Audio::SetDevice(audio_.get());
    return true;
  }

  void Shutdown() {
    Settings::Flush();
    Scenes::Reset();
    Overlays::CloseAll();
    Audio::SetDevice(nullptr);
    audio_.reset();
    Graphics::SetCurrent(nullptr);
    graphics_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
  }

  fs::path assets_;

  // One frame. While an overlay covers the app, the app's frames and game time stand still: only
  // the overlay gets input and is drawn.
  void Step(double dt) override {
    const bool timed = !frameTimesFile_.empty();
    const auto start = timed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
    const long long drawnBefore = framesDrawn_;
    StepFrame(dt);
    ++steps_;
    if (timed) {
      auto us = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
      const std::string scene = Scenes::Active() ? Scenes::Active()->Name() : std::string();
      if (frameScenes_.empty() || frameScenes_.back().second != scene) frameScenes_.emplace_back(frameTimes_.size(), scene);
      frameTimes_.push_back({static_cast<std::uint32_t>(us), framesDrawn_ != drawnBefore});
    }
  }

  void StepFrame(double dt) {
    if (Overlays::AppCovered()) {
      Input::Deliver(0);
    } else {
      RunFrame(dt, FrameSteps{[dt] {
                                Input::Deliver(static_cast<float>(dt));
                                Input::Animate(static_cast<float>(dt));
                              },
                              {}});
    }
    if (!headless_ || args_.drawEveryFrame) Draw(false);
  }

  void Draw(bool force) {
    std::uint64_t c = Changes::Count();
    if (!force && c == drawnAt_) return;
    // A screen loaded at the end of this frame has not started yet (its labels are still empty).
    if (!force && Scenes::LastLoadFrame() == Time::Frame()) return;
    drawnAt_ = c;
    graphics_->BeginFrame();
    DrawEverything(*graphics_, Rgba{13, 10, 42, 255});
    graphics_->EndFrame();
    if (window_) SDL_RenderPresent(renderer_);
    ++framesDrawn_;
    if (!statsFile_.empty()) {
      peakPictures_ = std::max(peakPictures_, graphics_->DecodedPictures());
      peakCardPictures_ = std::max(peakCardPictures_, graphics_->DecodedPicturesUnder("cards/"));
    }
  }

  // Benchmark figures, only when asked for through the environment: per-frame step times
  // (TAROT_FRAME_TIMES=FILE) and counters such as decoded pictures (TAROT_STATS=FILE).
  void WriteMeasurements() {
    if (!frameTimesFile_.empty()) {
      if (std::FILE* f = std::fopen(frameTimesFile_.c_str(), "w")) {
        std::fprintf(f, "# frame\tmicroseconds\tdrawn\tscene\n");
        std::size_t sceneAt = 0;
        std::string scene;
        for (std::size_t i = 0; i < frameTimes_.size(); ++i) {
          while (sceneAt < frameScenes_.size() && frameScenes_[sceneAt].first <= i) scene = frameScenes_[sceneAt++].second;
          std::fprintf(f, "%zu\t%u\t%d\t%s\n", i, frameTimes_[i].micros, frameTimes_[i].drawn ? 1 : 0, scene.c_str());
        }
        std::fclose(f);
      }
    }
    if (!statsFile_.empty() && graphics_) {
      if (std::FILE* f = std::fopen(statsFile_.c_str(), "w")) {
        std::fprintf(f, "steps %lld\nframes_drawn %lld\ndecoded_pictures_peak %zu\ndecoded_card_pictures_peak %zu\n"
                        "decoded_pictures_at_exit %zu\ndecoded_card_pictures_at_exit %zu\n",
                     steps_, framesDrawn_, peakPictures_, peakCardPictures_, graphics_->DecodedPictures(),
                     graphics_->DecodedPicturesUnder("cards/"));
        std::fclose(f);
      }
    }
  }

  bool Shot(const std::string& file, std::string& problem) override {
    Draw(true);
    SDL_Surface* s = surface_;
    SDL_Surface* owned = nullptr;
    if (!s) {
      int w = 0, h = 0;
      SDL_GetRendererOutputSize(renderer_, &w, &h);
      owned = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
      if (owned) SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, owned->pixels, owned->pitch);
      s = owned;
    }
    bool ok = s && WritePng(file.c_str(), s, problem);
    if (owned) SDL_FreeSurface(owned);
    return ok;
  }

  double FrameTime() const override { return args_.dt; }

  int RunWindow() {
    Uint32 wakeEvent = SDL_RegisterEvents(1);
    MainThread::SetWakeHook([wakeEvent] {
      SDL_Event e{};
      e.type = wakeEvent;
      SDL_PushEvent(&e);
    });
    Uint64 last = SDL_GetPerformanceCounter();
    bool running = true, idle = false;
    while (running) {
      SDL_Event e;
      // While an overlay covers the app its queued work waits, so only input can need a frame.
      bool covered = Overlays::AppCovered();
      bool busy = Input::HasQueued() ||
                  (!covered && (Scenes::NeedsFrames() || MainThread::HasPending() || animating_));
      // A still screen waits for the next event instead of spinning.
      bool got = busy ? SDL_PollEvent(&e) : SDL_WaitEventTimeout(&e, 500);
      if (!busy) idle = true;
      while (got) {
        HandleEvent(e, running);
        got = SDL_PollEvent(&e);
      }
      Uint64 now = SDL_GetPerformanceCounter();
      double dt = static_cast<double>(now - last) / static_cast<double>(SDL_GetPerformanceFrequency());
      last = now;
      if (idle) {
        dt = 1.0 / 60.0;  // time slept while nothing could change is not game time
        idle = false;
      }
      covered = Overlays::AppCovered();
      bool needs = Input::HasQueued() || Changes::Count() != drawnAt_ ||
                   (!covered && (Scenes::NeedsFrames() || MainThread::HasPending() || animating_));
      if (!needs) continue;
      if (Overlays::AppCovered()) {
        Input::Deliver(0);
      } else {
        RunFrame(dt, FrameSteps{[&] {
                                  Input::Deliver(static_cast<float>(dt));
                                  animating_ = Input::Animate(static_cast<float>(dt));
                                },
                                {}});
      }
      std::uint64_t before = drawnAt_;
      Draw(false);
      // Without vsync (software fallback) keep to about 60 frames a second.
      if (drawnAt_ == before) SDL_Delay(8);
    }
    MainThread::SetWakeHook({});
    return 0;
  }

private:
  void HandleEvent(const SDL_Event& e, bool& running) {
    auto toCanvas = [&](int x, int y) {
      // Mouse coordinates are in window points; the renderer may have more pixels (high DPI).
      int ww = 1, wh = 1, pw = 1, ph = 1;
      SDL_GetWindowSize(window_, &ww, &wh);
      SDL_GetRendererOutputSize(renderer_, &pw, &ph);
      Vec2 px{static_cast<float>(x) * static_cast<float>(pw) / static_cast<float>(ww),
              static_cast<float>(y) * static_cast<float>(ph) / static_cast<float>(wh)};
      return graphics_->Fit().ToCanvas(px);
    };
    switch (e.type) {
      case SDL_QUIT:
        running = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
          graphics_->UpdateOutputSize();
          Changes::Mark();
        } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
          Draw(true);
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
          Settings::Flush();  // going to the background
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        Settings::Flush();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          Input::QueuePointerDown(toCanvas(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
          Input::QueuePointerMove(toCanvas(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
          Input::QueuePointerUp(toCanvas(e.button.x, e.button.y));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        Vec2 c = toCanvas(static_cast<int>(e.tfinger.x * static_cast<float>(ww)),
                          static_cast<int>(e.tfinger.y * static_cast<float>(wh)));
        if (e.type == SDL_FINGERDOWN) Input::QueuePointerDown(c);
        else if (e.type == SDL_FINGERMOTION) Input::QueuePointerMove(c);
        else Input::QueuePointerUp(c);
        break;
      }
      case SDL_MOUSEWHEEL: {
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        float notches = static_cast<float>(e.wheel.y);
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        Input::QueueWheel(toCanvas(mx, my), notches);
        break;
      }
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) Input::QueueBack();
        break;
      default:
        break;
    }
  }

  const Args& args_;
  const AppInfo& app_;
  bool headless_ = true, animating_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  std::unique_ptr<SdlGraphics> graphics_;
  std::unique_ptr<AudioDevice> audio_;
  std::uint64_t drawnAt_ = 0;
  long long framesDrawn_ = 0;

  struct StepRecord {
    std::uint32_t micros;
    bool drawn;
  };
  std::string frameTimesFile_, statsFile_;
  std::vector<StepRecord> frameTimes_;
  std::vector<std::pair<std::size_t, std::string>> frameScenes_;  // first frame of each scene run
  long long steps_ = 0;
  std::size_t peakPictures_ = 0, peakCardPictures_ = 0;
};

int RunCheck(const fs::path& assets, const AppInfo& app, FileStore& store) {
  std::vector<std::string> faults;
  std::string missing;
  if (!SdlGraphics::FontFilesPresent(assets, &missing)) faults.push_back("missing font " + missing);
  for (const auto& name : Scenes::Names()) {
    Scene scratch(name);
    try {
      SceneLoader::BuildFromFile(scratch, store, assets / "scenes" / (name + ".json"), assets);
    } catch (const std::exception& e) {
      faults.push_back(e.what());
    }
  }
  if (app.check) app.check(assets, faults);
  for (auto& f : faults) std::fprintf(stderr, "check: %s\n", f.c_str());
  if (!faults.empty()) {
    std::fprintf(stderr, "check: %zu fault(s)\n", faults.size());
    return 1;
  }
  std::printf("check: %zu scenes and the assets in %s are valid\n", Scenes::Names().size(), assets.c_str());
  return 0;
}
}  // namespace

int RunHost(int argc, char** argv, const AppInfo& app) {
  Args args;
  std::string error;
  if (!ParseArgs(argc, argv, args, error)) {
    std::fprintf(stderr, "%s: %s\n", app.name.c_str(), error.c_str());
    return 2;
  }
  if (args.help) {
    std::printf(kUsage, app.name.c_str(), app.name.c_str(), app.name.c_str());
    return 0;
  }
  if (args.version) {
    std::printf("%s %s\n", app.name.c_str(), app.version.empty() ? TAROT_VERSION : app.version.c_str());
    return 0;
  }
  Log::AddSink(LineSink::Stderr());
  if (args.log) {
    if (auto sink = LineSink::File(*args.log)) Log::AddSink(sink);
    else std::fprintf(stderr, "%s: cannot open the log file %s; logging to stderr only\n", app.name.c_str(), args.log->c_str());
  }
  if (args.seed) Random::Seed(*args.seed);
  else Random::SeedFromSystem();
  if (args.deviceLanguage) Device::OverrideLanguage(*args.deviceLanguage);
  if (args.consentRegion) Options::Set("consent-region", *args.consentRegion);
  if (args.adsLatency) Options::Set("ads-latency", *args.adsLatency);

  PosixFileStore store;
  fs::path assets = FindAssets(args);
  std::error_code ec;
  if (!fs::is_directory(assets, ec)) {
    std::fprintf(stderr, "%s: the assets folder is missing (looked for %s, and share/tarot/assets beside the program's folder); reinstall the app or pass --assets DIR\n", app.name.c_str(),
                 assets.c_str());
    return 1;
  }
  RegisterUiTypes();
  if (app.registerTypes) app.registerTypes();
  std::string problem;
  if (!LoadCatalogue(assets, store, problem)) {
    std::fprintf(stderr, "%s: the scene list is unusable: %s\n", app.name.c_str(), problem.c_str());
    return 1;
  }
  if (args.check) return RunCheck(assets, app, store);

  std::string missing;
  if (!SdlGraphics::FontFilesPresent(assets, &missing)) {
    std::fprintf(stderr, "%s: a font is missing from the assets: %s\n", app.name.c_str(), missing.c_str());
    return 1;
  }
  if (app.startupCheck && !app.startupCheck(assets, &problem)) {
    std::fprintf(stderr, "%s: %s\n", app.name.c_str(), problem.c_str());
    return 1;
  }

  fs::path configDir = FindConfigDir(args, app.name);
  Settings::Open(store, configDir / "settings.json");

  bool headless = args.headless;
  std::string demoNote;
  if (!headless) {
    bool video = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO) == 0 ||
                 SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    std::string why = video ? "" : SDL_GetError();
    // Without X11 or Wayland SDL may still start on an offscreen, dummy or console driver, where no
    // one would see the window: that is no display either.
    const char* driver = video ? SDL_GetCurrentVideoDriver() : nullptr;
    if (video && (!driver || (std::string(driver) != "x11" && std::string(driver) != "wayland"))) {
      why = std::string("only the \"") + (driver ? driver : "?") + "\" video driver is available";
      SDL_Quit();
      video = false;
    }
    if (!video) {
      std::fprintf(stderr, "%s: no display available (%s); running a short headless demo instead\n", app.name.c_str(),
                   why.c_str());
      headless = true;
      demoNote = "demo";
      // The demo taps through a reading; a consent form asked of nobody would stop it.
      if (!args.consentRegion) Options::Set("consent-region", "other");
    }
  }
  if (headless && SDL_Init(0) != 0) {
    std::fprintf(stderr, "%s: cannot start SDL: %s\n", app.name.c_str(), SDL_GetError());
    return 1;
  }
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "%s: cannot start the font engine: %s\n", app.name.c_str(), TTF_GetError());
    return 1;
  }
  bool temporaryData = false;
  const fs::path dataDir = FindDataDir(args, app.name, headless, &temporaryData);
  Options::Set("data-dir", dataDir.string());
  struct RemoveAtExit {
    fs::path dir;
    ~RemoveAtExit() {
      std::error_code ignored;
      if (!dir.empty()) fs::remove_all(dir, ignored);
    }
  } temporaryDataGuard{temporaryData ? dataDir : fs::path()};
  Input::Install();
  int rc = 0;
  {
    Session session(args, app);
    session.assets_ = assets;
    if (!session.StartVideo(headless, problem)) {
      std::fprintf(stderr, "%s: cannot create the %s: %s\n", app.name.c_str(), headless ? "offscreen surface" : "window",
                   problem.c_str());
      return 1;
    }
    if (app.onStart) app.onStart(assets, configDir);
    if (!Scenes::LoadImmediately(Scenes::Names().front())) {
      std::fprintf(stderr, "%s: the start-up scene cannot be loaded\n", app.name.c_str());
      return 1;
    }
    if (headless) {
      std::string script;
      std::string scriptName = "demo";
      if (args.script) {
        std::string err;
        auto text = ReadCapped(store, *args.script, 1024 * 1024, &err);
        if (!text) {
          std::fprintf(stderr, "%s: cannot read the script %s: %s\n", app.name.c_str(), args.script->c_str(), err.c_str());
          return 2;
        }
        script = *text;
        scriptName = *args.script;
      } else {
        script = app.demoScript;
        fs::path out = fs::temp_directory_path() / (app.name + "-demo");
        fs::create_directories(out, ec);
        std::string replaced;
        for (std::size_t i = 0; i < script.size(); ++i) {
          if (script.compare(i, 5, "$OUT/") == 0) {
            replaced += (out / "").string();
            i += 4;
          } else {
            replaced += script[i];
          }
        }
        script = replaced;
        std::fprintf(stderr, "%s: headless demo; screenshots go to %s\n", app.name.c_str(), out.c_str());
      }
      rc = RunScript(session, script, scriptName, std::cout, std::cerr);
      if (!args.script) std::fprintf(stderr, "%s: demo finished; screenshots are in %s\n", app.name.c_str(),
                                     (fs::temp_directory_path() / (app.name + "-demo")).c_str());
    } else {
      rc = session.RunWindow();
    }
    if (app.onQuit) app.onQuit();
    Settings::Flush();
  }
  MainThread::Clear();
  TTF_Quit();
  SDL_Quit();
  return rc;
}
}  // namespace engine
