/*
 * Checks the small value helpers that the rest of the game shares: the conversion between captions
 * and numbers, and the questions asked of tiles, hands and decimal flags. Credits, bets and scores
 * live in captions as text, so reading and writing have to agree exactly.
 */
#include <gtest/gtest.h>

#include "app/SharedTypes.h"

namespace nagitama {
namespace {

// Reading skips leading spaces and stops at the first character that cannot continue the number:
// "12abc" gives 12. Text with no number at its start, full-width digits included, gives 0.
TEST(CaptionNumber, ReadsTheDecimalNumberAtTheStartOfTheText) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"8", 8},
      {"99999999", 99999999},
      {"  42", 42},
      {"12abc", 12},
      {"-3", -3},
      {"+4", 4},
      {"1.5", 1.5},
      {"", 0},
      {"abc", 0},
      {"１２", 0},
      {" - 5", 0},
      {"007", 7},
      {"3 4", 3},
      {"0", 0},
      {"100000000000000", 1e14},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadCaptionNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(CaptionNumber, WritesPlainDecimalDigits) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {8, "8"}, {99999999, "99999999"}, {0, "0"}, {-0.0, "0"}, {-7, "-7"}, {123456789012345, "123456789012345"}};
  for (const auto& c : cases) EXPECT_EQ(WriteCaptionNumber(c.value), c.text);
}

TEST(CaptionNumber, EveryWrittenTextReadsBackAsTheSameNumber) {
  // The largest value, 500 times 99999999, is 49999999500; a double still holds such whole numbers
  // exactly.
  for (double v : {0.0, 1.0, 8.0, 25.0, -1.0, 99999999.0, 1e14 + 1, 500.0 * 99999999}) {
    EXPECT_EQ(ReadCaptionNumber(WriteCaptionNumber(v)), v);
  }
}

TEST(TileIndex, TestsFollowThePrintedNumbers) {
  for (TileIndex t = 0; t < Tile::kCount; ++t) {
    const bool number = t <= Tile::Characters9;
    EXPECT_EQ(IsNumberTile(t), number) << t;
    EXPECT_EQ(IsHonourTile(t), !number) << t;
    EXPECT_EQ(IsDragon(t), t >= Tile::WhiteDragon && t <= Tile::RedDragon) << t;
    // The printed number is the index plus one.
    EXPECT_EQ(IsOddNumberTile(t), number && (t + 1) % 2 == 1) << t;
    EXPECT_EQ(IsEvenNumberTile(t), number && (t + 1) % 2 == 0) << t;
  }
}

// Four hands make a round, and the seat runs South, West, North, East within it. The player is
// dealer in the East seat, so in hands 3 and 7.
TEST(HandNumber, RoundsSeatsAndDealerHands) {
  const struct {
    HandNumber hand;
    Wind round, seat;
    bool dealer;
  } hands[] = {
      {0, Wind::East, Wind::South, false},  {1, Wind::East, Wind::West, false},   {2, Wind::East, Wind::North, false},
      {3, Wind::East, Wind::East, true},    {4, Wind::South, Wind::South, false}, {5, Wind::South, Wind::West, false},
      {6, Wind::South, Wind::North, false}, {7, Wind::South, Wind::East, true},
  };
  for (const auto& h : hands) {
    EXPECT_EQ(RoundWindOfHand(h.hand), h.round) << h.hand;
    EXPECT_EQ(SeatWindOfHand(h.hand), h.seat) << h.hand;
    EXPECT_EQ(IsDealerHand(h.hand), h.dealer) << h.hand;
  }
}

TEST(DigitFlags, EachFlagIsOneDecimalDigitAddedOnce) {
  EXPECT_EQ(WithDigitFlag(0, 10), 10);
  // Adding a flag that is already set must not give 20, which would no longer read as a flag.
  EXPECT_EQ(WithDigitFlag(10, 10), 10);
  EXPECT_EQ(WithDigitFlag(1, 10000), 10001);
  EXPECT_TRUE(HasDigitFlag(101, 100));
  EXPECT_TRUE(HasDigitFlag(101, 1));
  EXPECT_FALSE(HasDigitFlag(101, 10));
  EXPECT_FALSE(HasDigitFlag(110, 1));
}

}  // namespace
}  // namespace nagitama
