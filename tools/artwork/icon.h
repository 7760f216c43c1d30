#pragma once

#include <cairo.h>

// The window's icon: a white tile at a slant bearing the game's first title
// character, and a red Roman numeral two beside it, in a 16-colour palette.
void draw_window_icon(cairo_t* cr, int width, int height);
