// Which handler each control event and each timer tick runs.
#include "app/Form1.h"

namespace nagitama {

void Form1::ConnectEvents() {
  Picture8.Click = [this] { LeaveTitle(); };
  for (int i : Image55.Indexes()) Image55(i).Click = [this] { LeaveTitleByPicture(); };
  for (int i : Label3.Indexes()) Label3(i).Click = [this] { LeaveTitleByLabel(); };
  Image41.Click = [this] { QuitGame(); };
  Image8.Click = [this] { StartSpin(); };
  Image23.Click = [this] { AcceptResult(); };

  Timer1.Tick = [this] { SpinReel1Tick(); };
  Timer2.Tick = [this] { SpinReel2Tick(); };
  Timer3.Tick = [this] { SpinReel3Tick(); };
  Timer4.Tick = [this] { ArmStop1(); };
  Timer6.Tick = [this] { DrawDoraTile(); };
  Timer11.Tick = [this] { SlideInTitleTiles(); };
  Timer12.Tick = [this] { DropTitleNumeral(); };
  Timer13.Tick = [this] { ShowTitlePrompt(); };
}

}  // namespace nagitama
