// A button shows its pressed look on mouse-down, only where its press acts;
// its click then copies in the look that follows.
#include "app/Form1.h"

namespace nagitama {

void Form1::ShowPressedLook(Image& button, const Image& look, std::initializer_list<GamePhase> phases) {
  for (GamePhase phase : phases) {
    if (gamePhase == phase) button.picture = look.picture;
  }
}

void Form1::ShowStartPressed() { ShowPressedLook(Image8, Image42, {GamePhase::Idle}); }
void Form1::ShowStop1Pressed() { ShowPressedLook(Image4, Image43, {GamePhase::Stop1Armed}); }
void Form1::ShowStop2Pressed() { ShowPressedLook(Image5, Image43, {GamePhase::Stop2Armed}); }
void Form1::ShowStop3Pressed() { ShowPressedLook(Image6, Image43, {GamePhase::Stop3Armed}); }
void Form1::ShowChancePressed() { ShowPressedLook(Image16, Image44, {GamePhase::ChanceWindow}); }
void Form1::ShowResultOkPressed() { ShowPressedLook(Image23, Image46, {GamePhase::ResultShown}); }
// The result OK alone is lit again on release, before its click greys it.
void Form1::ShowResultOkLit() { ShowPressedLook(Image23, Image45, {GamePhase::ResultShown}); }
void Form1::ShowBoardOkPressed() { ShowPressedLook(Image33, Image46, {GamePhase::ChanceBoardShown, GamePhase::Busy}); }
void Form1::ShowPunHandOkPressed() { ShowPressedLook(Image36, Image46, {GamePhase::PunListShown, GamePhase::Busy}); }
void Form1::ShowHighScoreOkPressed() {
  ShowPressedLook(Image37, Image46, {GamePhase::HighScoreEntry, GamePhase::HighScoreNamed, GamePhase::Busy});
}
void Form1::ShowHandRecordOkPressed() {
  ShowPressedLook(Image38, Image46, {GamePhase::HandRecordEntry, GamePhase::HandRecordNamed, GamePhase::Busy});
}
void Form1::ShowYesPressed() { ShowPressedLook(Image24, Image26(4), {GamePhase::GameOver}); }
void Form1::ShowNoPressed() { ShowPressedLook(Image25, Image26(5), {GamePhase::GameOver}); }
void Form1::ShowMenuButtonPressed() { ShowPressedLook(Image40, Image48(2), {GamePhase::Idle}); }
// Quit and the menu items show their pressed look in every phase.
void Form1::ShowQuitPressed() { Image41.picture = Image48(5).picture; }
void Form1::ShowMenuItem1Pressed() { Image49.picture = Image54(2).picture; }
void Form1::ShowMenuItem2Pressed() { Image50.picture = Image54(5).picture; }
void Form1::ShowMenuItem3Pressed() { Image51.picture = Image54(8).picture; }
void Form1::ShowMenuItem4Pressed() { Image52.picture = Image54(11).picture; }
void Form1::ShowMenuItem5Pressed() { Image53.picture = Image54(14).picture; }

}  // namespace nagitama
