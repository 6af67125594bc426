#pragma once
// Full-screen layers above the scene (a service's screen, say). While one is open it takes every
// tap and the back key; one that covers the app stops the app's frames and game time, as a phone
// does when another activity takes the screen.
#include "engine/ui/Graphics.h"

#include <memory>
#include <vector>

namespace engine {
class Scene;

class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual void Draw(Graphics& g) = 0;
  virtual void Tap(Vec2 canvasPoint) = 0;
  virtual void Back() {}
  virtual bool CoversApp() const { return true; }
  // The overlay's own objects, for one made of them (SceneOverlay.h): paths reach into it.
  virtual Scene* Tree() { return nullptr; }
};

class Overlays {
 public:
  static void Open(std::shared_ptr<Overlay> overlay);
  static void Close(const Overlay* overlay);
  static Overlay* Top();
  // The top overlay, kept alive for as long as the caller holds it: an overlay may close itself
  // while it handles a tap.
  static std::shared_ptr<Overlay> TopShared();
  static std::size_t Count();
  static bool AppCovered();
  static void DrawAll(Graphics& g);
  static void CloseAll();
};
}  // namespace engine
