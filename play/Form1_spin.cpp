// START, the three spinning reels, the reel tables and the two-tick dora draw.
#include <array>
#include <limits>
#include <span>

#include "app/Form1.h"

namespace nagitama {
namespace {

using namespace Tile;

// The reel tables: every entry of a table is equally likely.
constexpr std::array<TileIndex, 14> kNormalTable{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
// No three of these numbers follow one another, so level 3 can give triplets but never a run.
constexpr std::array<TileIndex, 5> kLevel3Table{Characters2, Characters4, Characters6, Characters8, Characters9};
// Characters9 is the only tile in all three level 4 tables, so 9-9-9 is the one triplet they can
// give; 1-2-3, 4-5-6 and 7-8-9 come in rising reel order.
constexpr std::array<TileIndex, 4> kLevel4Reel1{Characters1, Characters4, Characters7, Characters9};
constexpr std::array<TileIndex, 4> kLevel4Reel2{Characters2, Characters5, Characters8, Characters9};
constexpr std::array<TileIndex, 3> kLevel4Reel3{Characters3, Characters6, Characters9};
constexpr std::array<TileIndex, 5> kHonourTable{WhiteDragon, GreenDragon, RedDragon, EastWind, SouthWind};

}  // namespace

// Wraps from 32767 to 0, from odd to even, so the odd-even rhythm of the spin holds across the
// wrap.
std::int16_t Form1::NextTick(std::int16_t ticks) {
  return ticks == std::numeric_limits<std::int16_t>::max() ? std::int16_t{0} : static_cast<std::int16_t>(ticks + 1);
}

// Starts only from Idle, and the Busy phase set here keeps a second START from charging again. The
// bet in Label3(0) comes off the credits in Label3(1) at once: credits 8 and bet 2 leave 6.
void Form1::StartSpin() {
  if (gamePhase != GamePhase::Idle) return;
  Image40.picture = Image48(1).picture;
  Label3(1).caption = WriteCaptionNumber(ReadCaptionNumber(Label3(1).caption) - ReadCaptionNumber(Label3(0).caption));
  for (Timer* timer : {&Timer1, &Timer2, &Timer3, &Timer6}) timer->SetEnabled(true);
  Image8.picture = Image9.picture;
  StampStartTime();
  Timer4.SetEnabled(true);
  gamePhase = GamePhase::Busy;
  // From 0 the first tick of a reel is odd and shows Image3's picture; its first tile is drawn at
  // the second.
  reel1Ticks = reel2Ticks = reel3Ticks = doraTicks = 0;
  Image17.visible = false;
  for (int k = 4; k <= 7; ++k) Label6(k).caption = "0";
  Label6(9).caption = "1";
  for (int k = 0; k <= 8; ++k) Label6(k).visible = false;
  // The mode banner, when on screen, moves up out of the chance banner's way.
  if (Label12.left <= 64) Label12.top = 8;
}

// Until the wait on Timer4 is over the phase stays Busy, in which StopReel1 ignores a press.
void Form1::ArmStop1() {
  if (!TimedWaitIsOver(Timer4, 1)) return;
  Image4.picture = Image7.picture;
  gamePhase = GamePhase::Stop1Armed;
}

// Tick 1 shows picture 14 of the store; tick 2 draws the tile and stops Timer6, so the tile is
// drawn once.
void Form1::DrawDoraTile() {
  ++doraTicks;
  if (doraTicks % 2 == 1) {
    Image19.picture = Image22(14).picture;
  } else {
    doraTile = static_cast<TileIndex>(DrawUniform(Tile::kCount));
    Image19.picture = Image22(doraTile).picture;
  }
  if (doraTicks == 2) Timer6.SetEnabled(false);
}

Form1::Reel Form1::ReelOf(int reel) {
  switch (reel) {
    case 1:
      return {Image1(0), reel1Ticks, reel1Symbol};
    case 2:
      return {Image1(1), reel2Ticks, reel2Symbol};
    default:
      return {Image1(2), reel3Ticks, reel3Symbol};
  }
}

// An odd count means that the window shows no tile. DecideFinalTile relies on this: a stop at
// count 7 makes one more draw and count 8, a stop at count 8 keeps the tile on show.
void Form1::SpinReelTick(int reel) {
  Reel r = ReelOf(reel);
  r.ticks = NextTick(r.ticks);
  if (r.ticks % 2 == 1) {
    r.window.picture = Image3.picture;
  } else {
    r.symbol = DrawReelTile(reel);
    r.window.picture = Image2(r.symbol).picture;
  }
}

void Form1::SpinReel1Tick() { SpinReelTick(1); }
void Form1::SpinReel2Tick() { SpinReelTick(2); }
void Form1::SpinReel3Tick() { SpinReelTick(3); }

std::span<const TileIndex> Form1::ReelTable(int reel) const {
  if (yakumanModeOn == 0) return kNormalTable;
  if (yakumanLevel == 3) return kLevel3Table;
  // While the mode is on, any level but 3 and 4 draws honours, on all three reels alike.
  if (yakumanLevel != 4) return kHonourTable;
  if (reel == 1) return kLevel4Reel1;
  if (reel == 2) return kLevel4Reel2;
  return kLevel4Reel3;
}

TileIndex Form1::DrawReelTile(int reel) {
  const std::span<const TileIndex> table = ReelTable(reel);
  // The index is not checked here, so for a table of five DrawUniform has to stay within 0 to 4.
  return table[static_cast<std::size_t>(DrawUniform(static_cast<int>(table.size())))];
}

}  // namespace nagitama
