// Sound in a browser: each one-shot is a Web Audio buffer source, decoded once from the clip's file
// and mixed by the browser itself. Nothing of the page runs while a sound plays (no script processor,
// no worklet, no program code), and a still screen runs none: once nothing has played for a second
// the audio context is suspended, and the next sound resumes it. The context is made and started
// inside the person's first touch, click or key (WebKit starts one only there; the program's own
// sound for that tap comes a frame later, outside it), and started again by every gesture that
// finds it suspended, so the first tap already sounds.
#include "engine/core/Log.h"
#include "engine/platform/headless/RecordingAudio.h"
#include "engine/platform/sdl/SdlSystem.h"

#include <emscripten.h>

#include <string>

namespace engine {
namespace {
// clang-format off
EM_JS(void, PageReadyAudio, (), {
  if (typeof window !== "object" || Module.tarotAudio) return;
  var Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return;
  var audio = Module.tarotAudio = { context: null, clips: {}, playing: 0, quiet: 0 };
  audio.make = function () {
    if (!audio.context) {
      try {
        audio.context = new Context();
      } catch (e) {
        return null;
      }
    }
    return audio.context;
  };
  audio.rest = function () {
    clearTimeout(audio.quiet);
    audio.quiet = setTimeout(function () {
      if (audio.playing === 0 && audio.context.state === "running") audio.context.suspend();
    }, 1000);
  };
  var wake = function () {
    var context = audio.make();
    if (!context || context.state === "running") return;
    context.resume();
    if (audio.playing === 0) audio.rest();
  };
  ["pointerdown", "pointerup", "touchend", "keydown"].forEach(function (type) {
    window.addEventListener(type, wake, { capture: true, passive: true });
  });
});

EM_JS(int, PagePlaySound, (const char* file, double volume), {
  var audio = Module.tarotAudio;
  if (!audio || !audio.make()) return 0;
  var context = audio.context;
  var path = UTF8ToString(file);
  var play = function (clip) {
    var source = context.createBufferSource();
    var gain = context.createGain();
    source.buffer = clip.buffer;
    gain.gain.value = volume;
    source.connect(gain);
    gain.connect(context.destination);
    source.onended = function () {
      source.disconnect();
      gain.disconnect();
      if (--audio.playing === 0) audio.rest();
    };
    audio.playing++;
    clearTimeout(audio.quiet);
    if (context.state !== "running") context.resume();
    source.start();
  };
  var clip = audio.clips[path];
  if (clip && clip.failed) return 1;
  if (!clip) {
    var bytes;
    try {
      bytes = FS.readFile(path);
    } catch (e) {
      audio.clips[path] = { failed: true };
      return -1;
    }
    clip = audio.clips[path] = { buffer: null, waiting: [] };
    var copy = bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength);
    context.decodeAudioData(copy, function (buffer) {
      clip.buffer = buffer;
      clip.waiting.forEach(function (p) { p(clip); });
      clip.waiting = [];
    }, function () {
      clip.failed = true;
      clip.waiting = [];
      console.warn("cannot decode sound " + path + "; it stays silent");
    });
  }
  if (clip.buffer) play(clip);
  else clip.waiting.push(play);
  return 1;
});
// clang-format on

class BrowserAudio final : public AudioDevice {
 public:
  explicit BrowserAudio(std::filesystem::path assets) : assets_(std::move(assets)) { PageReadyAudio(); }
  void PlayOneShot(const ClipAsset& clip, float volume) override {
    if (PagePlaySound((assets_ / clip.path).c_str(), static_cast<double>(volume)) < 0)
      Log::Error("cannot load sound " + clip.path + "; it stays silent");
  }

 private:
  std::filesystem::path assets_;
};
}  // namespace

std::unique_ptr<AudioDevice> SdlSystem::OpenAudio(bool window, const std::filesystem::path& assets) {
  if (window) return std::make_unique<BrowserAudio>(assets);
  return std::make_unique<RecordingAudio>();
}
}  // namespace engine
