// The pun-hand list records the first find of each pun hand.
#include <cmath>

#include "app/Form1.h"
#include "records/PunHands.h"

namespace nagitama {

void Form1::AwardPunHand(int slot) {
  const PunHand& pun = kPunHands[static_cast<std::size_t>(slot)];
  // Read as a number, as a damaged file may hold any text: a digit counts as
  // set when it is 1 in the number's whole part.
  const double flags = ReadCaptionNumber(Label11.caption);
  if (std::fmod(std::floor(flags / static_cast<double>(pun.digit)), 10.0) == 1.0) {
    gamePhase = GamePhase::Idle;
    return;
  }
  gamePhase = GamePhase::PunListShown;
  Picture4.top = 0;
  Picture4.left = 0;
  Label11.caption = WriteCaptionNumber(flags + static_cast<double>(pun.digit));
  Label8(slot).caption = pun.name;
  Image35(slot).picture = Image39(pun.picture).picture;
}

}  // namespace nagitama

namespace nagitama {

// After a new find OK saves the list; anywhere else (opened from the menu, or
// left over the table when the menu closed under it) it only takes it away.
void Form1::ConfirmPunHandPage() {
  Image36.picture = Image45.picture;
  if (gamePhase == GamePhase::PunListShown) {
    gamePhase = GamePhase::Idle;
    Picture4.left = 408;
    Picture4.top = 240;
    WritePunHandFile();
  } else {
    ParkMenuPage(Picture4);
  }
}

}  // namespace nagitama
