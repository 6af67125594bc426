#include "Emblems.h"

#include <stdexcept>
#include <string>

namespace art {

void drawMajorEmblem(cairo_t* cr, int index) {
  using Fn = void (*)(cairo_t*);
  static constexpr Fn kEmblems[22] = {
      emblem::fool,      emblem::magician, emblem::highPriestess, emblem::empress, emblem::emperor, emblem::hierophant,
      emblem::lovers,    emblem::chariot,  emblem::justice,       emblem::hermit,  emblem::wheel,   emblem::strength,
      emblem::hangedMan, emblem::death,    emblem::temperance,    emblem::devil,   emblem::tower,   emblem::star,
      emblem::moon,      emblem::sun,      emblem::judgement,     emblem::world,
  };
  if (index < 0 || index >= 22) throw std::out_of_range("no Major Arcanum " + std::to_string(index));
  cairo_save(cr);
  kEmblems[index](cr);
  cairo_restore(cr);
}

}  // namespace art
