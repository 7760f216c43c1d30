#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "rgb_image.h"

// What shows around a picture's object: black for panels and pages, or the
// table's felt as it lies at the picture's place on the table, so that its
// corners blend into the window's background there.
struct Ground {
  bool felt = false;
  int table_x = 0;
  int table_y = 0;
};

inline Ground on_black() { return {}; }
inline Ground on_felt(int table_x, int table_y) { return {true, table_x, table_y}; }

struct Picture {
  std::string name;  // file name without ".bmp"
  int width = 0;
  int height = 0;
  Ground ground;
  std::function<void(cairo_t* cr, int width, int height)> draw;  // draws over the ground
};

// Draws the picture over its ground; the result has no transparency left.
RgbImage render(const Picture& picture);
