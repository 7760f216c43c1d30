#include "icon.h"

#include "colour.h"
#include "lettering.h"
#include "solid.h"

namespace {
// Colours of the classic 16-colour palette only.
constexpr Colour palette_green{0, 128, 0};
constexpr Colour palette_grey{128, 128, 128};
constexpr Colour palette_silver{192, 192, 192};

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

  // No anti-aliasing: every pixel keeps one of the palette's colours.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  const Box face{2, 4, 19, 26};
  draw_solid(cr, rounded_outline(2), face, 3, 3, {colours::white, palette_silver, palette_grey});
  show_crisp_text(cr, {Typeface::Gothic, "凪", 14}, face.centre_x(), face.centre_y(), colours::black);

  draw_numeral_two(cr, 22, 8, 18);
}
