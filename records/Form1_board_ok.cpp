// The hand-chance board's OK: after an update it awards the first completed
// row by its priority; anywhere else (opened from the menu, or left over the
// table when the menu closed under it) it only takes the board away.
#include "app/Form1.h"

namespace nagitama {

void Form1::ConfirmHandChanceBoard() {
  Image33.picture = Image45.picture;
  if (gamePhase != GamePhase::ChanceBoardShown) {
    ParkMenuPage(Picture3);
    return;
  }
  Picture3.left = 632;
  Picture3.top = 320;
  const bool allDragons = dragonTripletFlags == 111;
  const bool oneTileThrice = tripletSymbol1 == tripletSymbol2 && tripletSymbol2 == tripletSymbol3;
  // Three triplets of one tile find the hidden 全一色 in place of their row.
  auto awardTripletRow = [this, oneTileThrice](int row, int award) {
    if (!oneTileThrice) {
      EnterHandRecord(row, award);
      return;
    }
    EnterHandRecord(6, 500);
    const double flags = ReadCaptionNumber(Label10.caption);
    if (flags == 0) Label10.caption = "1";
    if (flags == 10) Label10.caption = "11";
  };
  if (tripletCount == 3 && honourTripletCount != 3 && !allDragons) {
    awardTripletRow(4, 100);  // 三刻子
  } else if (honourTripletCount == 3 && !allDragons) {
    awardTripletRow(2, 200);  // 字一色
  } else if (allDragons) {
    EnterHandRecord(0, 300);  // 大三元
  } else if (straightRunFlags == 111) {
    EnterHandRecord(1, 300);  // 一気通貫
  } else if (dragonSetCount == 3) {
    EnterHandRecord(3, 200);  // 大三色
  } else {
    gamePhase = GamePhase::Idle;
  }
}

}  // namespace nagitama
