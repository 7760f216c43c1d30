// The hand-record hall: eight special hands, each with its last holder and
// the date; rows 6 and 7 stay hidden until their hand has been found.
#include "app/Form1.h"

namespace nagitama {
namespace {

// The title label of each row: 大三元, 一気通貫, 字一色, 大三色, 三刻子, 八連荘, 全一色, ダブ東ドラ三.
constexpr int kRowTitleLabels[8] = {12, 11, 10, 9, 8, 14, 15, 16};

}  // namespace

void Form1::EnterHandRecord(int row, int award) {
  Picture6.top = 0;
  Picture6.left = 0;
  gamePhase = GamePhase::HandRecordEntry;
  Text2.top = 40 + 24 * row;
  Text2.visible = true;
  SetFocus(Text2);
  for (Label* cell : {&Label7(kRowTitleLabels[row]), &Label9(18 + row), &Label9(26 + row)}) {
    cell->foreColor = Colors::Yellow;
    cell->visible = true;
  }
  Label9(26 + row).caption = platform.Today();
  const double bet = ReadCaptionNumber(Label3(0).caption);
  Label3(1).caption = WriteCaptionNumber(bet * award + ReadCaptionNumber(Label3(1).caption));
}

// The first OK takes the typed name, the second clears the completed board
// rows, saves the hall and goes on, or stops the game at the payout limit;
// in any other phase (opened from the menu, or left over the table when the
// menu closed under it) OK only takes the page away.
void Form1::ConfirmHandRecordPage() {
  Image38.picture = Image45.picture;
  if (gamePhase == GamePhase::HandRecordEntry) {
    // The name box lies on the row being named; a place off the rows names 八連荘's.
    const int offset = Text2.top - 40;
    const int row = offset % 24 == 0 && offset >= 0 && offset < 8 * 24 ? offset / 24 : 5;
    Label9(18 + row).caption = Text2.text;
    Text2.visible = false;
    Text2.Clear();
    gamePhase = GamePhase::HandRecordNamed;
    return;
  }
  if (gamePhase != GamePhase::HandRecordNamed) {
    ParkMenuPage(Picture6);
    return;
  }
  Picture6.left = 368;
  gamePhase = GamePhase::Idle;
  for (int row = 0; row < 8; ++row) {
    for (Label* cell : {&Label7(kRowTitleLabels[row]), &Label9(18 + row), &Label9(26 + row)}) {
      cell->foreColor = Colors::White;
    }
  }
  ClearCompletedBoardRows();
  WriteHandRecordFiles();
  if (ReadCaptionNumber(Label3(1).caption) >= kPayoutLimit) {
    StopAtPayoutLimit();
    gamePhase = GamePhase::PayoutLimitWait;
  }
}

// Empties the row just awarded together with the rows that share its triplets.
void Form1::ClearCompletedBoardRows() {
  auto faceDown = [this](int first, int last) {
    for (int slot = first; slot <= last; ++slot) Image32(slot).picture = Image34(14).picture;
  };
  auto clearTriplets = [this] {
    tripletCount = honourTripletCount = tripletSymbol1 = tripletSymbol2 = tripletSymbol3 = 0;
  };
  if ((tripletCount == 3 || honourTripletCount == 3) && dragonTripletFlags != 111) {
    clearTriplets();
    faceDown(36, 44);
    faceDown(18, 26);
  } else if (dragonTripletFlags == 111) {
    clearTriplets();
    dragonTripletFlags = 0;
    faceDown(0, 8);
    faceDown(36, 44);
    faceDown(18, 26);
  } else if (straightRunFlags == 111) {
    straightRunFlags = 0;
    faceDown(9, 17);
  } else if (dragonSetCount == 3) {
    dragonSetCount = 0;
    faceDown(27, 35);
  }
}

}  // namespace nagitama
