#pragma once
// Keyboard focus. Tab / Shift+Tab and the arrow keys move a ring over the screen's buttons in
// reading order (rows from the top, left to right within a row); Return and Space press the
// focused button as a tap would. A button takes part when a tap at its centre would press it, so
// hidden, covered and spent buttons are skipped. The ring shows from the first move key and hides
// at the next pointer press; under an open overlay they do nothing.
// The platform queues keys at any time on the main thread; the frame's input step delivers them.
#include "engine/ui/Geometry.h"

#include <vector>

namespace engine {
class Button;
class Graphics;

class Focus {
 public:
  enum class Key { Next, Previous, Activate };
  static void QueueKey(Key key);
  static bool HasQueued();
  static void Deliver();
  // A mouse or touch press: the person is pointing, so the ring goes.
  static void PointerUsed();

  static Button* Current();
  static bool RingShown();
  // The buttons the ring visits now, in reading order.
  static std::vector<Button*> Order();
  // Sorts rectangles into reading order; returns their indices.
  static std::vector<std::size_t> ReadingOrder(const std::vector<RectF>& rects);
  // Draws the ring around the focused button (after the scene, below overlays).
  static void DrawRing(Graphics& g);
  static void Reset();
};
}  // namespace engine
