#pragma once
// Files in memory, for tests of everything that reads or writes through a FileStore.
#include "engine/core/FileStore.h"

#include <map>
#include <mutex>

namespace testing_support {
class MemoryFileStore final : public engine::FileStore {
 public:
  std::optional<std::string> Read(const std::filesystem::path& path, std::string* error) override;
  bool WriteAtomically(const std::filesystem::path& path, const std::string& data, std::string* error) override;
  bool KeepAside(const std::filesystem::path& path, std::string* error) override;
  bool Exists(const std::filesystem::path& path) override;
  std::optional<std::uintmax_t> SizeOf(const std::filesystem::path& path) override;
  std::map<std::string, std::string> files;
  bool failWrites = false;  // writes fail with writeError
  std::string writeError = "disk full";
  std::map<std::string, std::string> unreadable;  // path -> the read error it gives
  int writes = 0;
  mutable std::mutex mutex;
};
}  // namespace testing_support
