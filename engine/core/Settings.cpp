#include "engine/core/Settings.h"

#include "engine/core/FileStore.h"
#include "engine/core/Log.h"
#include "engine/core/SafeJson.h"

#include <limits>
#include <set>

namespace engine {
namespace {
struct State {
  FileStore* store = nullptr;
  std::filesystem::path file;
  std::map<std::string, std::int32_t> values;
  bool dirty = false;
  bool keepAsidePending = false;
  bool readOnly = false;  // the file could not be read: it is left exactly as it is this run
  std::string problem;
  std::set<std::string> reported;  // save failures already told, one line per kind
};
State& S() {
  static State s;
  return s;
}
}  // namespace

std::optional<std::map<std::string, std::int32_t>> Settings::Parse(const std::string& text, std::string* error) {
  auto doc = ParseJsonGuarded(text, kMaxFileBytes, 4, error);
  if (!doc) return std::nullopt;
  if (!doc->is_object()) {
    if (error) *error = "settings file is not a JSON object";
    return std::nullopt;
  }
  std::map<std::string, std::int32_t> out;
  for (auto it = doc->begin(); it != doc->end(); ++it) {
    const auto& v = it.value();
    if (!v.is_number_integer()) {
      if (error) *error = "setting \"" + it.key() + "\" is not an integer";
      return std::nullopt;
    }
    // Values above INT64_MAX are stored unsigned; read as int64 they would wrap into range.
    bool tooBig = v.is_number_unsigned() &&
                  v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    auto n = tooBig ? std::int64_t{0} : v.get<std::int64_t>();
    if (tooBig || n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max()) {
      if (error) *error = "setting \"" + it.key() + "\" is out of range";
      return std::nullopt;
    }
    out[it.key()] = static_cast<std::int32_t>(n);
  }
  return out;
}

std::string Settings::Serialise(const std::map<std::string, std::int32_t>& values) {
  Json j = Json::object();
  for (const auto& [k, v] : values) j[k] = v;
  return j.dump(2) + "\n";
}

void Settings::Open(FileStore& store, std::filesystem::path file) {
  S() = State{};
  S().store = &store;
  S().file = std::move(file);
  StoredFile stored = ReadStored(store, S().file, kMaxFileBytes);
  std::string error = stored.problem;
  switch (stored.outcome) {
    case StoredFile::Outcome::Missing:
      return;
    case StoredFile::Outcome::Unreadable:
      // It may hold a good choice (a read error, a file left root-owned by a run with sudo):
      // saving the defaults over it would lose that choice.
      S().readOnly = true;
      S().problem = "settings file " + S().file.string() + " cannot be read (" + error +
                    "); using defaults for this run and leaving the file as it is, so changes are not saved";
      Log::Error(S().problem);
      return;
    case StoredFile::Outcome::Read:
      if (auto parsed = Parse(stored.text, &error)) {
        S().values = std::move(*parsed);
        return;
      }
      break;
    case StoredFile::Outcome::TooLarge:
      break;
  }
  S().problem = "settings file " + S().file.string() + " could not be read (" + error +
                "); using defaults and keeping the old file as .bak";
  Log::Error(S().problem);
  S().keepAsidePending = true;
}

void Settings::Close() {
  Flush();
  S() = State{};
}

std::int32_t Settings::GetInt(const std::string& key, std::int32_t fallback) {
  auto it = S().values.find(key);
  return it == S().values.end() ? fallback : it->second;
}
void Settings::SetInt(const std::string& key, std::int32_t value) {
  auto [it, inserted] = S().values.try_emplace(key, value);
  if (!inserted && it->second == value) {
    // Saving the same value again still counts as a save request; cheap, and keeps intent visible.
    S().dirty = true;
    return;
  }
  it->second = value;
  S().dirty = true;
}
bool Settings::Has(const std::string& key) { return S().values.count(key) != 0; }
bool Settings::Dirty() { return S().dirty; }
const std::string& Settings::LastProblem() { return S().problem; }

bool Settings::Flush() {
  if (!S().dirty || !S().store) return true;
  // A failed save is told once per kind and tried again at the next change, not at every frame.
  S().dirty = false;
  if (S().readOnly) return true;
  auto failed = [](std::string problem) {
    S().problem = std::move(problem);
    if (S().reported.insert(S().problem).second)
      Log::Error(S().problem + "; the change holds until the app closes and is saved again at the next change");
    return false;
  };
  std::string error;
  if (S().keepAsidePending) {
    if (!S().store->KeepAside(S().file, &error)) return failed("could not keep the bad settings file aside: " + error);
    S().keepAsidePending = false;
  }
  if (!S().store->WriteAtomically(S().file, Serialise(S().values), &error))
    return failed("could not save settings to " + S().file.string() + ": " + error);
  return true;
}

}  // namespace engine
