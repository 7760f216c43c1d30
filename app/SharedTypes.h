// Small value types that every part of the game shares: tiles, hands, phases,
// numbers kept as caption text, and flag sets kept as decimal digits.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace nagitama {

// One of the 14 tiles; it indexes the reel, large and small tile pictures alike.
using TileIndex = std::int16_t;

namespace Tile {
constexpr TileIndex Characters1 = 0;
constexpr TileIndex Characters2 = 1;
constexpr TileIndex Characters3 = 2;
constexpr TileIndex Characters4 = 3;
constexpr TileIndex Characters5 = 4;
constexpr TileIndex Characters6 = 5;
constexpr TileIndex Characters7 = 6;
constexpr TileIndex Characters8 = 7;
constexpr TileIndex Characters9 = 8;
constexpr TileIndex WhiteDragon = 9;
constexpr TileIndex GreenDragon = 10;
constexpr TileIndex RedDragon = 11;
constexpr TileIndex EastWind = 12;
constexpr TileIndex SouthWind = 13;
constexpr int kCount = 14;
}  // namespace Tile

constexpr bool IsNumberTile(TileIndex t) { return t >= 0 && t <= 8; }
constexpr bool IsHonourTile(TileIndex t) { return t >= 9 && t <= 13; }
constexpr bool IsDragon(TileIndex t) { return t >= 9 && t <= 11; }
// Printed 1, 3, 5, 7, 9: the even indexes 0..8.
constexpr bool IsOddNumberTile(TileIndex t) { return IsNumberTile(t) && t % 2 == 0; }
constexpr bool IsEvenNumberTile(TileIndex t) { return IsNumberTile(t) && t % 2 == 1; }

// Tests on three stopped tiles, in any reel order.
constexpr bool IsTriplet(TileIndex a, TileIndex b, TileIndex c) { return a == b && b == c; }
// Three consecutive number tiles: the runs 1-2-3 up to 7-8-9 of characters.
bool IsRun(TileIndex a, TileIndex b, TileIndex c);
// The white, the green and the red dragon.
bool IsThreeDragons(TileIndex a, TileIndex b, TileIndex c);

// Hands 0..3 are the east round, 4..7 the south round; 8 means all are played.
using HandNumber = std::int16_t;
constexpr HandNumber kHandsPerGame = 8;

enum class Wind : std::int16_t { East, South, West, North };

constexpr Wind RoundWindOfHand(HandNumber hand) { return hand < 4 ? Wind::East : Wind::South; }
// The player's seat runs south, west, north, east in each round.
constexpr Wind SeatWindOfHand(HandNumber hand) {
  constexpr Wind seats[] = {Wind::South, Wind::West, Wind::North, Wind::East};
  return seats[hand % 4];
}
constexpr bool IsDealerHand(HandNumber hand) { return SeatWindOfHand(hand) == Wind::East; }

// What the game is waiting for; every handler tests it before it acts.
enum class GamePhase : std::int16_t {
  Idle = 0,
  Busy = 1,
  Stop1Armed = 2,
  Stop2Armed = 3,
  Stop3Armed = 4,
  ChanceWindow = 5,
  ResultShown = 6,
  GameOver = 7,
  HighScoreEntry = 8,
  HighScoreNamed = 9,
  ChanceBoardShown = 10,
  HandRecordEntry = 11,
  HandRecordNamed = 12,
  PunListShown = 13,
  PayoutLimitWait = 14,
  Title = 100,
};

// Bet, credits, amounts and scores live only as label captions. Reading takes
// the decimal number at the start of the text (leading blanks skipped, 0 when
// there is none); arithmetic is in double precision.
double ReadCaptionNumber(std::string_view text);
// Plain decimal digits, a minus sign for a negative value, nothing else.
std::string WriteCaptionNumber(double value);

// A set of up to five flags, one decimal digit each (1, 10, 100, 1000, 10000).
constexpr bool HasDigitFlag(long value, long digit) { return (value / digit) % 10 == 1; }
constexpr long WithDigitFlag(long value, long digit) { return HasDigitFlag(value, digit) ? value : value + digit; }

}  // namespace nagitama
