// Which handler each control event and each timer tick runs.
#include <utility>

#include "app/Form1.h"

namespace nagitama {

// Runs once all controls exist, since the loops over Indexes() reach only elements already
// created. Each handler captures this, so the form must stay at its address for as long as its
// controls can raise events.
void Form1::ConnectEvents() {
  Picture8.Click = [this] { LeaveTitle(); };
  for (int i : Image55.Indexes()) Image55(i).Click = [this] { LeaveTitleByPicture(); };
  // This takes in the two table labels as well as the two on the title screen, which is why
  // LeaveTitleByLabel tests the phase and the other two title handlers do not.
  for (int i : Label3.Indexes()) Label3(i).Click = [this] { LeaveTitleByLabel(); };
  Image41.Click = [this] { QuitGame(); };
  Image8.Click = [this] { StartSpin(); };
  Image4.Click = [this] { StopReel1(); };
  Image5.Click = [this] { StopReel2(); };
  Image6.Click = [this] { StopReel3(); };
  Image16.Click = [this] { EndChanceWindow(); };
  Image23.Click = [this] { AcceptResult(); };
  // Moving over Yes or No only selects it; the click handlers below carry out the choice.
  Image24.MouseMove = [this] { SelectYes(); };
  Image25.MouseMove = [this] { SelectNo(); };
  Image24.Click = [this] { ContinueGame(); };
  Image25.Click = [this] { DeclineContinue(); };
  const std::pair<Image*, Coin> coins[] = {
      {&Image14, Coin::All}, {&Image11, Coin::Hundred}, {&Image12, Coin::Ten}, {&Image13, Coin::One}};
  // The image and the coin are copied out of the table so that each handler owns its coin value.
  // The table itself is gone when this function returns.
  for (const auto& entry : coins) {
    Image* image = entry.first;
    const Coin coin = entry.second;
    image->MouseMove = [this, coin] { PointAtCoin(coin); };
    // A bet changes on the press, not on the click, and the button is passed on because ChangeBet
    // needs to know which one was used.
    image->MouseDown = [this, coin](int button) { ChangeBet(coin, button); };
  }

  Image33.Click = [this] { ConfirmHandChanceBoard(); };
  Image36.Click = [this] { ConfirmPunHandPage(); };
  Image37.Click = [this] { ConfirmHighScorePage(); };
  Image38.Click = [this] { ConfirmHandRecordPage(); };

  Image40.Click = [this] { OpenMenu(); };
  Image49.Click = [this] { OpenHighScorePage(); };
  Image50.Click = [this] { OpenHandRecordPage(); };
  Image51.Click = [this] { OpenPunHandPage(); };
  Image52.Click = [this] { OpenHandChanceBoard(); };
  Image53.Click = [this] { CloseMenu(); };
  const auto items = MenuItems();
  // Items are numbered from 1 but stored from 0, so item 3 is items[2]. Capturing k by value gives
  // each handler its own number.
  for (int k = 1; k <= 5; ++k) items[static_cast<std::size_t>(k - 1)]->MouseMove = [this, k] { HighlightMenuItem(k); };

  // The pressed looks; the result OK alone is lit again by its release.
  Image8.MouseDown = [this](int) { ShowStartPressed(); };
  Image4.MouseDown = [this](int) { ShowStop1Pressed(); };
  Image5.MouseDown = [this](int) { ShowStop2Pressed(); };
  Image6.MouseDown = [this](int) { ShowStop3Pressed(); };
  Image16.MouseDown = [this](int) { ShowChancePressed(); };
  Image23.MouseDown = [this](int) { ShowResultOkPressed(); };
  Image23.MouseUp = [this](int) { ShowResultOkLit(); };
  Image33.MouseDown = [this](int) { ShowBoardOkPressed(); };
  Image36.MouseDown = [this](int) { ShowPunHandOkPressed(); };
  Image37.MouseDown = [this](int) { ShowHighScoreOkPressed(); };
  Image38.MouseDown = [this](int) { ShowHandRecordOkPressed(); };
  Image24.MouseDown = [this](int) { ShowYesPressed(); };
  Image25.MouseDown = [this](int) { ShowNoPressed(); };
  Image40.MouseDown = [this](int) { ShowMenuButtonPressed(); };
  Image41.MouseDown = [this](int) { ShowQuitPressed(); };
  Image49.MouseDown = [this](int) { ShowMenuItem1Pressed(); };
  Image50.MouseDown = [this](int) { ShowMenuItem2Pressed(); };
  Image51.MouseDown = [this](int) { ShowMenuItem3Pressed(); };
  Image52.MouseDown = [this](int) { ShowMenuItem4Pressed(); };
  Image53.MouseDown = [this](int) { ShowMenuItem5Pressed(); };

  // Setting Tick starts nothing: a timer runs its handler only while it is enabled.
  Timer1.Tick = [this] { SpinReel1Tick(); };
  Timer2.Tick = [this] { SpinReel2Tick(); };
  Timer3.Tick = [this] { SpinReel3Tick(); };
  Timer4.Tick = [this] { ArmStop1(); };
  Timer5.Tick = [this] { ExpireChanceWindow(); };
  Timer6.Tick = [this] { DrawDoraTile(); };
  Timer7.Tick = [this] { ShowHandChangeTick(); };
  Timer8.Tick = [this] { SettleWin(); };
  Timer9.Tick = [this] { ShowGameOverPanel(); };
  Timer10.Tick = [this] { EndByPayoutLimit(); };
  // The title timers form a chain. Each handler waits for TimedWaitIsOver, which switches its own
  // timer off; the first two then take a new stamp and enable the next timer.
  Timer11.Tick = [this] { SlideInTitleTiles(); };
  Timer12.Tick = [this] { DropTitleNumeral(); };
  Timer13.Tick = [this] { ShowTitlePrompt(); };
}

}  // namespace nagitama
