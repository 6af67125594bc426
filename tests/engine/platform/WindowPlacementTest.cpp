// Where the window opens, for the displays a laptop and a desktop have.
#include "engine/platform/WindowPlacement.h"

#include <gtest/gtest.h>

using engine::WindowPlacement;
using engine::WindowRect;

TEST(WindowPlacement, TheLargestPortraitThatFitsCentredBelowTheTop) {
  const struct {
    const char* name;
    std::vector<WindowRect> usable;
    std::size_t display;
    std::optional<WindowRect> requested, saved;
    WindowRect expected;
  } cases[] = {
      {"laptop 1366x768 with a top panel", {{0, 28, 1366, 740}}, 0, {}, {}, {484, 60, 398, 708}},
      {"desktop 1920x1200", {{0, 0, 1920, 1170}}, 0, {}, {}, {640, 32, 640, 1138}},
      {"a portrait display", {{0, 0, 1080, 1920}}, 0, {}, {}, {9, 32, 1062, 1888}},
      {"a second display to the right", {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}}, 1, {}, {}, {2281, 32, 558, 992}},
      {"a display too small for the minimum", {{0, 0, 640, 400}}, 0, {}, {}, {185, 32, 270, 480}},
      {"no display known", {}, 0, {}, {}, {9, 32, 1062, 1888}},
      {"--window larger than the display keeps its size but not above the top",
       {{0, 0, 1920, 1200}},
       0,
       WindowRect{0, 0, 1080, 1920},
       {},
       {420, 32, 1080, 1920}},
      {"--window wins over the saved place",
       {{0, 0, 1920, 1200}},
       0,
       WindowRect{0, 0, 450, 800},
       WindowRect{10, 50, 500, 900},
       {735, 216, 450, 800}},
      {"the saved place when it still fits",
       {{0, 0, 1920, 1200}},
       0,
       {},
       WindowRect{100, 80, 500, 900},
       {100, 80, 500, 900}},
      {"the saved place on the second display",
       {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}},
       0,
       {},
       WindowRect{2000, 40, 400, 700},
       {2000, 40, 400, 700}},
      {"a saved place on a display that is gone",
       {{0, 0, 1920, 1080}},
       0,
       {},
       WindowRect{2000, 40, 400, 700},
       {665, 32, 589, 1048}},
      {"a saved place whose title bar would be above the top",
       {{0, 0, 1920, 1200}},
       0,
       {},
       WindowRect{100, 10, 500, 900},
       {631, 32, 657, 1168}},
      {"a saved size below the minimum",
       {{0, 0, 1920, 1200}},
       0,
       {},
       WindowRect{100, 80, 120, 90},
       {631, 32, 657, 1168}},
  };
  for (const auto& c : cases) {
    const WindowRect r = WindowPlacement::Place(c.usable, c.display, c.requested, c.saved);
    EXPECT_EQ(r, c.expected) << c.name << ": got " << r.x << "," << r.y << " " << r.w << "x" << r.h;
  }
}
