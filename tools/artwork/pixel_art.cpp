/*
 * Gathers a one-pixel square for each marked character into one path, then fills them together;
 * rows may differ in length.
 */
#include "pixel_art.h"

void fill_marked_pixels(cairo_t* cr, std::span<const std::string_view> rows, char mark, Colour colour, int left,
                        int top) {
  for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
      if (rows[y][x] == mark) {
        cairo_rectangle(cr, left + x, top + y, 1, 1);
      }
    }
  }
  set_source(cr, colour);
  cairo_fill(cr);
}
