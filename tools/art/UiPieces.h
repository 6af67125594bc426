// UI skin pieces: gold on translucent night, matching the cards. Each
// function draws onto a canvas of the size named in its comment.
#pragma once

#include <cairo.h>

namespace art::ui {

void button(cairo_t* cr, double w, double h);                         // 880x220 and 300x160
void topBar(cairo_t* cr, double w, double h);                         // 1080x220
void backButton(cairo_t* cr, double size);                            // 160x160
void closeButton(cairo_t* cr, double size);                           // 160x160, the back button's disc with a cross
void selectionBorder(cairo_t* cr, double w, double h, double inset);  // 920x260, button inset 20
void cardSlot(cairo_t* cr, double w, double h);                       // 200x344
void panel(cairo_t* cr, double w, double h);                          // 1000x900
void emblem(cairo_t* cr, double size);                                // 520x520
// An on/off switch: a track with its knob left (off, dim) or right (on, gold). 130x76
void toggleSwitch(cairo_t* cr, double w, double h, bool on);

// Vertical sky gradient written straight into the pixels (8x512): night at
// the top, violet at the bottom, lifted slightly in the middle.
void skyGradient(cairo_surface_t* surface);

}  // namespace art::ui
