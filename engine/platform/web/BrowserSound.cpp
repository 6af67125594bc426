// Sound in a browser: each one-shot is a Web Audio buffer source, decoded once from the clip's file
// and mixed by the browser itself. Nothing of the page runs while a sound plays (no script processor,
// no worklet, no program code), and a still screen runs none: once nothing has played for a second
// the audio context is suspended, and the next sound resumes it. The context is made at the first
// sound (after a tap, so the browser lets it run) and unlocked at the first gesture, as WebKit asks.
#include "engine/core/Log.h"
#include "engine/platform/headless/RecordingAudio.h"
#include "engine/platform/sdl/SdlSystem.h"

#include <emscripten.h>

#include <string>

namespace engine {
namespace {
// clang-format off
EM_JS(int, PagePlaySound, (const char* file, double volume), {
  if (typeof window !== "object") return 0;
  var audio = Module.tarotAudio;
  if (!audio) {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return 0;
    try {
      audio = Module.tarotAudio = { context: new Context(), clips: {}, playing: 0, quiet: 0 };
    } catch (e) {
      return 0;
    }
    var unlock = function () {
      if (audio.context.state !== "running" && audio.playing > 0) audio.context.resume();
    };
    ["pointerdown", "touchend", "keydown"].forEach(function (type) {
      window.addEventListener(type, unlock, { capture: true, passive: true });
    });
  }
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
      if (--audio.playing > 0) return;
      clearTimeout(audio.quiet);
      audio.quiet = setTimeout(function () {
        if (audio.playing === 0 && context.state === "running") context.suspend();
      }, 1000);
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
  explicit BrowserAudio(std::filesystem::path assets) : assets_(std::move(assets)) {}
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
