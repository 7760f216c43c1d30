// After a paid result, the hand-chance board records every triplet, every run
// 1-2-3, 4-5-6 or 7-8-9 of characters and every set of the three dragons; a
// new pun hand goes to the pun-hand list instead.
#include <algorithm>

#include "app/Form1.h"
#include "records/PunHands.h"

namespace nagitama {
namespace {

// The digit of a flag row for its dragon (白 1, 発 10, 中 100) or run (1-2-3 1, 4-5-6 10, 7-8-9 100).
std::int16_t DigitOf(int index) { return index == 0 ? 1 : index == 1 ? 10 : 100; }

}  // namespace

void Form1::ShowHandChanceBoard() {
  gamePhase = GamePhase::ChanceBoardShown;
  Picture3.top = 0;
  Picture3.left = 0;
}

void Form1::FillBoardGroup(int firstSlot, TileIndex a, TileIndex b, TileIndex c) {
  Image32(firstSlot).picture = Image34(a).picture;
  Image32(firstSlot + 1).picture = Image34(b).picture;
  Image32(firstSlot + 2).picture = Image34(c).picture;
}

void Form1::UpdateCollections() {
  const TileIndex d = reel1Symbol, e = reel2Symbol, f = reel3Symbol;
  const TileIndex lowest = std::min({d, e, f});
  const bool characterRun = IsRun(d, e, f) && lowest % 3 == 0;  // 1-2-3, 4-5-6 or 7-8-9

  if (IsTriplet(d, e, f)) {
    ShowHandChanceBoard();
    ++tripletCount;
    TileIndex& symbol = tripletCount == 1 ? tripletSymbol1 : tripletCount == 2 ? tripletSymbol2 : tripletSymbol3;
    FillBoardGroup(tripletCount == 1 ? 36 : tripletCount == 2 ? 39 : 42, d, d, d);
    symbol = d;
    if (IsHonourTile(d)) {
      ++honourTripletCount;
      FillBoardGroup(honourTripletCount == 1 ? 18 : honourTripletCount == 2 ? 21 : 24, d, d, d);
    }
    if (IsDragon(d) && !HasDigitFlag(dragonTripletFlags, DigitOf(d - Tile::WhiteDragon))) {
      dragonTripletFlags = static_cast<std::int16_t>(WithDigitFlag(dragonTripletFlags, DigitOf(d - Tile::WhiteDragon)));
      FillBoardGroup(3 * (d - Tile::WhiteDragon), d, d, d);
    }
  } else if (characterRun) {
    ShowHandChanceBoard();
    const int run = lowest / 3;
    if (!HasDigitFlag(straightRunFlags, DigitOf(run))) {
      straightRunFlags = static_cast<std::int16_t>(WithDigitFlag(straightRunFlags, DigitOf(run)));
      FillBoardGroup(9 + 3 * run, lowest, static_cast<TileIndex>(lowest + 1), static_cast<TileIndex>(lowest + 2));
    }
  } else if (IsThreeDragons(d, e, f)) {
    ShowHandChanceBoard();
    ++dragonSetCount;
    FillBoardGroup(dragonSetCount == 1   ? 27
                   : dragonSetCount == 2 ? 30
                                         : 33,
                   Tile::WhiteDragon, Tile::GreenDragon, Tile::RedDragon);
  } else if (const int slot = PunHandSlotOf(d, e, f); slot >= 0) {
    AwardPunHand(slot);
  } else {
    gamePhase = GamePhase::Idle;
  }
}

}  // namespace nagitama
