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

}  // namespace nagitama
