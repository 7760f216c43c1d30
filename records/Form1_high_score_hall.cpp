// The high-score hall: the five best final totals, best first.
#include "app/Form1.h"

namespace nagitama {

void Form1::EnterHighScore() {
  Picture5.top = 0;
  Picture5.left = 0;
  gamePhase = GamePhase::HighScoreEntry;
  Text1.visible = true;
  SetFocus(Text1);
  const double total = ReadCaptionNumber(Label3(1).caption);
  auto score = [this](int row) { return ReadCaptionNumber(Label9(5 + row).caption); };
  // A total equal to a stored score goes above it.
  int row = 0;
  for (int r = 4; r >= 1; --r) {
    if (score(r) <= total && total < score(r - 1)) {
      row = r;
      break;
    }
  }
  Text1.top = 64 + 32 * row;
  for (int k = 3; k >= row; --k) Label9(k + 1).caption = Label9(k).caption;
  for (int k = 8; k >= 5 + row; --k) Label9(k + 1).caption = Label9(k).caption;
  Label9(5 + row).caption = Label3(1).caption;
  for (int k = 13; k >= 10 + row; --k) Label9(k + 1).caption = Label9(k).caption;
  Label9(10 + row).caption = platform.Today();
  for (int cell : {row, 5 + row, 10 + row}) Label9(cell).foreColor = Colors::Yellow;
}

}  // namespace nagitama

namespace nagitama {

// The first OK takes the typed name, the second saves the hall and shows the
// game-over panel; in any other phase (opened from the menu, or left over the
// table when the menu closed under it) OK only takes the page away.
void Form1::ConfirmHighScorePage() {
  Image37.picture = Image45.picture;
  if (gamePhase == GamePhase::HighScoreEntry) {
    // The name box lies on the row being named; a place off the rows names the last.
    const int offset = Text1.top - 64;
    const int row = offset % 32 == 0 && offset >= 0 && offset < 4 * 32 ? offset / 32 : 4;
    Label9(row).caption = Text1.text;
    Text1.visible = false;
    gamePhase = GamePhase::HighScoreNamed;
    Text1.Clear();
  } else if (gamePhase == GamePhase::HighScoreNamed) {
    Picture5.left = 368;
    Picture2.top = 8;
    gamePhase = GamePhase::GameOver;
    for (int cell = 0; cell <= 14; ++cell) Label9(cell).foreColor = Colors::White;
    WriteHighScoreFile();
  } else {
    ParkMenuPage(Picture5);
  }
}

}  // namespace nagitama
