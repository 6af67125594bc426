// UI skin pieces: gold on translucent night, matching the cards. Each
// function draws onto a canvas of the size named in its comment.
#pragma once

#include <cairo.h>

namespace art::ui {

void Button(cairo_t* cr, double w, double h);                         // 880x220 and 300x160
void TopBar(cairo_t* cr, double w, double h);                         // 1080x220
void BackButton(cairo_t* cr, double size);                            // 160x160
void CloseButton(cairo_t* cr, double size);                           // 160x160, the back button's disc with a cross
void SelectionBorder(cairo_t* cr, double w, double h, double inset);  // 920x260, button inset 20
void CardSlot(cairo_t* cr, double w, double h);                       // 200x344
void Panel(cairo_t* cr, double w, double h);                          // 1000x900
void Emblem(cairo_t* cr, double size);                                // 520x520
// An on/off switch: a track with its knob left (off, dim) or right (on, gold). 130x76
void ToggleSwitch(cairo_t* cr, double w, double h, bool on);

// Vertical sky gradient written straight into the pixels (8x512): night at
// the top, violet at the bottom, lifted slightly in the middle.
void SkyGradient(cairo_surface_t* surface);

}  // namespace art::ui
