/*
 * Stores the app's language code in a global and falls back to the device's language on each read
 * while it is empty.
 */
#include "engine/core/InterfaceLanguage.h"

#include "engine/core/Device.h"

#include <utility>

namespace engine {
namespace {
std::string gCode;
std::function<void(const std::string&)> gWatcher;
}  // namespace

void InterfaceLanguage::Set(std::string code) {
  if (code == gCode) return;
  gCode = std::move(code);
  // Passes the resolved language, so clearing the code hands the watcher the device's language,
  // not "".
  if (gWatcher) gWatcher(Current());
}

std::string InterfaceLanguage::Current() { return gCode.empty() ? Device::Language() : gCode; }

void InterfaceLanguage::Watch(std::function<void(const std::string&)> watcher) { gWatcher = std::move(watcher); }
}  // namespace engine
