#pragma once
// Where the window opens. A size asked for on the command line is kept; otherwise the last size
// and place are restored when they still lie inside a display's usable area; otherwise the window
// takes the largest portrait 9:16 size that fits the usable area of its display. A new place is
// centred on that display and never starts above its top (the title bar must stay reachable).
#include <optional>
#include <vector>

namespace engine {
struct WindowRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

class WindowPlacement {
 public:
  // Room left above the window's area for the window manager's title bar.
  static constexpr int kTitleBar = 32;
  static constexpr int kMinWidth = 270, kMinHeight = 480;

  // `usable`: each display's usable area (without panels); `display`: the one it opens on.
  static WindowRect Place(const std::vector<WindowRect>& usable, std::size_t display,
                          std::optional<WindowRect> requestedSize, std::optional<WindowRect> saved);
  static bool Inside(const WindowRect& inner, const WindowRect& outer);
};
}  // namespace engine
