/*
 * Keeps file contents in a map keyed by the path's string, with settings that make chosen reads or
 * all writes fail. Each method holds the one mutex for its whole body. Paths are not normalised,
 * so "a/b" and "a/./b" are two files.
 */
#include "support/MemoryFileStore.h"

namespace testing_support {
std::optional<std::string> MemoryFileStore::Read(const std::filesystem::path& path, std::string* error) {
  std::lock_guard lock(mutex);
  // Looked up before the files, so a listed path fails to read even if it has content.
  if (auto bad = unreadable.find(path.string()); bad != unreadable.end()) {
    if (error) *error = bad->second;
    return std::nullopt;
  }
  auto it = files.find(path.string());
  if (it == files.end()) {
    if (error) *error = "no such file";
    return std::nullopt;
  }
  return it->second;
}
bool MemoryFileStore::WriteAtomically(const std::filesystem::path& path, const std::string& data, std::string* error) {
  std::lock_guard lock(mutex);
  if (failWrites) {
    if (error) *error = writeError;
    return false;
  }
  ++writes;
  files[path.string()] = data;
  return true;
}
// A missing file counts as success too, and an earlier .bak is overwritten.
bool MemoryFileStore::KeepAside(const std::filesystem::path& path, std::string*) {
  std::lock_guard lock(mutex);
  auto it = files.find(path.string());
  if (it != files.end()) {
    files[path.string() + ".bak"] = it->second;
    files.erase(it);
  }
  return true;
}
std::optional<std::uintmax_t> MemoryFileStore::SizeOf(const std::filesystem::path& path) {
  std::lock_guard lock(mutex);
  auto it = files.find(path.string());
  if (it == files.end()) return std::nullopt;
  return it->second.size();
}
bool MemoryFileStore::Exists(const std::filesystem::path& path) {
  std::lock_guard lock(mutex);
  return files.count(path.string()) != 0;
}
}  // namespace testing_support
