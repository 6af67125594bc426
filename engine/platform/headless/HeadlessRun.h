#pragma once
// A headless run: the automation script of --script, or the app's demo when there is no display,
// stepped at the fixed frame time of --dt. Drawing happens for shots only (every frame with
// --draw-every-frame).
#include "engine/platform/CommandLine.h"
#include "engine/platform/Host.h"
#include "engine/platform/Session.h"

namespace engine {
class FileStore;
// The script's exit code (see ScriptRunner.h), or 2 when the script cannot be read.
int RunHeadless(Session& session, const HostArgs& args, const AppInfo& app, FileStore& store);
}  // namespace engine
