#pragma once

#include <cairo.h>

#include <span>
#include <string_view>

#include "colour.h"

// Hand-drawn pictures as rows of characters, one character a pixel. Fills in
// `colour` every pixel marked `mark`, the first row's first pixel at (left, top).
void fill_marked_pixels(cairo_t* cr, std::span<const std::string_view> rows, char mark, Colour colour, int left,
                        int top);
