/*
 * Draws captions from bitmap glyphs stored as strings, turning each ink cell into a scaled
 * rectangle. Measuring and drawing look letters up in the same tables and advance by the same
 * width and spacing, so the centred variant can place its text from the measured size. A letter
 * that the chosen font lacks throws in both.
 */
#include "pixel_font.h"

#include <cmath>
#include <span>
#include <stdexcept>
#include <string>

namespace {
// Rows of '#' (ink) and '.' separated by single spaces; all rows of a glyph
// have the same width.
struct Glyph {
  char letter;
  // The first space also marks the glyph's width, so a blank column must be written as '.', never
  // as a space.
  std::string_view rows;
};

// Every entry needs seven rows, the count that row_count gives for this font.
constexpr Glyph tall_glyphs[] = {
    {'A', ".##. #..# #..# #### #..# #..# #..#"},
    {'C', ".##. #..# #... #... #... #..# .##."},
    {'E', "#### #... #... ###. #... #... ####"},
    {'K', "#..# #..# #.#. ##.. #.#. #..# #..#"},
    {'L', "#... #... #... #... #... #... ####"},
    {'N', "#...# ##..# ##..# #.#.# #..## #..## #...#"},
    {'O', ".##. #..# #..# #..# #..# #..# .##."},
    {'R', "###. #..# #..# ###. #.#. #..# #..#"},
    {'S', ".##. #..# #... .##. ...# #..# .##."},
    {'T', "##### ..#.. ..#.. ..#.. ..#.. ..#.. ..#.."},
    {'X', "#...# #...# .#.#. ..#.. .#.#. #...# #...#"},
    {'Y', "#...# #...# .#.#. ..#.. ..#.. ..#.. ..#.."},
    {'a', ".... .... .##. ...# .### #..# .###"},
    {'c', ".... .... .### #... #... #... .###"},
    {'e', ".... .... .##. #..# #### #... .###"},
    {'h', "#... #... ###. #..# #..# #..# #..#"},
    {'n', ".... .... ###. #..# #..# #..# #..#"},
    {'!', "# # # # # . #"},
    {' ', ". . . . . . ."},
};

// Every entry needs five rows. There is no blank glyph here, so a caption with a space cannot use
// this font.
constexpr Glyph short_glyphs[] = {
    {'A', ".##. #..# #### #..# #..#"},
    {'M', "#...# ##.## #.#.# #...# #...#"},
    {'O', ".##. #..# #..# #..# .##."},
    {'P', "###. #..# ###. #... #..."},
    {'S', ".### #... .##. ...# ###."},
    {'T', "### .#. .#. .#. .#."},
    {'l', "# # # # #"},
    {'0', ".#. #.# #.# #.# .#."},
    {'1', ".#. ##. .#. .#. ###"},
};

std::span<const Glyph> glyphs_of(PixelFont font) {
  if (font == PixelFont::Tall) {
    return tall_glyphs;
  }
  return short_glyphs;
}

const Glyph& glyph(PixelFont font, char letter) {
  for (const Glyph& g : glyphs_of(font)) {
    if (g.letter == letter) {
      return g;
    }
  }
  throw std::logic_error(std::string("pixel font has no letter '") + letter + "'");
}

// The tall 'A' starts with ".##. ", so its first space is at index 4 and the width is 4.
int glyph_width(const Glyph& g) { return static_cast<int>(g.rows.find(' ')); }

int row_count(PixelFont font) { return font == PixelFont::Tall ? 7 : 5; }
}  // namespace

int pixel_text_width(const PixelText& text) {
  int columns = 0;
  for (const char letter : text.text) {
    columns += glyph_width(glyph(text.font, letter)) + text.spacing;
  }
  // The loop adds spacing after the last letter too, so one is taken off. Short "Pl" with spacing
  // 1 counts 5 + 2 = 7 columns, leaving 6, or 12 pixels at scale_x 2. Empty text returns 0 because
  // the subtraction would go below zero.
  return text.text.empty() ? 0 : (columns - text.spacing) * text.scale_x;
}

int pixel_text_height(const PixelText& text) { return row_count(text.font) * text.scale_y; }

void draw_pixel_text(cairo_t* cr, const PixelText& text, int left, int top, Colour colour) {
  set_source(cr, colour);
  int x = left;
  for (const char letter : text.text) {
    const Glyph& g = glyph(text.font, letter);
    const int width = glyph_width(g);
    for (int row = 0; row < row_count(text.font); ++row) {
      for (int column = 0; column < width; ++column) {
        // Each row takes width + 1 characters, counting its separator. In a glyph 4 wide, row 2
        // and column 3 are at 2 * 5 + 3 = 13.
        if (g.rows[static_cast<std::size_t>(row * (width + 1) + column)] == '#') {
          cairo_rectangle(cr, x + column * text.scale_x, top + row * text.scale_y, text.scale_x, text.scale_y);
        }
      }
    }
    // Spacing is in bitmap columns, so it is scaled together with the glyph.
    x += (width + text.spacing) * text.scale_x;
  }
  cairo_fill(cr);
}

void draw_pixel_text_centred(cairo_t* cr, const PixelText& text, double cx, double cy, Colour colour) {
  // A 7-pixel text centred on 10 would start at 6.5 and is moved to 6, which keeps the rectangles'
  // edges on whole pixels.
  const int left = static_cast<int>(std::floor(cx - pixel_text_width(text) / 2.0));
  const int top = static_cast<int>(std::floor(cy - pixel_text_height(text) / 2.0));
  draw_pixel_text(cr, text, left, top, colour);
}
