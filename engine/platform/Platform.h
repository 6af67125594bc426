#pragma once
// What differs between the platforms the host runs on. Each is defined by the backend the build
// links: the desktop's (desktop/) or the browser's (web/); the rest of the host is the same.
#include "engine/core/FileStore.h"
#include "engine/core/OnDemandFiles.h"

#include <filesystem>
#include <memory>

namespace engine {
class Session;
class SdlScreen;

// Before the command line is applied: what the platform knows of the device (language, region)
// and how it waits (timers), so that the command line can still override it.
void StartPlatform();
// The folder the program lies in (its assets are looked for beside it).
std::filesystem::path ProgramDir();
// The files the app reads and writes.
std::unique_ptr<FileStore> OpenFileStore();
// Who gets the asset files that arrive on demand (OnDemandFiles.h), or null where every file is
// local (the desktop). Lives as long as the program.
FileSource* OpenFileSource(const std::filesystem::path& assets);
// The window's loop until the window closes, with its exit code. In a browser the loop belongs to
// the page: this hands it over and does not return, so what it uses must not live on the stack.
int RunWindowLoop(Session& session, SdlScreen& screen);
}  // namespace engine
