// Which handler each control event and each timer tick runs.
#include <utility>

#include "app/Form1.h"

namespace nagitama {

void Form1::ConnectEvents() {
  Picture8.Click = [this] { LeaveTitle(); };
  for (int i : Image55.Indexes()) Image55(i).Click = [this] { LeaveTitleByPicture(); };
  for (int i : Label3.Indexes()) Label3(i).Click = [this] { LeaveTitleByLabel(); };
  Image41.Click = [this] { QuitGame(); };
  Image8.Click = [this] { StartSpin(); };
  Image4.Click = [this] { StopReel1(); };
  Image5.Click = [this] { StopReel2(); };
  Image6.Click = [this] { StopReel3(); };
  Image16.Click = [this] { EndChanceWindow(); };
  Image23.Click = [this] { AcceptResult(); };
  Image24.MouseMove = [this] { SelectYes(); };
  Image25.MouseMove = [this] { SelectNo(); };
  Image24.Click = [this] { ContinueGame(); };
  Image25.Click = [this] { DeclineContinue(); };
  const std::pair<Image*, Coin> coins[] = {
      {&Image14, Coin::All}, {&Image11, Coin::Hundred}, {&Image12, Coin::Ten}, {&Image13, Coin::One}};
  for (const auto& [image, coin] : coins) {
    image->MouseMove = [this, coin] { PointAtCoin(coin); };
    image->MouseDown = [this, coin](int button) { ChangeBet(coin, button); };
  }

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
  Timer11.Tick = [this] { SlideInTitleTiles(); };
  Timer12.Tick = [this] { DropTitleNumeral(); };
  Timer13.Tick = [this] { ShowTitlePrompt(); };
}

}  // namespace nagitama
