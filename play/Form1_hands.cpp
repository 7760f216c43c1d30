// Eight hands make a game: a lost hand blinks the wind plates over to the
// next, and after the eighth the game ends with a high score or the
// game-over panel, which continues with a fresh game or ends the program.
#include "app/Form1.h"

namespace nagitama {

void Form1::ShowHandChangeTick() {
  if (handNumber < 1 || handNumber > 7) {
    // All eight hands are played.
    if (ReadCaptionNumber(Label3(1).caption) >= ReadCaptionNumber(Label9(9).caption)) {
      EnterHighScore();
    } else {
      StampStartTime();
      Timer9.SetEnabled(true);
    }
    Image17.visible = false;
    Timer7.SetEnabled(false);
    return;
  }
  const bool southRound = RoundWindOfHand(handNumber) == Wind::South;
  const Image& blank = southRound ? Image31 : Image30;
  const bool roundChanges = handNumber == 4;
  if (plateBlinkTicks % 2 == 0) {
    Image21.picture = blank.picture;
    if (roundChanges) Image20.picture = blank.picture;
  } else {
    // The seat plates run 東家, 南家, 西家, 北家, for the east round and then the south.
    Image21.picture = Image29(static_cast<int>(SeatWindOfHand(handNumber)) + (southRound ? 4 : 0)).picture;
    if (roundChanges) Image20.picture = Image28(1).picture;
  }
  ++plateBlinkTicks;
  if (plateBlinkTicks == 2 * handNumber) {
    Timer7.SetEnabled(false);
    if (handNumber == 7) plateBlinkTicks = 0;
  }
}

void Form1::ShowGameOverPanel() {
  if (!TimedWaitIsOver(Timer9, 1)) return;
  if (Picture2.top != -153) return;
  gamePhase = GamePhase::GameOver;
  Image24.picture = Image26(0).picture;
  Picture2.top = 8;
  Image17.visible = false;
}

// Pointing tests the picture on show, not noSelected, so a choice made with
// the keys and a look left by a press are both taken into account.
void Form1::SelectYes() {
  if (Image24.picture == Image26(0).picture) return;
  Image24.picture = Image26(0).picture;
  Image25.picture = Image26(3).picture;
  noSelected = 0;
}

void Form1::SelectNo() {
  if (Image25.picture == Image26(2).picture) return;
  Image25.picture = Image26(2).picture;
  Image24.picture = Image26(1).picture;
  noSelected = 1;
}

void Form1::ContinueGame() {
  if (gamePhase != GamePhase::GameOver || Picture2.top != 8) return;
  Image24.picture = Image26(0).picture;
  Label3(1).caption = "8";
  Label3(0).caption = "1";
  Label12.top = 56;
  Label12.left = 320;
  Picture2.top = -153;
  Image17.visible = true;
  gamePhase = GamePhase::Idle;
  Image20.picture = Image28(0).picture;
  Image21.picture = Image29(1).picture;
  handNumber = plateBlinkTicks = 0;
  tripletCount = dragonTripletFlags = honourTripletCount = straightRunFlags = dragonSetCount = 0;
  yakumanLevel = yakumanModeOn = winStreak = yakumanGamesPlayed = 0;
  for (int slot = 0; slot < 45; ++slot) Image32(slot).picture = Image34(14).picture;
  HideRiichiSticks();
}

// Acts with the panel shown or still hidden, so the keys can end the program
// right after the last hand.
void Form1::DeclineContinue() {
  if (gamePhase != GamePhase::GameOver) return;
  Image25.picture = Image26(2).picture;
  platform.EndProgram();
}

}  // namespace nagitama
