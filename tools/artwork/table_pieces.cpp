/*
 * Draws the small pieces of the table, each function working out its layout from the width and
 * height it is given and painting back layers first. Coins and riichi sticks get their
 * black-rimmed body from draw_flat and add detail on top, the pointer is copied from a character
 * map, and the captions are lettering alone. Filling or stroking empties cairo's current path,
 * which lets one shape follow another without cairo_new_path.
 */
#include "table_pieces.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

#include "lettering.h"
#include "pixel_art.h"
#include "pixel_font.h"
#include "solid.h"

namespace {
constexpr Colour coin_yellow{255, 248, 0};
constexpr Colour coin_ring{200, 170, 0};
constexpr Colour stick_dot{220, 0, 0};
constexpr Colour bet_edge{0, 40, 120};

// '#' outline, 'o' the white hand, '.' felt.
constexpr std::array<std::string_view, 20> pointer_rows{
    "........##..........", ".......#oo#.........", ".......#oo#.........", ".......#oo#.........",
    ".......#oo#.........", ".......#oo###.......", ".......#oo#oo###....", ".......#oo#oo#oo##..",
    "...##..#oo#oo#oo#o#.", "..#oo#.#oo#oo#oo#o#.", "..#ooo##oooooooooo#.", "..#oooo#oooooooooo#.",
    "...#oooooooooooooo#.", "...#oooooooooooooo#.", "....#oooooooooooo#..", "....#oooooooooooo#..",
    ".....#oooooooooo#...", ".....#oooooooooo#...", ".....############...", "....................",
};

}  // namespace

void draw_coin(cairo_t* cr, int width, int height, std::string_view value) {
  const Box disc{0, 0, static_cast<double>(width), static_cast<double>(height)};
  draw_flat(cr, ellipse_outline, disc, coin_yellow);
  // An engraved ring inside the rim.
  ellipse_outline.add_path(cr, disc, -2.5);
  set_source(cr, coin_ring);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  draw_pixel_text_centred(cr, {PixelFont::Short, value}, width / 2.0, height / 2.0, colours::black);
}

void draw_coin_pointer(cairo_t* cr, int width, int height) {
  // Integer division keeps the map on whole pixels: the 20-column map in a picture 25 wide starts
  // at column 2. The width is read from the first row, so the rows must all be equally long.
  const int left = (width - static_cast<int>(pointer_rows[0].size())) / 2;
  const int top = (height - static_cast<int>(pointer_rows.size())) / 2;
  fill_marked_pixels(cr, pointer_rows, '#', colours::black, left, top);
  fill_marked_pixels(cr, pointer_rows, 'o', colours::white, left, top);
}

void draw_riichi_stick(cairo_t* cr, int width, int height) {
  // A radius of half the height makes the ends half circles. At height 8 the black shape has
  // radius 4, and the white one inside it, 6 high, has radius 3. In a picture narrower than it is
  // high, add_path would limit the radius to half the width.
  draw_flat(cr, rounded_outline(height / 2.0), {0, 0, static_cast<double>(width), static_cast<double>(height)},
            colours::white);
  // The path is empty after draw_flat; with a current point left over, cairo_arc would first join
  // it to the dot with a line.
  cairo_arc(cr, width / 2.0, height / 2.0, 1.8, 0, 2 * std::numbers::pi);
  set_source(cr, stick_dot);
  cairo_fill(cr);
}

void draw_wind_plate(cairo_t* cr, int width, int height, std::string_view wind, Colour lettering, Colour plate) {
  cairo_rectangle(cr, 0, 0, width, height);
  set_source(cr, plate);
  cairo_fill(cr);
  show_crisp_text(cr, {Typeface::Gothic, wind, 12}, width / 2.0, height / 2.0, lettering);
}

void draw_blank_plate(cairo_t* cr, int width, int height, Colour bar) {
  const int bar_height = 3;
  // Only the bar is painted, and the rest of the picture stays as it was. The integer division
  // keeps its edges sharp: at height 24 it starts at row 10 and covers rows 10 to 12, one row
  // nearer the top than the bottom.
  cairo_rectangle(cr, 0, (height - bar_height) / 2, width, bar_height);
  set_source(cr, bar);
  cairo_fill(cr);
}

void draw_bet_caption(cairo_t* cr, int width, int height) {
  // The reduced size leaves 3 pixels at each side and 2.5 above and below as room for the edge.
  // Edge and fill use the same shape and centre, so they line up.
  const TextShape shape = fit_text(cr, {Typeface::Gothic, "BET!"}, width - 6, height - 5);
  // A dark edge first, so the cyan stands out from the felt as a block.
  edge_text(cr, shape, width / 2.0, height / 2.0, bet_edge, 3.5);
  fill_text(cr, shape, width / 2.0, height / 2.0, colours::cyan, 1.2);
}

void draw_total_caption(cairo_t* cr, int width, int height) {
  draw_pixel_text_centred(cr, {PixelFont::Tall, "TOTAL", 2, 1, 2}, width / 2.0, height / 2.0, colours::white);
}

void draw_dora_caption(cairo_t* cr, int width, int height) {
  show_crisp_text(cr, {Typeface::Gothic, "ドラ", 10}, width / 2.0, height / 2.0, colours::light_yellow);
}
