/*
 * Draws the large titles, each by fitting text to the picture less a margin and then painting
 * layers of it from back to front. The margins leave room for what goes around the letters, such
 * as an edge or a drop shadow. The same fitted shape is used for every layer of a piece of
 * lettering, so that the layers match and differ only in offset, colour and weight.
 */
#include "titles.h"

#include <string>
#include <vector>

#include "colour.h"
#include "lettering.h"

namespace {
constexpr Colour title_yellow{255, 240, 0};
constexpr Colour title_red{220, 0, 0};
constexpr Colour shadow_grey{110, 110, 110};
constexpr Colour brush_orange{255, 120, 0};
constexpr Colour brush_yellow{255, 236, 0};

// Edged lettering: the edge stroked wide under a slightly thickened fill.
void draw_edged(cairo_t* cr, const TextShape& shape, double cx, double cy) {
  edge_text(cr, shape, cx, cy, title_red, 3.5);
  fill_text(cr, shape, cx, cy, title_yellow, 0.8);
}

// Splits UTF-8 by the length that each lead byte announces: 0xe3 is below 0xf0, so it takes 3
// bytes. The text must be valid UTF-8 and start on a lead byte. A character cut short at the end
// gives a shorter last piece, since substr stops at the end of the text.
std::vector<std::string> characters_of(std::string_view utf8) {
  std::vector<std::string> characters;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    characters.emplace_back(utf8.substr(i, length));
    i += length;
  }
  return characters;
}
}  // namespace

void draw_edged_title(cairo_t* cr, int width, int height, std::string_view text) {
  const TextShape shape = fit_text(cr, {Typeface::Gothic, text}, width - 6, height - 5);
  draw_edged(cr, shape, width / 2.0, height / 2.0);
}

void draw_spaced_title(cairo_t* cr, int width, int height, std::string_view text) {
  const std::vector<std::string> characters = characters_of(text);
  // Four characters over a width of 200 get cells of 50, with centres at 25, 75, 125 and 175
  // before the shift for the shadow. Empty text draws nothing, as the loop does not run.
  const double cell = width / static_cast<double>(characters.size());
  const double shadow_offset = 3;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    const TextShape shape = fit_text(cr, {Typeface::Gothic, characters[i]}, height - 6, height - 6);
    // Moving the letter back by half the offset centres letter and shadow as a pair: 1.5 to the
    // left and 1.5 to the right of the cell's centre.
    const double cx = cell * (static_cast<double>(i) + 0.5) - shadow_offset / 2;
    const double cy = (height - shadow_offset) / 2.0;
    fill_text(cr, shape, cx + shadow_offset, cy + shadow_offset, shadow_grey, 1);
    fill_text(cr, shape, cx, cy, title_yellow, 1);
  }
}

void draw_reflected_title(cairo_t* cr, int width, int height, std::string_view text) {
  const double text_height = height * 0.72;
  const TextShape shape = fit_text(cr, {Typeface::Gothic, text, 12, 1, 1, 0.25}, width - 6, text_height - 4);
  const double cx = width / 2.0;
  const double cy = text_height / 2;

  // The reflection: the lettering mirrored about its baseline, squashed,
  // fading away from it.
  cairo_save(cr);
  // Read together, the three transforms keep the line y = text_height in place and flip the rest
  // about it: a point 40 above lands 18 below.
  cairo_translate(cr, 0, text_height);
  cairo_scale(cr, 1, -0.45);
  cairo_translate(cr, 0, -text_height);
  // Edge and fill are first joined in a group, then faded as one picture. Faded separately, the
  // red edge would show through the yellow.
  cairo_push_group(cr);
  draw_edged(cr, shape, cx, cy);
  cairo_pattern_t* lettering = cairo_pop_group(cr);
  // The gradient lies in the mirrored coordinates, so y = 0 is the far end of the reflection.
  // cairo_mask uses only the alpha, which falls from 0.45 at the mirror line to 0 there.
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, text_height, 0, 0);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0.45);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
  cairo_set_source(cr, lettering);
  cairo_mask(cr, fade);
  cairo_pattern_destroy(fade);
  cairo_pattern_destroy(lettering);
  cairo_restore(cr);

  draw_edged(cr, shape, cx, cy);
}

void draw_white_title(cairo_t* cr, int width, int height, std::string_view text) {
  const TextShape shape = fit_text(cr, {Typeface::Gothic, text}, width - 4, height - 2);
  fill_text(cr, shape, width / 2.0, height / 2.0, colours::white, 1);
}

void draw_brush_title(cairo_t* cr, int width, int height, std::string_view text) {
  const double shadow_offset = 2;
  const TextShape shape = fit_text(cr, {Typeface::Brush, text}, width - 4 - shadow_offset, height - 3 - shadow_offset);
  const double cx = (width - shadow_offset) / 2.0;
  const double cy = (height - shadow_offset) / 2.0;
  const double weight = 0.8;  // a little heavier, so the thin brush ends hold at this size
  fill_text(cr, shape, cx + shadow_offset, cy + shadow_offset, shadow_grey, weight);

  // Outside its two ends a cairo gradient keeps the end colours, so parts of letters beyond them
  // stay plain orange or yellow. At height 40 it runs from 2 to 36.
  cairo_pattern_t* shading = cairo_pattern_create_linear(0, 2, 0, height - 2 - shadow_offset);
  cairo_pattern_add_color_stop_rgb(shading, 0, brush_orange.r / 255.0, brush_orange.g / 255.0, brush_orange.b / 255.0);
  cairo_pattern_add_color_stop_rgb(shading, 1, brush_yellow.r / 255.0, brush_yellow.g / 255.0, brush_yellow.b / 255.0);
  fill_text(cr, shape, cx, cy, shading, weight);
  cairo_pattern_destroy(shading);
}
