#pragma once

#include <cairo.h>

#include <string_view>

#include "colour.h"
#include "fonts.h"

// A run of text set in one of the game's outline fonts.
struct TextShape {
  Typeface typeface = Typeface::Gothic;
  std::string_view text;
  double size = 12;      // em in pixels
  double stretch_x = 1;  // widens (or narrows) the em
  double stretch_y = 1;  // heightens the em
  double slant = 0;      // rightward shift per pixel of height, for italics
};

// `shape` at the size at which its inked part just fits a width by height box.
TextShape fit_text(cairo_t* cr, TextShape shape, double width, double height);

// Adds the glyph outlines to the current path, the ink centred on (cx, cy).
// Unhinted, for large lettering that is filled, edged or shaded by the caller.
void add_text_path(cairo_t* cr, const TextShape& shape, double cx, double cy);

// Fills the outlines and thickens them by `weight` pixels: heavier strokes
// for the thin IPAMincho brush and for lettering seen from afar.
void fill_text(cairo_t* cr, const TextShape& shape, double cx, double cy, Colour colour, double weight = 0);
void fill_text(cairo_t* cr, const TextShape& shape, double cx, double cy, cairo_pattern_t* paint, double weight);

// Strokes the outlines `width` pixels wide: an edge around lettering filled
// afterwards.
void edge_text(cairo_t* cr, const TextShape& shape, double cx, double cy, Colour colour, double width);

// Shows small lettering hinted onto the pixel grid, one bit per pixel: the
// IPA fonts' hints are made for this and stay sharp down to about 9 px.
// Doubled, a second copy one pixel to the right makes the strokes bold.
void show_crisp_text(cairo_t* cr, const TextShape& shape, double cx, double cy, Colour colour, bool doubled = false);
