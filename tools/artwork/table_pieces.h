#pragma once

#include <cairo.h>

#include <string_view>

#include "colour.h"

// The small things on the felt: coins, the coin pointer, riichi sticks, wind
// plates and the table's captions. Each fills a picture of width x height.

void draw_coin(cairo_t* cr, int width, int height, std::string_view value);
void draw_coin_pointer(cairo_t* cr, int width, int height);
void draw_riichi_stick(cairo_t* cr, int width, int height);

void draw_wind_plate(cairo_t* cr, int width, int height, std::string_view wind, Colour lettering, Colour plate);
void draw_blank_plate(cairo_t* cr, int width, int height, Colour bar);

void draw_bet_caption(cairo_t* cr, int width, int height);
void draw_total_caption(cairo_t* cr, int width, int height);
void draw_dora_caption(cairo_t* cr, int width, int height);
