#pragma once

#include <cairo.h>

#include "colour.h"

// The table's green felt as a fixed pattern over window coordinates, so that a
// picture placed on the table can carry the same felt in its corners.
Colour felt_colour(int x, int y);

// Covers (0,0)-(width,height) of cr with the felt that lies at the window
// position (origin_x, origin_y) and onwards.
void paint_felt(cairo_t* cr, int width, int height, int origin_x, int origin_y);
