#include "tiles.h"

#include <cmath>

#include "lettering.h"
#include "solid.h"

namespace {
constexpr Colour ink_red{210, 0, 0};
constexpr Colour ink_green{0, 136, 56};
constexpr Colour ink_dark_blue{0, 0, 128};
constexpr SolidColours upright_tile{colours::white, {205, 205, 205}, {140, 140, 140}};
constexpr Outline tile_outline = rounded_outline(4);

constexpr std::array<std::string_view, 9> numerals{"一", "二", "三", "四", "五", "六", "七", "八", "九"};

bool is_characters(int tile) { return tile < static_cast<int>(numerals.size()); }

struct HonourMark {
  std::string_view character;
  Colour colour;
  Colour small_colour;  // the winds turn dark blue on the small tiles
};

// The green dragon and the tiles after it.
constexpr std::array<HonourMark, 4> honour_marks{{
    {"発", ink_green, ink_green},
    {"中", ink_red, ink_red},
    {"東", colours::black, ink_dark_blue},
    {"南", colours::black, ink_dark_blue},
}};

const HonourMark& honour_mark(int tile) { return honour_marks[static_cast<std::size_t>(tile - white_dragon - 1)]; }

struct Thickness {
  int right;
  int bottom;
};

// About a tenth of the tile, a little more below: the tile leans back.
Thickness thickness_of(int width, int height) {
  return {static_cast<int>(std::lround(width * 0.09)), static_cast<int>(std::lround(height * 0.085))};
}

// Draws the upright tile's body and returns its face inside the outline line.
Box draw_upright_body(cairo_t* cr, int width, int height) {
  const Thickness t = thickness_of(width, height);
  const Box face{1, 1, static_cast<double>(width - 1 - t.right), static_cast<double>(height - 1 - t.bottom)};
  draw_solid(cr, tile_outline, face, t.right, t.bottom, upright_tile);
  return face.grown(-1);
}

// Brush lettering scaled to the face; the weights thicken IPAMincho's thin
// horizontals so they survive at reel size. The white dragon stays blank.
void draw_large_marking(cairo_t* cr, Box face, int tile) {
  const double w = face.width();
  const double weight = w / 36;
  if (is_characters(tile)) {
    fill_text(cr, {Typeface::Mincho, numerals[tile], w * 0.68, 1, 0.85}, face.centre_x(),
              face.top + face.height() * 0.24, colours::black, 1.4 * weight);
    fill_text(cr, {Typeface::Mincho, "萬", w * 0.80, 1, 0.9}, face.centre_x(), face.top + face.height() * 0.70, ink_red,
              1.0 * weight);
  } else if (tile != white_dragon) {
    const HonourMark& mark = honour_mark(tile);
    fill_text(cr, {Typeface::Mincho, mark.character, w * 0.86, 1, 1.2}, face.centre_x(), face.centre_y(), mark.colour,
              1.2 * weight);
  }
}

// Neighbours in a row share their border line.
int small_tile_left_in_row(int position) { return position * (small_tile_width - 1); }

Box small_tile_box(int left) {
  return {static_cast<double>(left), 0, static_cast<double>(left + small_tile_width), small_tile_height};
}

// A flat small tile: its face colour inside a black border.
Box draw_small_blank(cairo_t* cr, int left, Colour face) {
  const Box box = small_tile_box(left);
  draw_flat(cr, square_outline, box, face);
  return box.grown(-1);
}

void draw_small_character(cairo_t* cr, Box face, std::string_view character, Colour colour) {
  // Taller than wide, like the face: more rows for the strokes.
  show_crisp_text(cr, {Typeface::Gothic, character, 13, 1, 1.4}, face.centre_x(), face.centre_y(), colour, true);
}
}  // namespace

void draw_tile_face(cairo_t* cr, int width, int height, int tile) {
  draw_large_marking(cr, draw_upright_body(cr, width, height), tile);
}

void draw_edge_on_tile(cairo_t* cr, int width, int height) {
  const Thickness t = thickness_of(width, height);
  const double side_width = std::round(width * 0.3);
  const double left = std::round((width - side_width) / 2);
  const Box side{left, 1, left + side_width, static_cast<double>(height - 1 - t.bottom)};
  draw_solid(cr, rounded_outline(2), side, 0, t.bottom, upright_tile);

  // The coloured back layer between the white face layer and a white rim.
  const double stripe_left = std::round(side.left + side_width * 0.4);
  cairo_rectangle(cr, stripe_left, side.top + 1, std::round(side_width * 0.35), side.height() - 2);
  set_source(cr, colours::orange);
  cairo_fill(cr);
}

void draw_title_tile(cairo_t* cr, int width, int height, std::string_view character) {
  const Box face = draw_upright_body(cr, width, height);
  fill_text(cr, {Typeface::Mincho, character, face.width() * 0.92}, face.centre_x(), face.centre_y(), colours::black,
            1.6);
}

void draw_small_tile(cairo_t* cr, int left, int tile) {
  const Box face = draw_small_blank(cr, left, colours::white);
  if (is_characters(tile)) {
    draw_small_character(cr, face, numerals[tile], colours::black);
  } else if (tile != white_dragon) {
    const HonourMark& mark = honour_mark(tile);
    draw_small_character(cr, face, mark.character, mark.small_colour);
  }
}

void draw_small_question_tile(cairo_t* cr, int left) {
  draw_small_character(cr, draw_small_blank(cr, left, colours::white), "？", colours::black);
}

void draw_face_down_small_tile(cairo_t* cr) { draw_small_blank(cr, 0, colours::orange); }

void draw_small_tile_row(cairo_t* cr, std::array<int, 3> tiles) {
  for (int i = 0; i < 3; ++i) {
    draw_small_tile(cr, small_tile_left_in_row(i), tiles[i]);
  }
}

void draw_small_question_row(cairo_t* cr) {
  for (int i = 0; i < 3; ++i) {
    draw_small_question_tile(cr, small_tile_left_in_row(i));
  }
}
