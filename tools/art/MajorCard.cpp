// Major Arcana: numeral in the cartouche, emblem in the arched window.
#include "CardArt.h"

#include "CardFrame.h"
#include "Numerals.h"
#include "Paint.h"
#include "Shapes.h"
#include "emblems/Emblems.h"

#include <algorithm>

namespace art {

namespace {
constexpr double kEmblemCx = 180, kEmblemCy = 320, kEmblemScale = 136;
constexpr double kNumeralHeight = 24;
}  // namespace

void DrawMajorContent(cairo_t* cr, int index) {
  Rng rng(0xa7ca7a00ull + static_cast<unsigned>(index));
  frame::ArchWindow(cr, rng);

  // Clip and scale last only until the restore, so the cartouche and numeral below are drawn in
  // plain card pixels.
  cairo_save(cr);
  art::ArchWindow(cr, frame::kWinX, frame::kWinY, frame::kWinW, frame::kWinH);
  cairo_clip(cr);
  cairo_translate(cr, kEmblemCx, kEmblemCy);
  cairo_scale(cr, kEmblemScale, kEmblemScale);
  DrawMajorEmblem(cr, index);
  cairo_restore(cr);

  // Card 0 needs only 14.88 / 2 + 22 = 29.44, so the minimum of 34 applies; XVIII is 67.68 wide
  // and gets 55.84.
  const double halfWidth = std::max(34.0, RomanWidth(index, kNumeralHeight) / 2 + 22);
  frame::Cartouche(cr, halfWidth);
  RomanPath(cr, index, 180, frame::kCartoucheY, kNumeralHeight);
  FillGold(cr);
}

}  // namespace art
