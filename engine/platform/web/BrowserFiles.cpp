// Files in the browser: the POSIX store on emscripten's file system, whose home folder is kept in
// IndexedDB (storage_glue.js loads it before the program starts). Every write that
// reached its file is copied out at once, not on a timer.
#include "engine/core/FilesChanged.h"
#include "engine/platform/Platform.h"
#include "engine/platform/posix/PosixFileStore.h"

#include <emscripten.h>

namespace engine {
namespace {
// clang-format off
EM_JS(void, SyncBrowserStorage, (), {
  if (Module.tarotSyncStorage) Module.tarotSyncStorage();
});
// clang-format on

class BrowserFileStore final : public FileStore {
 public:
  std::optional<std::string> Read(const std::filesystem::path& path, std::string* error) override {
    return files_.Read(path, error);
  }
  bool WriteAtomically(const std::filesystem::path& path, const std::string& data, std::string* error) override {
    return Changed(files_.WriteAtomically(path, data, error));
  }
  bool KeepAside(const std::filesystem::path& path, std::string* error) override {
    return Changed(files_.KeepAside(path, error));
  }
  bool Exists(const std::filesystem::path& path) override { return files_.Exists(path); }
  std::optional<std::uintmax_t> SizeOf(const std::filesystem::path& path) override { return files_.SizeOf(path); }

 private:
  static bool Changed(bool ok) {
    if (ok) FilesChanged::Notify();
    return ok;
  }
  PosixFileStore files_;
};
}  // namespace

std::unique_ptr<FileStore> OpenFileStore() {
  FilesChanged::SetHook([] { SyncBrowserStorage(); });
  return std::make_unique<BrowserFileStore>();
}
}  // namespace engine
