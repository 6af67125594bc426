// Where the window opens, for the displays a laptop and a desktop have, with and without a window
// manager that tells its work area.
#include "engine/platform/WindowPlacement.h"

#include <gtest/gtest.h>

using engine::DisplayArea;
using engine::WindowFrame;
using engine::WindowPlacement;
using engine::WindowRect;

namespace {
// Checks the rectangle WindowPlacement::Place picks from the displays, a requested size, a saved
// place and the window's frame. The rectangles are the window without its frame, so the title bar
// lies above y. The first test compares exact results, including which source wins: a requested
// size, then a saved place that still fits, then a new portrait window. The second checks over
// several screens that a new window, frame included, stays inside the work area and keeps its 9:16
// shape. Managed and Bare build the displays for both.
DisplayArea Managed(WindowRect bounds, WindowRect work) { return {bounds, work}; }
// A work area equal to the bounds stands for one that was not told; a new window then gets the
// middle 90 % of the screen.
DisplayArea Bare(WindowRect bounds) { return {bounds, bounds}; }
}  // namespace

// In the first case the width is 708 * 9 / 16 = 398, rounded down, x is (1366 - 398) / 2 = 484 and
// y is 28 + 32 = 60. With the known frame, 740 - 30 - 6 = 704 is left for the height, and the
// frame's two sides count in the centring. With no display known the result is that of a bare 1080
// x 1920 screen: 1728 - 32 = 1696 high.
TEST(WindowPlacement, TheLargestPortraitWhoseFrameFitsTheWorkAreaCentred) {
  const WindowFrame titleBar;             // 32 above, as long as the frame is unknown
  const WindowFrame framed{30, 4, 4, 6};  // a title bar and thin borders, once known
  const struct {
    const char* name;
    std::vector<DisplayArea> displays;
    // An index into displays, for a new or requested window. A saved place may lie on another
    // display and is still kept.
    std::size_t display;
    // Of requested only the size counts; its position is replaced by a centred one. A saved place
    // is dropped whole, size included, when it does not fit: at y 10 a title bar of 32 would start
    // at -22, so the window is placed as if new.
    std::optional<WindowRect> requested, saved;
    WindowFrame frame;
    // May reach past the bottom of the screen when the size is kept at any cost: 1920 high on a
    // 1200 screen starts at y 32, so that the title bar can still be grabbed.
    WindowRect expected;
  } cases[] = {
      // 740 - 32 = 708 high; the frame's top edge at 28, the work area's.
      {"laptop 1366x768 with a top panel",
       {Managed({0, 0, 1366, 768}, {0, 28, 1366, 740})},
       0,
       {},
       {},
       titleBar,
       {484, 60, 398, 708}},
      {"the same once its frame is known",
       {Managed({0, 0, 1366, 768}, {0, 28, 1366, 740})},
       0,
       {},
       {},
       framed,
       {485, 58, 396, 704}},
      // No work area told: 90 % of 1920 x 1080 (1728 x 972 at 96, 54), less the title bar.
      {"desktop 1920x1080 without a work area", {Bare({0, 0, 1920, 1080})}, 0, {}, {}, titleBar, {696, 86, 528, 940}},
      {"with its frame", {Bare({0, 0, 1920, 1080})}, 0, {}, {}, framed, {697, 84, 526, 936}},
      {"a portrait display",
       {Managed({0, 0, 1080, 1920}, {0, 0, 1080, 1880})},
       0,
       {},
       {},
       titleBar,
       {20, 32, 1039, 1848}},
      {"a second display to the right, without a work area",
       {Managed({0, 0, 1920, 1080}, {0, 0, 1920, 1040}), Bare({1920, 0, 1280, 1024})},
       1,
       {},
       {},
       titleBar,
       {2310, 83, 500, 889}},
      {"a display too small for the minimum keeps it, centred on the whole screen",
       {Bare({0, 0, 400, 300})},
       0,
       {},
       {},
       titleBar,
       {40, 32, 320, 320}},
      {"no display known", {}, 0, {}, {}, titleBar, {63, 128, 954, 1696}},
      {"--window keeps its size, centred, its title bar on the screen",
       {Managed({0, 0, 1920, 1200}, {0, 0, 1920, 1170})},
       0,
       WindowRect{0, 0, 1080, 1920},
       {},
       titleBar,
       {420, 32, 1080, 1920}},
      {"--window larger than the work area of a screen without a window manager",
       {Bare({0, 0, 1280, 2048})},
       0,
       WindowRect{0, 0, 1080, 1920},
       {},
       titleBar,
       {100, 80, 1080, 1920}},
      {"--window wins over the saved place",
       {Managed({0, 0, 1920, 1200}, {0, 0, 1920, 1170})},
       0,
       WindowRect{0, 0, 450, 800},
       WindowRect{10, 50, 500, 900},
       titleBar,
       {735, 201, 450, 800}},
      {"the saved place when it still fits",
       {Managed({0, 0, 1920, 1200}, {0, 0, 1920, 1170})},
       0,
       {},
       WindowRect{100, 80, 500, 900},
       titleBar,
       {100, 80, 500, 900}},
      {"a saved landscape place",
       {Managed({0, 0, 1920, 1200}, {0, 0, 1920, 1170})},
       0,
       {},
       WindowRect{100, 80, 1600, 900},
       titleBar,
       {100, 80, 1600, 900}},
      {"the saved place on the second display",
       {Bare({0, 0, 1920, 1080}), Bare({1920, 0, 1280, 1024})},
       0,
       {},
       WindowRect{2000, 40, 400, 700},
       titleBar,
       {2000, 40, 400, 700}},
      {"a saved place on a display that is gone",
       {Bare({0, 0, 1920, 1080})},
       0,
       {},
       WindowRect{2000, 40, 400, 700},
       titleBar,
       {696, 86, 528, 940}},
      {"a saved place whose title bar would be above the work area",
       {Managed({0, 0, 1920, 1200}, {0, 0, 1920, 1170})},
       0,
       {},
       WindowRect{100, 10, 500, 900},
       titleBar,
       {640, 32, 640, 1138}},
      {"a saved size below the minimum",
       {Managed({0, 0, 1920, 1200}, {0, 0, 1920, 1170})},
       0,
       {},
       WindowRect{100, 80, 300, 900},
       titleBar,
       {640, 32, 640, 1138}},
  };
  for (const auto& c : cases) {
    const WindowRect r = WindowPlacement::Place(c.displays, c.display, c.requested, c.saved, c.frame);
    EXPECT_EQ(r, c.expected) << c.name << ": got " << r.x << "," << r.y << " " << r.w << "x" << r.h;
  }
}

