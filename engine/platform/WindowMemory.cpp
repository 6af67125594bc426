/*
 * Keeps the window's rect in a small JSON file. Load fills `saved_` with what the file holds, and
 * Save compares the remembered place with it, so an unmoved window causes no write.
 */
#include "engine/platform/WindowMemory.h"

#include "engine/core/FileStore.h"
#include "engine/core/Log.h"
#include "engine/core/SafeJson.h"

namespace engine {
namespace {
constexpr std::size_t kMaxBytes = 4096;
}

std::optional<WindowRect> WindowMemory::Load() {
  const StoredFile f = ReadStored(store_, file_, kMaxBytes);
  // A file that could not be read is left where it is; only one with unusable content is set aside
  // below.
  if (f.outcome != StoredFile::Outcome::Read) return std::nullopt;
  std::string problem;
  const auto json = ParseJsonGuarded(f.text, kMaxBytes, 4, &problem);
  WindowRect r;
  int* fields[] = {&r.x, &r.y, &r.w, &r.h};
  const char* keys[] = {"x", "y", "w", "h"};
  bool ok = json && json->is_object();
  for (int i = 0; ok && i < 4; ++i) {
    const auto it = json->find(keys[i]);
    // The range is checked as long long, before the cast to int could cut the value.
    ok = it != json->end() && it->is_number_integer() && it->get<long long>() >= -100000 &&
         it->get<long long>() <= 100000;
    if (ok) *fields[i] = static_cast<int>(it->get<long long>());
  }
  if (!ok) {
    std::string why;
    if (store_.KeepAside(file_, &why))
      Log::Error("the window's place in " + file_.string() + " does not read; kept aside as .bak");
    return std::nullopt;
  }
  saved_ = r;
  return r;
}

void WindowMemory::Save() {
  if (!place_ || place_ == saved_) return;
  const Json j{{"x", place_->x}, {"y", place_->y}, {"w", place_->w}, {"h", place_->h}};
  std::string problem;
  if (store_.WriteAtomically(file_, j.dump() + "\n", &problem))
    saved_ = place_;
  else
    Log::Error("cannot keep the window's place in " + file_.string() + ": " + problem);
}
}  // namespace engine
