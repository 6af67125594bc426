#pragma once
#include "engine/core/FileStore.h"

namespace engine {
// Files on a POSIX system. Writes go to "<file>.tmp", are fsynced, renamed over the file, and the
// folder is fsynced, so a crash leaves either the old or the new file.
class PosixFileStore final : public FileStore {
public:
  std::optional<std::string> Read(const std::filesystem::path& path, std::string* error) override;
  bool WriteAtomically(const std::filesystem::path& path, const std::string& data, std::string* error) override;
  bool KeepAside(const std::filesystem::path& path, std::string* error) override;
  bool Exists(const std::filesystem::path& path) override;
  std::optional<std::uintmax_t> SizeOf(const std::filesystem::path& path) override;
};
}  // namespace engine
