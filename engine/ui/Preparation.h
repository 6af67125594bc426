#pragma once
// Getting a screen ready before it is shown. While a move waits (the button sound plays), the
// pictures of the screen it leads to are prepared (decoded, resampled to the size drawn), a few a
// frame (kPicturesPerStep: about a third of a frame's time on a phone), so the new screen's first
// frame only draws. Hidden objects count too, after the shown ones: a panel that the screen shows
// later is ready as well.
// Only what lies on the canvas is prepared: a scrolling list's rows below the screen are drawn
// later, if ever, and preparing them would push what the first frame shows out of the picture
// budget. A hint only: what is not ready yet is prepared when drawn.
// What a screen's start sets (a reopened reading's faces) is set on the copy by its components'
// OnPrepareAhead, so those pictures are prepared too.
#include "engine/core/Signal.h"
#include "engine/ui/Graphics.h"

#include <string>

namespace engine {
class Scene;
class Preparation {
 public:
  static constexpr int kPicturesPerStep = 3;
  // Queues the named scene: its file is read in a later step, then its pictures are prepared (an
  // unknown or faulty scene prepares nothing).
  static void PrepareScene(const std::string& name);
  // Queues one picture at the rect it will be drawn at (an overlay's, chosen before it shows).
  static void PreparePicture(Picture picture, RectF rect);
  static bool Pending();
  // Told the name of each scene queued, as it is queued: what a screen shows over itself (an
  // advert) is queued with it.
  static Signal<const std::string&>& Preparing();
  // One step's work: reads a queued scene's file, or prepares the next pictures that are not ready
  // (at most kPicturesPerStep that take work); the loop calls it once a frame, after drawing, while
  // work is pending.
  static void Step(Graphics& g);
  static void Reset();
  // Lets each component of a scene built apart set what its start will show (OnPrepareAhead); the
  // copy runs no hook meanwhile. True when any did.
  static bool DressAhead(Scene& scene);
};
}  // namespace engine
