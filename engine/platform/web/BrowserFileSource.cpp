// Asset files on demand in a browser: fetched from the site's assets/ folder beside the page (the
// service worker answers from its cache when it has them), checked against the index's size and
// SHA-256, written into the in-memory file system, then the loop is woken to draw them. Nothing is
// fetched before the first frame: until then the first download has the link to itself. Under
// node the assets are real files and nothing is fetched.
#include "engine/platform/Platform.h"

#include "engine/platform/web/BrowserPage.h"

#include <emscripten.h>

#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {
// Answers through tarot_fetched(id, error): error 0 when the file is in place.
// clang-format off
EM_JS(void, FetchAssetFile, (int id, const char* url, const char* target, double size, const char* sha256), {
  var where = UTF8ToString(url), file = UTF8ToString(target), digest = UTF8ToString(sha256);
  function answer(why) {
    var text = why ? allocateUTF8(String(why)) : 0;
    Module._tarot_fetched(id, text);
  }
  function hex(buffer) {
    return Array.prototype.map.call(new Uint8Array(buffer), function (b) { return (b + 256).toString(16).slice(1); }).join("");
  }
  // A request that stalls gives its place up: it is asked again later like any failure.
  var stop = typeof AbortController === "function" ? new AbortController() : null;
  var timer = setTimeout(function () { if (stop) stop.abort(); }, 20000);
  fetch(where, {cache: "no-cache", signal: stop ? stop.signal : undefined}).then(function (r) {
    if (!r.ok) throw new Error("the server answered " + r.status);
    return r.arrayBuffer();
  }).then(function (bytes) {
    if (bytes.byteLength !== size) throw new Error(bytes.byteLength + " bytes, not " + size);
    // Pages served over plain http from another host have no digest function: the size is checked.
    var check = (typeof crypto === "object" && crypto.subtle) ? crypto.subtle.digest("SHA-256", bytes) : Promise.resolve(null);
    return check.then(function (d) {
      if (d && hex(d) !== digest) throw new Error("its content is not this build's");
      FS.mkdirTree(file.substring(0, file.lastIndexOf("/")));
      FS.writeFile(file, new Uint8Array(bytes));
      answer(0);
    });
  }).catch(function (e) {
    // No answer at all (offline, the server gone): the page says once that some pictures need a
    // connection; the card shows its back meanwhile.
    if (e instanceof TypeError && Module.tarotPictureUnreachable) Module.tarotPictureUnreachable();
    answer(e && e.name === "AbortError" ? "no answer within 20 s" : e && e.message ? e.message : e || "the network failed");
  }).finally(function () { clearTimeout(timer); });
});
// clang-format on

// clang-format off
EM_JS(int, InBrowser, (), {
  return typeof window === "object" && typeof fetch === "function" ? 1 : 0;
});
// clang-format on

class BrowserFileSource final : public FileSource {
 public:
  explicit BrowserFileSource(std::filesystem::path assets) : assets_(std::move(assets)) {}
  void Fetch(const OnDemandFile& file) override {
    if (!shown_) {
      early_.push_back(file);
      return;
    }
    const int id = ++last_;
    asked_[id] = file.path;
    const std::string url = "assets/" + file.path, target = (assets_ / file.path).string();
    FetchAssetFile(id, url.c_str(), target.c_str(), static_cast<double>(file.size), file.sha256.c_str());
  }
  void FirstFrameShown() {
    shown_ = true;
    for (const auto& file : std::exchange(early_, {})) Fetch(file);
  }
  void Answer(int id, const char* error) {
    auto it = asked_.find(id);
    if (it == asked_.end()) return;
    const std::string path = std::move(it->second);
    asked_.erase(it);
    if (error)
      OnDemandFiles::Failed(path, error);
    else
      OnDemandFiles::Arrived(path);
    BrowserPage::Wake();
  }

 private:
  std::filesystem::path assets_;
  int last_ = 0;
  std::map<int, std::string> asked_;
  bool shown_ = false;
  std::vector<OnDemandFile> early_;  // asked for before the first frame, in order
};
BrowserFileSource* gSource = nullptr;
}  // namespace

void BrowserPage::FetchFromNowOn() {
  if (gSource) gSource->FirstFrameShown();
}

FileSource* OpenFileSource(const std::filesystem::path& assets) {
  if (!InBrowser()) return nullptr;
  if (!gSource) gSource = new BrowserFileSource(assets);  // lives as long as the page
  return gSource;
}
}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void tarot_fetched(int id, char* error) {
  if (engine::gSource) engine::gSource->Answer(id, error);
  std::free(error);
}
