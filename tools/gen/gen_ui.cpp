// Writes the UI skin pieces into OUT_DIR.
#include "../art/Canvas.h"
#include "../art/UiPieces.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  struct Piece {
    const char* name;
    int w, h;
    std::function<void(art::Canvas&)> draw;
    // The big painted pieces are decoded on the screens' first frames: a palette file decodes in
    // a fraction of the time. The small ones stay exact.
    art::Canvas::Png kind = art::Canvas::Png::Rgba;
  };
  const Piece pieces[] = {
      {"button.png", 880, 220, [](art::Canvas& c) { art::ui::Button(c.Cr(), 880, 220); }},
      {"button_small.png", 300, 160, [](art::Canvas& c) { art::ui::Button(c.Cr(), 300, 160); }},
      {"row.png", 880, 140, [](art::Canvas& c) { art::ui::Button(c.Cr(), 880, 140); }},
      {"switch_off.png", 130, 76, [](art::Canvas& c) { art::ui::ToggleSwitch(c.Cr(), 130, 76, false); }},
      {"switch_on.png", 130, 76, [](art::Canvas& c) { art::ui::ToggleSwitch(c.Cr(), 130, 76, true); }},
      {"topbar.png", 1080, 220, [](art::Canvas& c) { art::ui::TopBar(c.Cr(), 1080, 220); }},
      {"back.png", 160, 160, [](art::Canvas& c) { art::ui::BackButton(c.Cr(), 160); }},
      {"close.png", 160, 160, [](art::Canvas& c) { art::ui::CloseButton(c.Cr(), 160); }},
      {"border.png", 920, 260, [](art::Canvas& c) { art::ui::SelectionBorder(c.Cr(), 920, 260, 20); }},
      {"slot.png", 200, 344, [](art::Canvas& c) { art::ui::CardSlot(c.Cr(), 200, 344); }},
      {"bg.png", 8, 512, [](art::Canvas& c) { art::ui::SkyGradient(c.Surface()); }},
      // At the size the reading screen draws it (1080 less its margins, 880 high): no resampling there.
      {"panel.png", 1020, 880, [](art::Canvas& c) { art::ui::Panel(c.Cr(), 1020, 880); }, art::Canvas::Png::Palette},
      {"emblem.png", 520, 520, [](art::Canvas& c) { art::ui::Emblem(c.Cr(), 520); }, art::Canvas::Png::Palette},
  };
  try {
    for (const Piece& p : pieces) {
      art::Canvas canvas(p.w, p.h);
      p.draw(canvas);
      canvas.SavePng(dir + "/" + p.name, p.kind);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "gen_ui: %s\n", e.what());
    return 1;
  }
  return 0;
}
