#pragma once

#include <vector>

#include "colour.h"

// An opaque picture, row-major with the top row first.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<Colour> pixels;

  Colour at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
