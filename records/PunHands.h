// The five number puns: reel combinations read as numbers, in exactly this
// reel order. The white dragon stands for the digit 0.
#pragma once

#include <array>

#include "app/SharedTypes.h"

namespace nagitama {

struct PunHand {
  std::array<TileIndex, 3> reels;
  const char* name;
  long digit;   // its flag in punHandFlags
  int picture;  // its picture in the store Image39
};

// In the order of the pun-hand list's slots.
inline constexpr std::array<PunHand, 5> kPunHands{{
    {{Tile::Characters1, Tile::Characters1, Tile::WhiteDragon}, "１１０番", 1, 0},
    {{Tile::Characters1, Tile::Characters1, Tile::Characters9}, "１１９番", 10, 1},
    {{Tile::WhiteDragon, Tile::WhiteDragon, Tile::Characters7}, "ダブルオー７", 100, 3},
    {{Tile::WhiteDragon, Tile::WhiteDragon, Tile::Characters9}, "島村ジョー", 1000, 4},
    {{Tile::Characters7, Tile::Characters5, Tile::Characters3}, "しちごさん", 10000, 2},
}};

// The slot of the pun hand that the reels show, or -1.
int PunHandSlotOf(TileIndex r1, TileIndex r2, TileIndex r3);

}  // namespace nagitama
