#pragma once

#include <cairo.h>

#include <string_view>

// Large lettering on the black pages and the title screen. Each fills a
// picture of width x height.

// Yellow lettering edged in red.
void draw_edged_title(cairo_t* cr, int width, int height, std::string_view text);

// Characters spread over the width, yellow with a grey drop shadow; `text`
// is split into its characters.
void draw_spaced_title(cairo_t* cr, int width, int height, std::string_view text);

// Slanted yellow lettering edged in red, above its faint reflection.
void draw_reflected_title(cairo_t* cr, int width, int height, std::string_view text);

// Plain white lettering as large as fits.
void draw_white_title(cairo_t* cr, int width, int height, std::string_view text);

// Brush lettering shading from orange to yellow, with a grey drop shadow.
void draw_brush_title(cairo_t* cr, int width, int height, std::string_view text);
