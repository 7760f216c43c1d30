#pragma once

#include <cairo.h>

#include <array>
#include <string_view>

// Tiles are named by the game's tile index: 0..8 one to nine of characters,
// 9 white dragon, 10 green dragon, 11 red dragon, 12 east, 13 south.
inline constexpr int tile_kinds = 14;
inline constexpr int white_dragon = 9;

inline constexpr int small_tile_width = 17;
inline constexpr int small_tile_height = 25;

// An upright tile filling the picture: white face, its thickness shaded
// along the right and bottom edges. Used for the reel and the large sizes.
void draw_tile_face(cairo_t* cr, int width, int height, int tile);

// The same tile turned edge-on, standing in the middle of the picture.
void draw_edge_on_tile(cairo_t* cr, int width, int height);

// An upright tile bearing one large character of the game's title.
void draw_title_tile(cairo_t* cr, int width, int height, std::string_view character);

// Small flat tiles, 17 x 25 with their left edge at `left`.
void draw_small_tile(cairo_t* cr, int left, int tile);
void draw_small_question_tile(cairo_t* cr, int left);
void draw_face_down_small_tile(cairo_t* cr);

// Three small tiles side by side, neighbours sharing their border line.
void draw_small_tile_row(cairo_t* cr, std::array<int, 3> tiles);
void draw_small_question_row(cairo_t* cr);
