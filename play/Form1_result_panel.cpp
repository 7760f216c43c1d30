// The result panel slides in over the table with the hand's lines, and its OK
// hands the result to the settlement.
#include "app/Form1.h"

namespace nagitama {

std::array<Control*, 15> Form1::ControlsUnderResultPanel() {
  return {&Image15(0), &Image15(1), &Label3(0), &Label3(1), &Image4,  &Image5,  &Image6, &Image8,
          &Image11,    &Image12,    &Image13,   &Image14,   &Image17, &Image40, &Image41};
}

void Form1::ShowResultPanel() {
  Image23.picture = Image45.picture;
  // The slide ends on the exact place that the OK tests, so it always starts
  // from the parked one, wherever an earlier step left the panel.
  Picture1.left = 296;
  MoveInSteps(Picture1.left, -2, [](int left) { return left == 16; });
  for (Control* control : ControlsUnderResultPanel()) control->visible = false;
  const bool dealer = IsDealerHand(handNumber);
  if (yakumanModeOn == 1) {
    Label6(8).caption = "役満モード×２";
  } else if (dealer) {
    Label6(8).caption = "親×２";
  }
  Label6(8).visible = yakumanModeOn == 1 || dealer;
  // The two reasons never stack.
  Label6(9).caption = yakumanModeOn == 1 || dealer ? "2" : "1";
}

void Form1::AcceptResult() {
  if (gamePhase != GamePhase::ResultShown || Picture1.left != 16) return;
  Image23.picture = Image47.picture;
  StampStartTime();
  gamePhase = GamePhase::Busy;
  Timer8.SetEnabled(true);
}

}  // namespace nagitama
