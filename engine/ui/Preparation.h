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
  // Queues the named scene: its file is read in a later step, then its pictures are prepared (an
  // unknown or faulty scene prepares nothing).
  static void PrepareScene(const std::string& name);
  static bool Pending();
  // One piece of work: reads a queued scene's file, or prepares the next picture that is not ready;
  // the loop calls it once a frame, after drawing, while work is pending.
  static void Step(Graphics& g);
  static void Reset();
};
}  // namespace engine
