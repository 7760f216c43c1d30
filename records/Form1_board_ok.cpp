// The hand-chance board's OK: after an update it awards the first completed
// row by its priority; opened from the menu it only closes the board.
#include "app/Form1.h"

namespace nagitama {

void Form1::ConfirmHandChanceBoard() {
  if (gamePhase == GamePhase::Busy) {
    Image33.picture = Image45.picture;
    Picture3.left = 696;
    menuPageOpen = 0;
    return;
  }
  if (gamePhase != GamePhase::ChanceBoardShown) return;
  Image33.picture = Image45.picture;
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
