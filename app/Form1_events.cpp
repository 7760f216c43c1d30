// Which handler each control event and each timer tick runs.
#include "app/Form1.h"

namespace nagitama {

void Form1::ConnectEvents() {
  Picture8.Click = [this] { LeaveTitle(); };
  for (int i : Image55.Indexes()) Image55(i).Click = [this] { LeaveTitleByPicture(); };
  for (int i : Label3.Indexes()) Label3(i).Click = [this] { LeaveTitleByLabel(); };
  Image41.Click = [this] { QuitGame(); };

  Timer11.Tick = [this] { SlideInTitleTiles(); };
  Timer12.Tick = [this] { DropTitleNumeral(); };
  Timer13.Tick = [this] { ShowTitlePrompt(); };
}

}  // namespace nagitama
