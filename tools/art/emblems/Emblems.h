// Major Arcana emblems. Each draws in unit space centred on the origin and
// fits within x in [-1.1, 1.1], y in [-1.25, 1.25]; the card frame scales it.
#pragma once

#include <cairo.h>

namespace art {

void drawMajorEmblem(cairo_t* cr, int index);

namespace emblem {
void fool(cairo_t* cr);
void magician(cairo_t* cr);
void highPriestess(cairo_t* cr);
void empress(cairo_t* cr);
void emperor(cairo_t* cr);
void hierophant(cairo_t* cr);
void lovers(cairo_t* cr);
void chariot(cairo_t* cr);
void justice(cairo_t* cr);
void hermit(cairo_t* cr);
void wheel(cairo_t* cr);
void strength(cairo_t* cr);
void hangedMan(cairo_t* cr);
void death(cairo_t* cr);
void temperance(cairo_t* cr);
void devil(cairo_t* cr);
void tower(cairo_t* cr);
void star(cairo_t* cr);
void moon(cairo_t* cr);
void sun(cairo_t* cr);
void judgement(cairo_t* cr);
void world(cairo_t* cr);
}  // namespace emblem

}  // namespace art
