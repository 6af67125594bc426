#include "engine/platform/WindowPlacement.h"

#include <algorithm>

namespace engine {
bool WindowPlacement::Inside(const WindowRect& in, const WindowRect& out) {
  return in.x >= out.x && in.y - kTitleBar >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
}

WindowRect WindowPlacement::Place(const std::vector<WindowRect>& usable, std::size_t display,
                                  std::optional<WindowRect> requestedSize, std::optional<WindowRect> saved) {
  if (!requestedSize && saved && saved->w >= kMinWidth && saved->h >= kMinHeight)
    for (const WindowRect& d : usable)
      if (Inside(*saved, d)) return *saved;
  const WindowRect area = display < usable.size() ? usable[display]
                          : usable.empty()        ? WindowRect{0, 0, 1080, 1920}
                                                  : usable.front();
  WindowRect r;
  if (requestedSize) {
    r.w = requestedSize->w;
    r.h = requestedSize->h;
  } else {
    const int roomH = std::max(area.h - kTitleBar, kMinHeight);
    r.h = std::max(std::min(roomH, area.w * 16 / 9), kMinHeight);
    r.w = r.h * 9 / 16;
  }
  r.x = area.x + std::max(0, (area.w - r.w) / 2);
  r.y = area.y + kTitleBar + std::max(0, (area.h - kTitleBar - r.h) / 2);
  return r;
}
}  // namespace engine
