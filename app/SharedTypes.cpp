/*
 * Implements the tile tests that depend on order and the conversion between captions and numbers.
 * The tests sort their three tiles first, so the order of the reels does not matter.
 */
#include "app/SharedTypes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace nagitama {
namespace {

std::array<TileIndex, 3> Sorted(TileIndex a, TileIndex b, TileIndex c) {
  std::array<TileIndex, 3> tiles{a, b, c};
  std::sort(tiles.begin(), tiles.end());
  return tiles;
}

}  // namespace

// Tiles 6, 8, 7 sort to 6, 7, 8 and pass. Tiles 7, 8, 9 fail although consecutive, because 9 is a
// dragon. Testing the two ends is enough once sorted.
bool IsRun(TileIndex a, TileIndex b, TileIndex c) {
  const auto t = Sorted(a, b, c);
  return IsNumberTile(t[0]) && IsNumberTile(t[2]) && t[1] == t[0] + 1 && t[2] == t[1] + 1;
}

bool IsThreeDragons(TileIndex a, TileIndex b, TileIndex c) {
  return Sorted(a, b, c) == std::array<TileIndex, 3>{Tile::WhiteDragon, Tile::GreenDragon, Tile::RedDragon};
}

// Reads up to the first character that does not fit: " -12.5x" gives -12.5 and "1e3" gives 1.
double ReadCaptionNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  double sign = 1.0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    if (text[i] == '-') sign = -1.0;
    ++i;
  }
  double value = 0.0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    value = value * 10.0 + (text[i] - '0');
    ++i;
  }
  if (i < text.size() && text[i] == '.') {
    double scale = 0.1;
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      value += (text[i] - '0') * scale;
      scale /= 10.0;
    }
  }
  return sign * value;
}

std::string WriteCaptionNumber(double value) {
  char digits[40];
  // Adding 0.0 turns a negative zero into "0" rather than "-0".
  std::snprintf(digits, sizeof digits, "%.0f", std::round(value) + 0.0);
  return digits;
}

}  // namespace nagitama