TEST(WindowPlacement, ANewWindowAndItsFrameLieInsideTheWorkAreaOfCommonScreens) {
  // Differs from the default on every side, so a placement that ignored the given frame would
  // show.
  const WindowFrame frame{37, 5, 5, 8};
  for (const WindowRect screen : {WindowRect{0, 0, 1366, 768}, WindowRect{0, 0, 1920, 1080},
                                  WindowRect{0, 0, 1280, 800}, WindowRect{0, 0, 2560, 1440}})
    for (const bool managed : {true, false}) {
      // The panels take 27 at the top and 48 at the bottom, so a 768 high screen leaves 693.
      const DisplayArea d = managed ? Managed(screen, {0, 27, screen.w, screen.h - 27 - 48}) : Bare(screen);
      const WindowRect r = WindowPlacement::Place({d}, 0, std::nullopt, std::nullopt, frame);
      EXPECT_TRUE(WindowPlacement::Inside(r, frame, WindowPlacement::WorkArea(d)))
          << screen.w << "x" << screen.h << (managed ? " with panels" : "") << ": " << r.x << "," << r.y << " " << r.w
          << "x" << r.h;
      // Whole pixels keep the ratio from being exact: 693 - 37 - 8 = 648 high gives 364.5 wide,
      // cut to 364, a ratio of 0.5617 against 0.5625.
      EXPECT_NEAR(static_cast<double>(r.w) / r.h, 9.0 / 16, 0.01);
    }
}
