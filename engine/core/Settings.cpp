#include "engine/core/Settings.h"

#include "engine/core/Diagnostics.h"
#include "engine/core/FileStore.h"
#include "engine/core/SafeJson.h"

#include <limits>

namespace engine {
namespace {
struct State {
  FileStore* store = nullptr;
  std::filesystem::path file;
  std::map<std::string, std::int32_t> values;
  bool dirty = false;
  bool keepAsidePending = false;
  std::string problem;
};
State& S() { static State s; return s; }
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
  if (!store.Exists(S().file)) return;
  std::string error;
  auto text = ReadCapped(store, S().file, kMaxFileBytes, &error);
  std::optional<std::map<std::string, std::int32_t>> parsed;
  if (text) parsed = Parse(*text, &error);
  if (parsed) {
    S().values = std::move(*parsed);
    return;
  }
  S().problem = "settings file " + S().file.string() + " could not be read (" + error +
                "); using defaults and keeping the old file as .bak";
  Diagnostics::Report(S().problem);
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
  std::string error;
  if (S().keepAsidePending) {
    if (!S().store->KeepAside(S().file, &error)) {
      S().problem = "could not keep the bad settings file aside: " + error;
      Diagnostics::Report(S().problem);
      return false;
    }
    S().keepAsidePending = false;
  }
  if (!S().store->WriteAtomically(S().file, Serialise(S().values), &error)) {
    S().problem = "could not save settings to " + S().file.string() + ": " + error;
    Diagnostics::Report(S().problem);
    return false;
  }
  S().dirty = false;
  return true;
}

}  // namespace engine
