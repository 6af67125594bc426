#pragma once
#include "engine/platform/Host.h"

namespace app {
// Everything the host needs to know about the tarot app.
engine::AppInfo Describe();
// Registers every component type of the app with the scene registry.
void RegisterComponents();
}  // namespace app
