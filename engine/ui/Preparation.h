#pragma once
// Getting a screen ready before it is shown. While a move waits (the button sound plays), the
// pictures of the screen it leads to are prepared (decoded, resampled to the size drawn) one a
// frame, so the new screen's first frame only draws. Hidden objects count too: a panel that the
// screen shows later is ready as well. A hint only: what is not ready yet is prepared when drawn.
#include "engine/ui/Graphics.h"

#include <string>

namespace engine {
class Preparation {
public:
  // Queues the pictures of the named scene (an unknown or faulty scene queues nothing).
  static void PrepareScene(const std::string& name);
  static bool Pending();
  // Prepares the next queued picture; the loop calls it once a frame while work is pending.
  static void Step(Graphics& g);
  static void Reset();
};
}  // namespace engine
