// The title builds up in three timed steps, one clock second apart. Steps
// still pending when the player leaves the title run on, unseen.
#include "app/Form1.h"

namespace nagitama {

void Form1::SlideInTitleTiles() {
  if (!TimedWaitIsOver(Timer11, 1)) return;
  MoveInSteps(Image55(0).left, 2, [](int left) { return left >= 64; });
  MoveInSteps(Image55(2).left, -2, [](int left) { return left <= 192; });
  MoveInSteps(Image55(1).top, 2, [](int top) { return top >= 32; });
  StampStartTime();
  Timer12.SetEnabled(true);
}

void Form1::DropTitleNumeral() {
  if (!TimedWaitIsOver(Timer12, 1)) return;
  Image55(3).visible = true;
  MoveInSteps(Image55(3).top, 1, [](int top) { return top >= 104; });
  StampStartTime();
  Timer13.SetEnabled(true);
}

void Form1::ShowTitlePrompt() {
  if (!TimedWaitIsOver(Timer13, 1)) return;
  Image55(4).visible = true;
  Label3(2).visible = true;
  Label3(3).visible = true;
}

}  // namespace nagitama
