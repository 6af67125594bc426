#include "engine/platform/WindowPlacement.h"

#include <algorithm>

namespace engine {
WindowRect WindowPlacement::WorkArea(const DisplayArea& d) {
  if (!(d.usable == d.bounds)) return d.usable;
  const int w = d.bounds.w * 9 / 10, h = d.bounds.h * 9 / 10;
  return {d.bounds.x + (d.bounds.w - w) / 2, d.bounds.y + (d.bounds.h - h) / 2, w, h};
}

bool WindowPlacement::Inside(const WindowRect& in, const WindowFrame& f, const WindowRect& out) {
  return in.x - f.left >= out.x && in.y - f.top >= out.y && in.x + in.w + f.right <= out.x + out.w &&
         in.y + in.h + f.bottom <= out.y + out.h;
}

WindowRect WindowPlacement::Place(const std::vector<DisplayArea>& displays, std::size_t display,
                                  std::optional<WindowRect> requestedSize, std::optional<WindowRect> saved,
                                  const WindowFrame& f) {
  if (!requestedSize && saved && saved->w >= kMinWidth && saved->h >= kMinHeight)
    for (const DisplayArea& d : displays)
      if (Inside(*saved, f, d.usable)) return *saved;
  const DisplayArea fallback{{0, 0, 1080, 1920}, {0, 0, 1080, 1920}};
  const DisplayArea& on = display < displays.size() ? displays[display]
                          : displays.empty()        ? fallback
                                                    : displays.front();
  WindowRect area = WorkArea(on);
  WindowRect r;
  if (requestedSize) {
    r.w = requestedSize->w;
    r.h = requestedSize->h;
  } else {
    const int roomW = area.w - f.left - f.right, roomH = area.h - f.top - f.bottom;
    r.h = std::max(std::min(roomH, roomW * 16 / 9), kMinHeight);
    r.w = std::max(r.h * 9 / 16, kMinWidth);
  }
  // Centred with its frame; a window too large for the work area is centred on the whole screen
  // instead, and one too large for that starts at its top left, so the title bar stays reachable.
  const int outerW = r.w + f.left + f.right, outerH = r.h + f.top + f.bottom;
  if (outerW > area.w || outerH > area.h) area = on.bounds;
  r.x = area.x + std::max(0, (area.w - outerW) / 2) + f.left;
  r.y = area.y + std::max(0, (area.h - outerH) / 2) + f.top;
  return r;
}
}  // namespace engine
