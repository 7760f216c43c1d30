// The settlement: an accepted win adds to the streak and the gauge (or counts
// a game of the yakuman mode), is paid, and leads to what follows.
#include "app/Form1.h"

namespace nagitama {

void Form1::SettleWin() {
  if (!TimedWaitIsOver(Timer8, 1)) return;
  // The factor in Label6(9) was set when the panel opened, so a win that starts the mode is not
  // doubled by it, and one that ends it still is.
  StreakAndGauge();
  Pay();
  SlideResultPanelOut();

  const bool eastTripletOfEastDora =
      IsTriplet(reel1Symbol, reel2Symbol, reel3Symbol) && reel1Symbol == Tile::EastWind && doraTile == Tile::EastWind;
  // Tests the credits after payment. Only one outcome follows a win, and the limit goes before any
  // record.
  if (ReadCaptionNumber(Label3(1).caption) >= kPayoutLimit) {
    StopAtPayoutLimit();
  } else if (winStreak == 8) {
    EnterHandRecord(5, 500);  // 八連荘
    // Eight sticks exist, so the streak must restart here before StreakAndGauge indexes a ninth.
    winStreak = 0;
    HideRiichiSticks();
  } else if (eastTripletOfEastDora && handNumber == 3) {
    EnterHandRecord(7, 300);  // ダブ東ドラ三
    const double flags = ReadCaptionNumber(Label10.caption);
    if (flags == 0) Label10.caption = "10";
    if (flags == 1) Label10.caption = "11";
  } else {
    UpdateCollections();
  }
}

void Form1::StreakAndGauge() {
  if (yakumanModeOn == 1) {
    if (++yakumanGamesPlayed == yakumanLevel) {
      yakumanGamesPlayed = 0;
      yakumanModeOn = 0;
      Label12.left = 320;
      Label12.top = 56;
    }
    return;
  }
  ++winStreak;
  // From 3 up the level starts the mode and is also the number of games it lasts.
  yakumanLevel = GaugeAfterWin();
  if (yakumanLevel >= 3) {
    yakumanModeOn = 1;
    // From 320 in tens the label stops at 60, the first place not above 64.
    MoveInSteps(Label12.left, -10, [](int left) { return left <= 64; });
  }
  Image27(winStreak - 1).visible = true;
}

// The level guards keep a strong hand from lowering the gauge: a number triplet takes level 1 to
// 3, but level 3 to 4.
std::int16_t Form1::GaugeAfterWin() const {
  const TileIndex d = reel1Symbol, e = reel2Symbol, f = reel3Symbol;
  if (IsTriplet(d, e, f) && yakumanLevel < 3) return IsHonourTile(d) ? 5 : 3;
  if (IsRun(d, e, f) && yakumanLevel < 4) return 4;
  if (IsThreeDragons(d, e, f) && yakumanLevel < 5) return 5;
  return static_cast<std::int16_t>(yakumanLevel + 1);
}

void Form1::Pay() {
  double lines = 0;
  // Adds all four amount captions, shown or hidden. Amounts 2 and 2 at bet 3 and factor 2 pay 24.
  for (int k = 4; k <= 7; ++k) lines += ReadCaptionNumber(Label6(k).caption);
  const double payout = lines * ReadCaptionNumber(Label3(0).caption) * ReadCaptionNumber(Label6(9).caption);
  Label3(1).caption = WriteCaptionNumber(ReadCaptionNumber(Label3(1).caption) + payout);
}

void Form1::SlideResultPanelOut() {
  const int width = Picture1.width;
  MoveInSteps(Picture1.left, -10, [width](int left) { return left + width <= 0; });
  for (Control* control : ControlsUnderResultPanel()) control->visible = true;
  // The panel left by the left edge; this parks it where ShowResultPanel starts.
  Picture1.left = 296;
}

void Form1::HideRiichiSticks() {
  for (int k = 0; k < 8; ++k) Image27(k).visible = false;
}

void Form1::StopAtPayoutLimit() {
  Label3(1).caption = WriteCaptionNumber(kPayoutLimit);
  Label12.left = 72;
  Label12.top = 8;
  // Borrows the yakuman label; EndByPayoutLimit puts its caption and place back.
  Label12.caption = "打 ち 止 め ！";
  StampStartTime();
  Timer10.SetEnabled(true);
}

void Form1::EndByPayoutLimit() {
  if (!TimedWaitIsOver(Timer10, 2)) return;
  EnterHighScore();
  Label12.caption = "役満モード突入";
  Label12.top = 56;
  Label12.left = 320;
  winStreak = yakumanLevel = yakumanGamesPlayed = 0;
  HideRiichiSticks();
}

}  // namespace nagitama
