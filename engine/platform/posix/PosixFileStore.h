#pragma once
#include "engine/core/FileStore.h"

namespace engine {
// Files on a POSIX system. A save holds an advisory lock (flock) on the folder, writes a temporary
// file of its own ("<file>.tmp-XXXXXX", created exclusively, never through a symlink, mode 0600),
// fsyncs it, renames it over the file and fsyncs the folder: a crash leaves the old or the new file,
// and two copies of the app saving at once cannot empty it or make a save write elsewhere.
class PosixFileStore final : public FileStore {
 public:
  std::optional<std::string> Read(const std::filesystem::path& path, std::string* error) override;
  bool WriteAtomically(const std::filesystem::path& path, const std::string& data, std::string* error) override;
  bool KeepAside(const std::filesystem::path& path, std::string* error) override;
  bool Exists(const std::filesystem::path& path) override;
  std::optional<std::uintmax_t> SizeOf(const std::filesystem::path& path) override;
};
}  // namespace engine
