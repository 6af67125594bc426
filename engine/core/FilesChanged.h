#pragma once
// Called after data reached its file for good (an atomic write, a database commit). On the
// desktop that is the end of it; in a browser the files live in memory and the platform copies
// them out to the browser's storage now, so a choice made just before the tab is closed is kept.
#include <functional>

namespace engine {
class FilesChanged {
 public:
  static void Notify();
  static void SetHook(std::function<void()> hook);  // the platform's; empty removes it
};
}  // namespace engine
