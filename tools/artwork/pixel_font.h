#pragma once

#include <cairo.h>

#include <string_view>

#include "colour.h"

// Hand-made bitmap lettering for the tiny Latin captions, where outline fonts
// turn to mush. Tall: 7 rows with lower case; Short: 5 rows, for the smallest
// buttons and coins.
enum class PixelFont { Tall, Short };

struct PixelText {
  PixelFont font = PixelFont::Tall;
  std::string_view text;
  int scale_x = 1;  // each bitmap pixel becomes scale_x by scale_y pixels
  int scale_y = 1;
  int spacing = 1;  // columns between letters, before scaling
};

int pixel_text_width(const PixelText& text);
int pixel_text_height(const PixelText& text);

// Draws with the top-left corner at (left, top) in whole pixels.
void draw_pixel_text(cairo_t* cr, const PixelText& text, int left, int top, Colour colour);

// Centres the lettering on (cx, cy), rounded down onto the pixel grid.
void draw_pixel_text_centred(cairo_t* cr, const PixelText& text, double cx, double cy, Colour colour);
