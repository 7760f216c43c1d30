#include "icon.h"

#include <array>
#include <string_view>

#include "colour.h"
#include "pixel_art.h"
#include "solid.h"

namespace {
// Colours of the classic 16-colour palette only.
constexpr Colour palette_green{0, 128, 0};
constexpr Colour palette_grey{128, 128, 128};
constexpr Colour palette_silver{192, 192, 192};

// 凪, foreshortened like the face, drawn by hand: squashed to a dozen rows,
// the outline fonts lose its inner strokes.
constexpr std::array<std::string_view, 12> nagi_rows{
    "..##########..", "..#........#..", "..#...#....#..", "..#...#....#..", "..#...####.#..", "..#...#....#..",
    "..#.#.#....#..", "..#.#.#....#..", "..#.######.#..", ".#.........#..", ".#.........#.#", "#..........###",
};

// A serifed numeral two: two bars joined by a top and a bottom beam, red
// with a black edge so that it stands off the ground.
void draw_numeral_two(cairo_t* cr, int left, int top, int height) {
  const int width = 9;
  const int beam = 2;
  const int bars[][4] = {{left, top, width, beam},
                         {left, top + height - beam, width, beam},
                         {left + 2, top, 2, height},
                         {left + 5, top, 2, height}};
  for (const Colour colour : {colours::black, colours::red}) {
    const int edge = colour == colours::black ? 1 : 0;
    for (const auto& bar : bars) {
      cairo_rectangle(cr, bar[0] - edge, bar[1] - edge, bar[2] + 2 * edge, bar[3] + 2 * edge);
    }
    set_source(cr, colour);
    cairo_fill(cr);
  }
}
}  // namespace

void draw_window_icon(cairo_t* cr, int width, int height) {
  cairo_rectangle(cr, 0, 0, width, height);
  set_source(cr, palette_green);
  cairo_fill(cr);

  // No anti-aliasing and no shading: every pixel keeps one of the palette's colours.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  // The tile lies face up, seen from above at a slant like the buttons: its
  // face foreshortened to wider than tall, its thickness showing below in
  // two layers, the face's over the back's.
  const Outline outline = rounded_outline(2);
  const Box face{1, 5, 21, 21};
  draw_solid(cr, outline, face, 0, 5, {colours::white, palette_grey, palette_grey});
  draw_solid(cr, outline, face, 0, 2, {colours::white, palette_silver, palette_silver});
  const int letter_left = static_cast<int>(face.centre_x()) - static_cast<int>(nagi_rows[0].size()) / 2;
  const int letter_top = static_cast<int>(face.centre_y()) - static_cast<int>(nagi_rows.size()) / 2;
  fill_marked_pixels(cr, nagi_rows, '#', colours::black, letter_left, letter_top);

  draw_numeral_two(cr, 23, 7, 18);
}
