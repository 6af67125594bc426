#pragma once
// Input routing. The platform queues pointer, wheel and back events as they arrive; the frame's
// input step delivers them in order:
// - an open overlay takes every event;
// - a press and release that moved less than a few units is a tap: the topmost active image that
//   catches taps under the point takes it, and the nearest Button on it or its ancestors is pressed;
// - a press inside a scroll view that moves further becomes a drag of that scroll view instead;
// - the back key presses the active scene's back button, if it has one;
// - the help key (F1) runs the app's help handler, unless an overlay is open.
#include "engine/ui/Geometry.h"

#include <functional>
#include <vector>

namespace engine {
class SceneObject;
class ScrollView;

class Input {
 public:
  static constexpr float kTapSlop = 24;  // canvas units a tap may wander

  // Where a tap on `o` counts: its rect (turned as its picture is drawn), and for a button at least
  // Canvas::kMinControlPoints each way around its centre, so that a control drawn small on a small screen still takes a
  // fingertip (LayoutCheck reports where such an area would cover another control).
  static RectF TouchArea(const SceneObject& o);

  // Platform side, any time on the main thread (canvas coordinates).
  static void QueuePointerDown(Vec2 p);
  static void QueuePointerMove(Vec2 p);
  static void QueuePointerUp(Vec2 p);
  static void QueueWheel(Vec2 p, float notches);
  static void QueueBack();
  static void QueueHelp();
  static bool HasQueued();

  // Frame side: delivers the queued events.
  static void Deliver(float dt);
  // Scroll inertia; true while something still moves.
  static bool Animate(float dt);

  static SceneObject* CurrentSelected();
  static void SetCurrentSelected(SceneObject* o);

  // The topmost active image catching taps at p, inside every clipping scroll view above it.
  static SceneObject* HitTest(Vec2 p);
  static ScrollView* ScrollViewAt(Vec2 p);
  // A whole tap at p, at once (tests and scripts go through the queue instead).
  static void Tap(Vec2 p);
  static void Back();
  // Whether the back key would do anything now (an overlay is open, or there is a back button to
  // press): the browser keeps its Back for the app only then, so a Back on the main menu leaves.
  static bool BackWouldAct();
  // The same among the objects under these roots only (an overlay's own objects).
  static SceneObject* HitTestUnder(const std::vector<SceneObject*>& roots, Vec2 p);
  static void TapUnder(const std::vector<SceneObject*>& roots, Vec2 p);
  static void BackUnder(const std::vector<SceneObject*>& roots);

  // What the help key does: the app's own (its help screen), set once at start.
  static void SetHelpHandler(std::function<void()> handler);

  static void Reset();
  // Drops pointers to objects about to be freed; the platform registers it once.
  static void Install();
};

// Visits active objects in drawing order (scene, then kept objects; parents before children),
// with the clip rectangle that applies to each (scroll views clip their children).
void ForEachVisible(const std::function<void(SceneObject&, const RectF* clip)>& fn);
void ForEachVisibleUnder(const std::vector<SceneObject*>& roots,
                         const std::function<void(SceneObject&, const RectF* clip)>& fn);
}  // namespace engine
