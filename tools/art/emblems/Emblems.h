// Major Arcana emblems. Each draws in unit space centred on the origin and
// fits within x in [-1.1, 1.1], y in [-1.25, 1.25]; the card frame scales it.
#pragma once

#include <cairo.h>

namespace art {

void DrawMajorEmblem(cairo_t* cr, int index);

namespace emblem {
void Fool(cairo_t* cr);
void Magician(cairo_t* cr);
void HighPriestess(cairo_t* cr);
void Empress(cairo_t* cr);
void Emperor(cairo_t* cr);
void Hierophant(cairo_t* cr);
void Lovers(cairo_t* cr);
void Chariot(cairo_t* cr);
void Justice(cairo_t* cr);
void Hermit(cairo_t* cr);
void Wheel(cairo_t* cr);
void Strength(cairo_t* cr);
void HangedMan(cairo_t* cr);
void Death(cairo_t* cr);
void Temperance(cairo_t* cr);
void Devil(cairo_t* cr);
void Tower(cairo_t* cr);
void Star(cairo_t* cr);
void Moon(cairo_t* cr);
void Sun(cairo_t* cr);
void Judgement(cairo_t* cr);
void World(cairo_t* cr);
}  // namespace emblem

}  // namespace art
