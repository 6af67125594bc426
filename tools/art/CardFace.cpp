#include "CardArt.h"

#include "CardFrame.h"
#include "Deck.h"
#include "Random.h"

#include <stdexcept>
#include <string>

namespace art {

void DrawCardFace(cairo_t* cr, int index) {
  if (index < 0 || index >= deck::kCardCount) throw std::out_of_range("no card " + std::to_string(index));
  cairo_save(cr);
  frame::CardOutline(cr);
  cairo_clip(cr);
  // Each card gets its own sky; the seed is the index so output is stable.
  Rng rng(0x5ca1ab1e00ull + static_cast<unsigned>(index));
  frame::Ground(cr, rng);
  frame::Border(cr);
  if (deck::IsMajor(index))
    DrawMajorContent(cr, index);
  else if (deck::IsCourt(index))
    DrawCourtContent(cr, index);
  else
    DrawPipContent(cr, index);
  frame::FootBand(cr);
  cairo_restore(cr);
}

}  // namespace art
