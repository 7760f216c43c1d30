// The STOP buttons stop the reels strictly left to right. A chance reach on
// reels 1 and 2 slides its banner in, and STOP 3 then opens the chance
// window, in which reel 3 spins at half speed until Chance! or time runs out.
#include <limits>

#include "app/Form1.h"

namespace nagitama {
namespace {

// 1-2-3, 4-5-6 and 7-8-9 of characters and the three dragons form the reach
// groups; the winds reach only as an equal pair.
int ReachGroupOf(TileIndex t) { return t <= Tile::RedDragon ? t / 3 : -1 - t; }

}  // namespace

bool Form1::IsChanceReach() const {
  return reel1Symbol == reel2Symbol || ReachGroupOf(reel1Symbol) == ReachGroupOf(reel2Symbol);
}

void Form1::DecideFinalTile(int reel) {
  Reel r = ReelOf(reel);
  if (r.ticks % 2 == 0) return;
  r.ticks = NextTick(r.ticks);
  r.symbol = DrawReelTile(reel);
  r.window.picture = Image2(r.symbol).picture;
}

// A STOP button that goes grey takes the picture of the one to its right,
// which is always grey by then: no store holds the grey STOP look.
void Form1::StopReel1() {
  if (gamePhase != GamePhase::Stop1Armed) return;
  Timer1.SetEnabled(false);
  Image4.picture = Image5.picture;
  Image5.picture = Image7.picture;
  DecideFinalTile(1);
  gamePhase = GamePhase::Stop2Armed;
}

void Form1::StopReel2() {
  if (gamePhase != GamePhase::Stop2Armed) return;
  Timer2.SetEnabled(false);
  Image5.picture = Image6.picture;
  Image6.picture = Image7.picture;
  DecideFinalTile(2);
  if (yakumanModeOn == 0) {
    if (IsChanceReach()) {
      MoveInSteps(Label2.left, -10, [](int left) { return left <= 64; });
      // The count stops at its 16-bit top rather than wrap.
      if (reachCount < std::numeric_limits<std::int16_t>::max()) ++reachCount;
    }
    // From every tenth reach until the next, the gauge is set to 4.
    if (reachCount != 0 && reachCount % 10 == 0) yakumanLevel = 4;
  }
  gamePhase = GamePhase::Stop3Armed;
}

void Form1::StopReel3() {
  if (gamePhase != GamePhase::Stop3Armed) return;
  if (yakumanModeOn == 0 && IsChanceReach()) {
    Timer3.SetInterval(200);
    Image6.picture = Image4.picture;
    Timer5.SetEnabled(true);
    gamePhase = GamePhase::ChanceWindow;
    StampStartTime();
    Image16.picture = Image18(0).picture;
    return;
  }
  Timer3.SetEnabled(false);
  Image6.picture = Image4.picture;
  Image8.picture = Image10.picture;
  Image40.picture = Image48(0).picture;
  DecideFinalTile(3);
  Image17.visible = true;
  JudgeReels();
}

void Form1::CloseChanceWindow() {
  Timer5.SetEnabled(false);
  Timer3.SetEnabled(false);
  Timer3.SetInterval(100);
  DecideFinalTile(3);
  Label2.left = 320;
  Image8.picture = Image10.picture;
  Image40.picture = Image48(0).picture;
  Image16.picture = Image18(1).picture;
  Image17.visible = true;
  JudgeReels();
}

void Form1::EndChanceWindow() {
  if (gamePhase != GamePhase::ChanceWindow) return;
  CloseChanceWindow();
}

// Runs only while the chance timer does, which is exactly the chance window.
void Form1::ExpireChanceWindow() {
  if (!TimedWaitIsOver(Timer5, 3)) return;
  CloseChanceWindow();
}

}  // namespace nagitama
