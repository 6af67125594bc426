#pragma once
// The POSIX answers to the platform's questions about the device (Platform.h), for the platforms
// that run on a POSIX system to give: the locale variables, and the XDG base folders.
#include "engine/core/Device.h"

#include <filesystem>
#include <string>

namespace engine {
// The locale variables, by ResolveLocale's precedence.
LocaleInfo EnvironmentLocale();
// $XDG_CONFIG_HOME/<appName> (absolute only), else ~/.config/<appName>, else ./.<appName>.
std::filesystem::path XdgConfigDir(const std::string& appName);
// $XDG_DATA_HOME/<appName> (absolute only), else ~/.local/share/<appName>, else ./.<appName>-data.
std::filesystem::path XdgDataDir(const std::string& appName);
}  // namespace engine
