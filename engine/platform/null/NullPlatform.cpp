// The null platform: every question answered plainly, no window and no sound. It builds and runs
// headless wherever SDL and a C++ library do, and is where a new port starts: copy this folder,
// name it in TAROT_PLATFORM's list (engine/CMakeLists.txt) and answer each function for the device.
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/posix/PosixFileStore.h"

namespace engine {
void StartPlatform() {}
LocaleInfo DeviceLocale() { return LocaleInfo{"en", ""}; }

// Assets are then looked for in the working folder, or named with --assets.
std::filesystem::path ProgramDir() { return std::filesystem::current_path(); }

std::filesystem::path DefaultConfigDir(const std::string& appName) {
  return std::filesystem::current_path() / ("." + appName);
}
std::filesystem::path DefaultDataDir(const std::string& appName) {
  return std::filesystem::current_path() / ("." + appName + "-data");
}
std::optional<std::filesystem::path> UserPicturesFolder() { return std::nullopt; }
std::optional<std::filesystem::path> UserDocumentsFolder() { return std::nullopt; }
bool OfferAsDownload(const std::filesystem::path&) { return false; }

std::unique_ptr<FileStore> OpenFileStore() { return std::make_unique<PosixFileStore>(); }
FileSource* OpenFileSource(const std::filesystem::path&) { return nullptr; }

bool HandOnShared(const std::filesystem::path&, const std::string&, std::function<void(Sharing::Outcome)>) {
  return false;
}

int RunWindowLoop(Session&, SdlScreen&) {
  Log::Error("this build has no window (the null platform): run it with --headless");
  return 1;
}
}  // namespace engine
