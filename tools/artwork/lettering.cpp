/*
 * Sets text in two ways: as unhinted outlines to be filled or stroked, and as hinted one-bit
 * glyphs for small sizes. Both choose a font through select_font, measure the ink and derive the
 * text origin from it, so that the visible marks rather than the advance widths are centred. The
 * outline functions share add_text_path, which appends to the current path and leaves its font
 * selected.
 */
#include "lettering.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
void select_font(cairo_t* cr, const TextShape& shape, cairo_hint_style_t hinting, cairo_antialias_t antialias) {
  cairo_set_font_face(cr, font_face(shape.typeface));
  cairo_matrix_t matrix;
  // Cairo's y axis points down, so a point above the baseline has negative y and the minus sign
  // moves it right. With size 10, slant 0.2 and no stretch, a point one em up moves 2 pixels right
  // and 10 up.
  cairo_matrix_init(&matrix, shape.size * shape.stretch_x, 0, -shape.slant * shape.size * shape.stretch_y,
                    shape.size * shape.stretch_y, 0, 0);
  cairo_set_font_matrix(cr, &matrix);

  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, hinting);
  // Hinted metrics round to whole pixels, which suits crisp text but would stop outline extents
  // from growing in proportion to the size.
  cairo_font_options_set_hint_metrics(
      options, hinting == CAIRO_HINT_STYLE_NONE ? CAIRO_HINT_METRICS_OFF : CAIRO_HINT_METRICS_ON);
  cairo_font_options_set_antialias(options, antialias);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

void select_crisp_font(cairo_t* cr, const TextShape& shape) {
  select_font(cr, shape, CAIRO_HINT_STYLE_FULL, CAIRO_ANTIALIAS_NONE);
}

void select_outline_font(cairo_t* cr, const TextShape& shape) {
  select_font(cr, shape, CAIRO_HINT_STYLE_NONE, CAIRO_ANTIALIAS_GRAY);
}

cairo_text_extents_t ink_extents(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  return extents;
}
}  // namespace

// Measures at a trial size and scales by the tighter ratio. Ink of 200 by 80 at size 100, meant
// for a 50 by 40 box, gives min(0.25, 0.5) and so size 25. The text must have some ink, because
// its extents are the divisors.
TextShape fit_text(cairo_t* cr, TextShape shape, double width, double height) {
  const double trial_size = 100;
  shape.size = trial_size;
  cairo_save(cr);
  select_outline_font(cr, shape);
  const cairo_text_extents_t ink = ink_extents(cr, std::string(shape.text));
  cairo_restore(cr);
  shape.size = trial_size * std::min(width / ink.width, height / ink.height);
  return shape;
}

void add_text_path(cairo_t* cr, const TextShape& shape, double cx, double cy) {
  const std::string text(shape.text);
  select_outline_font(cr, shape);
  const cairo_text_extents_t ink = ink_extents(cr, text);
  // The bearings lead from the origin to the ink's corner. With cx = 50, bearing 2 and ink width
  // 20, the origin is 38 and the ink spans 40 to 60.
  cairo_move_to(cr, cx - ink.x_bearing - ink.width / 2, cy - ink.y_bearing - ink.height / 2);
  cairo_text_path(cr, text.c_str());
}

void fill_text(cairo_t* cr, const TextShape& shape, double cx, double cy, cairo_pattern_t* paint, double weight) {
  cairo_save(cr);
  // cairo_save does not cover the path, so leftovers from the caller are dropped before the glyphs
  // are added.
  cairo_new_path(cr);
  add_text_path(cr, shape, cx, cy);
  cairo_set_source(cr, paint);
  // The path is kept for the stroke, which is centred on the outline and so adds half of weight on
  // either side.
  cairo_fill_preserve(cr);
  if (weight > 0) {
    cairo_set_line_width(cr, weight);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  // Without a stroke the preserved path would still be there, and cairo_restore would not remove
  // it.
  cairo_new_path(cr);
  cairo_restore(cr);
}

void fill_text(cairo_t* cr, const TextShape& shape, double cx, double cy, Colour colour, double weight) {
  cairo_pattern_t* paint = cairo_pattern_create_rgb(colour.r / 255.0, colour.g / 255.0, colour.b / 255.0);
  fill_text(cr, shape, cx, cy, paint, weight);
  // The context holds its own reference while it uses the pattern, so this one can be released.
  cairo_pattern_destroy(paint);
}

void edge_text(cairo_t* cr, const TextShape& shape, double cx, double cy, Colour colour, double width) {
  cairo_save(cr);
  cairo_new_path(cr);
  add_text_path(cr, shape, cx, cy);
  set_source(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Doubling makes the ink one pixel wider, so the origin moves half a pixel left to keep the pair
// centred. With cx = 20, no bearing and ink 9 wide, x is 15 and the two copies together span 15 to
// 25.
void show_crisp_text(cairo_t* cr, const TextShape& shape, double cx, double cy, Colour colour, bool doubled) {
  const std::string text(shape.text);
  cairo_save(cr);
  select_crisp_font(cr, shape);
  const cairo_text_extents_t ink = ink_extents(cr, text);
  // Whole-pixel origin, so the hinted glyphs land on the grid they were hinted for.
  const double x = std::round(cx - ink.x_bearing - ink.width / 2 - (doubled ? 0.5 : 0));
  const double y = std::round(cy - ink.y_bearing - ink.height / 2);
  set_source(cr, colour);
  for (int copy = 0; copy < (doubled ? 2 : 1); ++copy) {
    cairo_move_to(cr, x + copy, y);
    cairo_show_text(cr, text.c_str());
  }
  cairo_restore(cr);
}
