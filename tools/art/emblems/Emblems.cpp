/*
 * Looks up one of the 22 emblem functions by index and runs it between a save and a restore, so
 * its context settings do not leak out.
 */
#include "Emblems.h"

#include <stdexcept>
#include <string>

namespace art {

void DrawMajorEmblem(cairo_t* cr, int index) {
  using Fn = void (*)(cairo_t*);
  static constexpr Fn kEmblems[22] = {
      emblem::Fool,      emblem::Magician, emblem::HighPriestess, emblem::Empress, emblem::Emperor, emblem::Hierophant,
      emblem::Lovers,    emblem::Chariot,  emblem::Justice,       emblem::Hermit,  emblem::Wheel,   emblem::Strength,
      emblem::HangedMan, emblem::Death,    emblem::Temperance,    emblem::Devil,   emblem::Tower,   emblem::Star,
      emblem::Moon,      emblem::Sun,      emblem::Judgement,     emblem::World,
  };
  // Checked before the save, so a throw leaves no unmatched state on the context.
  if (index < 0 || index >= 22) throw std::out_of_range("no Major Arcanum " + std::to_string(index));
  cairo_save(cr);
  kEmblems[index](cr);
  cairo_restore(cr);
}

}  // namespace art
