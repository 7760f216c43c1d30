// Start-up of the window and leaving the title screen.
#include <algorithm>

#include "app/Form1.h"

namespace nagitama {

void Form1::InitializeGame() {
  const Size screen = platform.ScreenSize();
  const Size outer = platform.WindowOuterSize();
  // On a screen smaller than the window, keep its top-left corner on screen.
  platform.MoveWindow(std::max(0, (screen.width - outer.width) / 2), std::max(0, (screen.height - outer.height) / 2));
  StampStartTime();
  Picture8.top = 0;
  Picture8.left = 0;
  gamePhase = GamePhase::Title;
  ReadDataFiles();
}

void Form1::ParkTitleScreen() {
  Picture8.left = 600;
  gamePhase = GamePhase::Idle;
}

// The title screen and its pictures can be clicked only while they cover the
// window, which is exactly the title phase, so they need no test.
void Form1::LeaveTitle() { ParkTitleScreen(); }

void Form1::LeaveTitleByPicture() { ParkTitleScreen(); }

// The same labels serve as the bet and credits figures on the table.
void Form1::LeaveTitleByLabel() {
  if (gamePhase != GamePhase::Title) return;
  ParkTitleScreen();
}

}  // namespace nagitama
