// Sharing in a browser: the picture the program saved (in its in-memory file system) and its text
// go to the phone's share sheet where the Web Share API takes a file; else the picture is
// downloaded and the text put on the clipboard (page_glue.js). The page answers with what happened
// (tarot_shared). Under node there is no page: the picture stays where it was saved.
#include "engine/platform/Platform.h"

#include "engine/platform/web/BrowserPage.h"

#include <emscripten.h>

#include <map>
#include <system_error>
#include <utility>

namespace engine {
namespace {
// clang-format off
EM_JS(int, PageShare, (int id, const char* file, const char* name, const char* text), {
  if (!Module.tarotShare) return 0;
  var bytes = FS.readFile(UTF8ToString(file));
  Module.tarotShare(UTF8ToString(name), bytes, UTF8ToString(text)).then(function (outcome) {
    Module._tarot_shared(id, outcome);
  });
  return 1;
});
// clang-format on

std::map<int, std::function<void(Sharing::Outcome)>> gWaiting;
int gLast = 0;
}  // namespace

bool HandOnShared(const std::filesystem::path& picture, const std::string& text,
                  std::function<void(Sharing::Outcome)> done) {
  const int id = ++gLast;
  if (!PageShare(id, picture.c_str(), picture.filename().c_str(), text.c_str())) return false;
  gWaiting[id] = std::move(done);
  // The page holds the picture's bytes now: no copy of it stays in the program's files.
  std::error_code ec;
  std::filesystem::remove(picture, ec);
  return true;
}
}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void tarot_shared(int id, int outcome) {
  auto it = engine::gWaiting.find(id);
  if (it == engine::gWaiting.end()) return;
  auto done = std::move(it->second);
  engine::gWaiting.erase(it);
  using Outcome = engine::Sharing::Outcome;
  const bool known = outcome >= static_cast<int>(Outcome::kShared) && outcome <= static_cast<int>(Outcome::kFailed);
  if (done) done(known ? static_cast<Outcome>(outcome) : Outcome::kFailed);
  engine::BrowserPage::Wake();
}
