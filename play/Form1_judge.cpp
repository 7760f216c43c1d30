// The hand judge: the three stopped tiles and the dora tile make a hand with
// up to four result lines, or nothing, which takes the loss path.
#include <optional>

#include "app/Form1.h"
#include "records/PunHands.h"

namespace nagitama {
namespace {

using namespace Tile;

std::optional<Wind> WindOf(TileIndex t) {
  // Other tiles give none, which equals no wind, so their triplets cannot pass as the round's or
  // the seat's wind.
  if (t == EastWind) return Wind::East;
  if (t == SouthWind) return Wind::South;
  return std::nullopt;
}

// The name of the pun hand that the reels show, in their order, or none.
const char* PunNameOf(TileIndex r1, TileIndex r2, TileIndex r3) {
  const int slot = PunHandSlotOf(r1, r2, r3);
  return slot < 0 ? nullptr : kPunHands[static_cast<std::size_t>(slot)].name;
}

}  // namespace

// The first shape that fits wins, so the order of the tests matters: a triplet would also pass as
// a pair, and the pair tests leave three different tiles for the rest. No fit gives no lines,
// which JudgeReels takes as a loss.
std::vector<Form1::ResultLine> Form1::LinesOfHand() const {
  const TileIndex r1 = reel1Symbol, r2 = reel2Symbol, r3 = reel3Symbol, dora = doraTile;
  std::vector<ResultLine> lines;
  // A pun counts only with the pair on reels 1 and 2.
  auto pairLines = [&](TileIndex p, TileIndex s, bool pun) {
    if (const char* punName = pun ? PunNameOf(r1, r2, r3) : nullptr) {
      lines.push_back({1, "(語呂役)", kNoAmount});
      lines.push_back({2, punName, 25});
    } else {
      lines.push_back({1, "対子", 2});
      if (IsOddNumberTile(p) && IsOddNumberTile(s)) lines.push_back({2, "奇数", 2});
      if (IsEvenNumberTile(p) && IsEvenNumberTile(s)) lines.push_back({2, "偶数", 2});
    }
    if (p == dora) lines.push_back({3, "ドラ２", 4});
    if (s == dora) lines.push_back({3, "ドラ１", 2});
  };
  auto singleDora = [&](int line) {
    // Reached only with three different tiles, so one dora at most.
    if (r1 == dora || r2 == dora || r3 == dora) lines.push_back({line, "ドラ１", 2});
  };

  if (IsTriplet(r1, r2, r3)) {
    lines.push_back({1, "刻子", 10});
    const std::optional<Wind> wind = WindOf(r1);
    const bool roundWind = wind == RoundWindOfHand(handNumber);
    const bool seatWind = wind == SeatWindOfHand(handNumber);
    // A wind that is both the round's and the seat's gets this line once and the next one as well:
    // 10 + 5 + 5 = 20 for such a triplet, and 26 if it is also the dora.
    if (IsDragon(r1) || roundWind || seatWind) lines.push_back({2, "役牌", 5});
    if (roundWind && seatWind) lines.push_back({3, r1 == EastWind ? "ダブ東" : "ダブ南", 5});
    if (r1 == dora) lines.push_back({4, "ドラ３", 6});
  } else if (r1 == r2) {
    pairLines(r1, r3, true);
  } else if (r1 == r3) {
    pairLines(r1, r2, false);
  } else if (r2 == r3) {
    pairLines(r2, r1, false);
  } else if (IsEvenNumberTile(r1) && IsEvenNumberTile(r2) && IsEvenNumberTile(r3)) {
    lines.push_back({1, "偶数", 2});
    singleDora(2);
  } else if (IsOddNumberTile(r1) && IsOddNumberTile(r2) && IsOddNumberTile(r3)) {
    if (const char* punName = PunNameOf(r1, r2, r3)) {
      lines.push_back({1, "(語呂役)", kNoAmount});
      lines.push_back({2, punName, 25});
      singleDora(3);
    } else {
      lines.push_back({1, "奇数", 2});
      singleDora(2);
    }
  } else if (IsRun(r1, r2, r3)) {
    lines.push_back({1, "順子", 5});
    singleDora(2);
  } else if (IsThreeDragons(r1, r2, r3)) {
    lines.push_back({1, "三色", 7});
    singleDora(2);
  }
  return lines;
}

void Form1::JudgeReels() {
  const std::vector<ResultLine> lines = LinesOfHand();
  if (lines.empty()) {
    TakeLoss();
    return;
  }
  ShowResultPanel();
  // AcceptResult wants both this phase and the panel at 16, so the phase changes only once the
  // panel has arrived.
  if (Picture1.left == 16) gamePhase = GamePhase::ResultShown;
  for (const ResultLine& line : lines) {
    Label& name = Label6(line.line - 1);
    Label& amount = Label6(line.line + 3);
    name.caption = line.name;
    if (line.amount != kNoAmount) amount.caption = WriteCaptionNumber(line.amount);
    name.visible = true;
    amount.visible = line.amount != kNoAmount;
  }
}

// Outside the yakuman mode a loss ends the streak, empties the gauge and uses up a hand. Within
// the mode it only counts as one of the mode's games.
void Form1::TakeLoss() {
  if (yakumanModeOn == 0) {
    winStreak = 0;
    yakumanLevel = 0;
    HideRiichiSticks();
  } else if (++yakumanGamesPlayed == yakumanLevel) {
    yakumanGamesPlayed = 0;
    Label12.left = 320;
    Label12.top = 56;
  }
  const double credits = ReadCaptionNumber(Label3(1).caption);
  // The bet may not exceed the credits that are left.
  if (ReadCaptionNumber(Label3(0).caption) > credits) Label3(0).caption = "1";
  // Out of credits the game ends at once, without moving on to another hand; Timer9 times the wait
  // before ShowGameOverPanel.
  if (credits <= 0) {
    StampStartTime();
    gamePhase = GamePhase::GameOver;
    Timer9.SetEnabled(true);
    return;
  }
  if (yakumanModeOn == 0) {
    ++handNumber;
    gamePhase = handNumber == kHandsPerGame ? GamePhase::GameOver : GamePhase::Idle;
    // Started after the last hand too, since ShowHandChangeTick then leads on to the high score or
    // the game-over panel.
    Timer7.SetEnabled(true);
  } else {
    gamePhase = GamePhase::Idle;
    // The count was raised above, so zero here means the mode's last game: at level 3, the third.
    // The mode is cleared only now, so that this loss does not use up a hand.
    if (yakumanGamesPlayed == 0) yakumanModeOn = 0;
  }
}

}  // namespace nagitama
