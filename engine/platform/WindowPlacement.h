#pragma once
// Where the window opens. Every place here is the window's inside (what SDL sizes); its frame (the
// window manager's title bar and borders) lies around it and must fit the display's work area too.
// - A size asked for on the command line is used, centred, and kept for that run only.
// - Otherwise the last size and place are restored when the window and its frame still lie inside
//   a display's work area and the size is not below the minimum.
// - Otherwise the window takes the largest portrait 9:16 size whose frame fits the work area of its
//   display, centred there. The work area is the window manager's (without panels and docks); a
//   display whose manager tells none (the usable area is the whole screen) gets 90 % of it.
// - Never smaller than the minimum, at which every screen still reads and taps (14 and 44 points).
#include <optional>
#include <vector>

namespace engine {
struct WindowRect {
  int x = 0, y = 0, w = 0, h = 0;
  friend bool operator==(const WindowRect&, const WindowRect&) = default;
};

struct DisplayArea {
  WindowRect bounds;  // the whole screen
  WindowRect usable;  // the window manager's work area; equal to bounds when it tells none
};

struct WindowFrame {
  // Until the window manager has framed the window its frame is unknown: a title bar's worth.
  int top = 32, left = 0, right = 0, bottom = 0;
};

class WindowPlacement {
 public:
  static constexpr int kMinWidth = 320, kMinHeight = 320;

  static WindowRect Place(const std::vector<DisplayArea>& displays, std::size_t display,
                          std::optional<WindowRect> requestedSize, std::optional<WindowRect> saved,
                          const WindowFrame& frame = {});
  // The area a new window fits into on that display.
  static WindowRect WorkArea(const DisplayArea& d);
  // Whether the window and its frame lie inside `area`.
  static bool Inside(const WindowRect& window, const WindowFrame& frame, const WindowRect& area);
};
}  // namespace engine
