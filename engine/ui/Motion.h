#pragma once
// Whether the person asked for reduced motion: things that would glide (scroll inertia, the app's
// own animations) jump to their end instead. The platform may say the person prefers it; the app
// decides, from that and its own setting, and sets it once at start and on every change.
namespace engine {
class Motion {
 public:
  static bool Reduced() { return reduced_; }
  static void SetReduced(bool reduced) { reduced_ = reduced; }
  // The platform's preference (a browser's prefers-reduced-motion); the desktop has none to read.
  static bool PlatformPrefersReduced() { return platformPrefers_; }
  static void SetPlatformPrefersReduced(bool prefers) { platformPrefers_ = prefers; }
  // The platform's preference changed while running (the person toggled it in the phone's
  // settings): the app's hook decides again.
  static void PlatformPreferenceChanged(bool prefers) {
    platformPrefers_ = prefers;
    if (onPlatformChange_) onPlatformChange_();
  }
  static void SetOnPlatformChange(void (*hook)()) { onPlatformChange_ = hook; }

 private:
  static inline bool reduced_ = false;
  static inline bool platformPrefers_ = false;
  static inline void (*onPlatformChange_)() = nullptr;
};
}  // namespace engine
