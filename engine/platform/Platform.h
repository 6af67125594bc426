#pragma once
// What differs between the platforms the host runs on. Each is defined by the one platform folder
// the build links, chosen by TAROT_PLATFORM: the desktop's (desktop/), the browser's (web/), or the
// null platform (null/), which answers every question plainly and is where a new port starts. The
// rest of the host, and the app, ask only this header.
#include "engine/core/Device.h"
#include "engine/core/FileStore.h"
#include "engine/core/OnDemandFiles.h"
#include "engine/ui/Sharing.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Session;
class SdlScreen;

// Before the command line is applied: what the platform knows of the device (language, region)
// and how it waits (timers), so that the command line can still override it.
void StartPlatform();
// The device's language and region as the platform reads them (the host makes it Device's source).
LocaleInfo DeviceLocale();
// The folder the program lies in (its assets are looked for beside it).
std::filesystem::path ProgramDir();
// Where settings and growing user data live when the command line names no folder.
std::filesystem::path DefaultConfigDir(const std::string& appName);
std::filesystem::path DefaultDataDir(const std::string& appName);
// The user's pictures folder, when the platform names one (shared pictures are offered there).
std::optional<std::filesystem::path> UserPicturesFolder();
// The user's documents folder, when the platform names one (exports of the journal go there).
std::optional<std::filesystem::path> UserDocumentsFolder();
// Hands a file the app has just saved to the user where the platform keeps no folder of theirs: the
// browser offers it as a download of its name (and the copy in the app's storage is no longer
// needed). False where saved files stay where they were written.
bool OfferAsDownload(const std::filesystem::path& file);
// The files the app reads and writes.
std::unique_ptr<FileStore> OpenFileStore();
// Who gets the asset files that arrive on demand (OnDemandFiles.h), or null where every file is
// local (the desktop). Lives as long as the program.
FileSource* OpenFileSource(const std::filesystem::path& assets);
// Hands a saved picture and its text on by the platform's own way (Sharing::HandOn), or false
// where it has none (the desktop: the picture stays in the pictures folder).
bool HandOnShared(const std::filesystem::path& picture, const std::string& text,
                  std::function<void(Sharing::Outcome)> done);
// The window's loop until the window closes, with its exit code. In a browser the loop belongs to
// the page: this hands it over and does not return, so what it uses must not live on the stack.
int RunWindowLoop(Session& session, SdlScreen& screen);
}  // namespace engine
