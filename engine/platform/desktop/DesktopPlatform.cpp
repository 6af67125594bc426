#include "engine/platform/Platform.h"

#include "engine/platform/posix/PosixFileStore.h"
#include "engine/platform/posix/PosixFolders.h"
#include "engine/platform/sdl/SdlWindowLoop.h"

namespace engine {
// The locale comes from the environment and the advert source waits on its own thread.
void StartPlatform() {}
LocaleInfo DeviceLocale() { return EnvironmentLocale(); }

std::filesystem::path ProgramDir() {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : p.parent_path();
}

std::filesystem::path DefaultConfigDir(const std::string& appName) { return XdgConfigDir(appName); }
std::filesystem::path DefaultDataDir(const std::string& appName) { return XdgDataDir(appName); }

std::unique_ptr<FileStore> OpenFileStore() { return std::make_unique<PosixFileStore>(); }

// Installed programs carry all their assets.
FileSource* OpenFileSource(const std::filesystem::path&) { return nullptr; }

bool HandOnShared(const std::filesystem::path&, const std::string&, std::function<void(Sharing::Outcome)>) {
  return false;
}

int RunWindowLoop(Session& session, SdlScreen& screen) { return SdlWindowLoop(session, screen).Run(); }
}  // namespace engine
