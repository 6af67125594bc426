#pragma once
// The language the interface shows, as the app sets it from its own choice (a saved one, else its
// start-up rule), which may differ from the device's: what the engine and the services show beside
// the app's screens follows it (the consent form, the page around a browser's canvas). Until the
// app sets one, the device's language. Main thread only.
#include <functional>
#include <string>

namespace engine {
class InterfaceLanguage {
 public:
  // `code` is an ISO 639-1 code ("es", "en", "fr"); empty returns to the device's language. The
  // watcher hears every change, once.
  static void Set(std::string code);
  static std::string Current();
  // One watcher, the platform's (the browser's page); nullptr for none.
  static void Watch(std::function<void(const std::string&)> watcher);
};
}  // namespace engine
