#pragma once
// Keyboard focus. Tab / Shift+Tab move a ring over the screen's controls in reading order (rows from
// the top, left to right within a row), wrapping at the ends; the arrow keys move it to the nearest
// control in their direction, as laid out. Return and Space press the focused control as a tap
// would. The ring shows from the first key and hides at the next pointer press.
//
// Which controls take part: those of the top layer, that is an open overlay made of objects
// (SceneOverlay.h) or else the screen, where a tap at the control's centre would press it, so that
// hidden, covered and spent ones are skipped. A control inside a scroll view counts while it is
// scrolled out of sight, and the view scrolls to show it when it takes the focus. A full-screen veil
// that takes any tap is no control, unless it is the layer's only way out (a card shown large).
// Under an overlay that is not made of objects the keys do nothing.
//
// Focus is kept: a control that a layer (a dialog, the consent form) covers gives the focus to the
// layer's first control and takes it back when the layer goes; a screen that is left and opened
// again focuses the control that had the focus when it was left, while the keyboard is in use. A
// control that is spent (a drawn card) keeps its place in the ring, so the next Tab moves on to its
// neighbour, but it is neither drawn with the ring nor pressed.
//
// Long texts: the arrows Up and Down, Page Up / Page Down, Home / End and Space (with no ring
// shown) scroll the scroll view that holds the focus or, failing that, the screen's one scroll view.
// In a view of text (no controls inside it) Up and Down scroll it until its end and then move the
// focus on; in a view of controls (a grid) they move the focus, and the view follows it.
// The platform queues keys at any time on the main thread; the frame's input step delivers them.
#include "engine/ui/Geometry.h"

#include <optional>
#include <vector>

namespace engine {
class Button;
class Graphics;
class ScrollView;

class Focus {
 public:
  enum class Key { Next, Previous, Activate, Up, Down, Left, Right, PageUp, PageDown, Home, End, Space };
  static void QueueKey(Key key);
  static bool HasQueued();
  static void Deliver();
  // A mouse or touch press: the person is pointing, so the ring goes.
  static void PointerUsed();

  static Button* Current();
  static bool RingShown();
  // The controls the ring visits now, in reading order.
  static std::vector<Button*> Order();
  // Whether `b` takes part now (see above).
  static bool Reachable(Button& b);
  // Sorts rectangles into reading order; returns their indices.
  static std::vector<std::size_t> ReadingOrder(const std::vector<RectF>& rects);
  // The index of the rectangle nearest `from` in the direction of an arrow key (Up, Down, Left or
  // Right), if any lies that way: distance along the direction counts, distance across it counts
  // double.
  static std::optional<std::size_t> Nearest(const RectF& from, const std::vector<RectF>& rects, Key arrow);
  // The scroll view the scrolling keys move now, or nullptr.
  static ScrollView* ScrolledByKeys();
  // Draws the ring around the focused control (after the scene and its overlays).
  static void DrawRing(Graphics& g);
  static void Reset();
};
}  // namespace engine
