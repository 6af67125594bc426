#pragma once
// The persistent store of integer settings.
// - Setting a value never writes inside the call: the store is marked dirty and the frame loop
//   calls Flush() at the end of the frame (at most one save per frame), and again when the app
//   goes to the background and when it quits.
// - A missing file reads as defaults. A corrupt file (read whole, but too large or not parsing) also
//   reads as defaults, never stops the app, and is moved aside to "<file>.bak" before the next save
//   replaces it, so nothing is silently lost. A file that cannot be read at all is left untouched:
//   the run uses defaults and saves nothing over it.
// - A failed save is logged once per kind of failure; the values stay in memory and the save is
//   tried again at the next change.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class FileStore;

class Settings {
 public:
  static constexpr std::size_t kMaxFileBytes = 64 * 1024;

  // Opens the store on a file; reads it at once.
  static void Open(FileStore& store, std::filesystem::path file);
  static void Close();  // flushes, then forgets the file (tests)
  static std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0);
  static void SetInt(const std::string& key, std::int32_t value);
  static bool Has(const std::string& key);
  static bool Dirty();
  static bool Flush();  // writes when dirty; false when the write failed (retried at the next change)
  static const std::string& LastProblem();  // the last read or write problem, for messages

  // The file format: a JSON object of integers. Exposed for tests and fuzzing.
  static std::optional<std::map<std::string, std::int32_t>> Parse(const std::string& text, std::string* error);
  static std::string Serialise(const std::map<std::string, std::int32_t>& values);
};
}  // namespace engine
