// The whole game from the keyboard: X quits, M opens the menu, Space presses
// the one button that the phase offers, and the arrows move the selections.
// The window sees every key before the focused name box and consumes none.
// Key-down shows the pressed look of what the key-up will do.
#include "app/Form1.h"
#include "app/KeyCodes.h"

namespace nagitama {
namespace {

// The coin pointer's places, All to 1, and the coins they mark.
constexpr int kAll = 106, kHundred = 138, kTen = 170, kOne = 202;

}  // namespace

void Form1::DispatchKeyDown(int keyCode) {
  switch (keyCode) {
    case Key::Left:
      if (gamePhase == GamePhase::Idle) {
        const int left = Image17.left;
        Image17.left = left == kOne ? kTen : left == kTen ? kHundred : left == kHundred ? kAll : kOne;
      } else if (gamePhase == GamePhase::GameOver && noSelected == 1) {
        Image25.picture = Image26(3).picture;
        Image24.picture = Image26(0).picture;
        noSelected = 0;
      }
      break;
    case Key::Right:
      if (gamePhase == GamePhase::Idle) {
        const int left = Image17.left;
        Image17.left = left == kOne ? kAll : left == kAll ? kHundred : left == kHundred ? kTen : kOne;
      } else if (gamePhase == GamePhase::GameOver && noSelected == 0) {
        Image25.picture = Image26(2).picture;
        Image24.picture = Image26(1).picture;
        noSelected = 1;
      }
      break;
    case Key::Up:
    case Key::Down:
      if (gamePhase == GamePhase::Idle) {
        const int left = Image17.left;
        const Coin coin = left == kOne       ? Coin::One
                          : left == kTen     ? Coin::Ten
                          : left == kHundred ? Coin::Hundred
                                             : Coin::All;
        keyCode == Key::Up ? RaiseBet(coin) : LowerBet(coin);
      } else if (gamePhase == GamePhase::Busy && menuCursor >= 1) {
        // The cursor moves also under a page shown from the menu.
        const int cursor = menuCursor + (keyCode == Key::Up ? -1 : 1);
        menuCursor = static_cast<std::int16_t>(cursor < 1 ? 5 : cursor > 5 ? 1 : cursor);
        DrawMenuCursor();
      }
      break;
    case Key::X:
      ShowQuitPressed();
      break;
    case Key::M:
      ShowMenuButtonPressed();
      break;
    case Key::Space:
      switch (gamePhase) {
        case GamePhase::Idle:
          ShowStartPressed();
          break;
        case GamePhase::Busy:
          if (menuPageOpen == 1) {
            if (menuCursor == 1) ShowHighScoreOkPressed();
            if (menuCursor == 2) ShowHandRecordOkPressed();
            if (menuCursor == 3) ShowPunHandOkPressed();
            if (menuCursor == 4) ShowBoardOkPressed();
          } else {
            if (menuCursor == 1) ShowMenuItem1Pressed();
            if (menuCursor == 2) ShowMenuItem2Pressed();
            if (menuCursor == 3) ShowMenuItem3Pressed();
            if (menuCursor == 4) ShowMenuItem4Pressed();
            if (menuCursor == 5) ShowMenuItem5Pressed();
          }
          break;
        case GamePhase::Stop1Armed:
          ShowStop1Pressed();
          break;
        case GamePhase::Stop2Armed:
          ShowStop2Pressed();
          break;
        case GamePhase::Stop3Armed:
          ShowStop3Pressed();
          break;
        case GamePhase::ChanceWindow:
          ShowChancePressed();
          break;
        case GamePhase::ResultShown:
          ShowResultOkPressed();
          break;
        case GamePhase::GameOver:
          noSelected == 0 ? ShowYesPressed() : ShowNoPressed();
          break;
        case GamePhase::HighScoreEntry:
        case GamePhase::HighScoreNamed:
          ShowHighScoreOkPressed();
          break;
        case GamePhase::ChanceBoardShown:
          ShowBoardOkPressed();
          break;
        case GamePhase::HandRecordEntry:
        case GamePhase::HandRecordNamed:
          ShowHandRecordOkPressed();
          break;
        case GamePhase::PunListShown:
          ShowPunHandOkPressed();
          break;
        case GamePhase::PayoutLimitWait:
        case GamePhase::Title:
          break;
      }
      break;
    default:
      break;
  }
}

void Form1::DispatchKeyUp(int keyCode) {
  if (keyCode == Key::X) {
    QuitGame();
    return;
  }
  if (keyCode == Key::M && gamePhase == GamePhase::Idle) OpenMenu();
  if (keyCode != Key::Space) return;
  switch (gamePhase) {
    case GamePhase::Idle:
      StartSpin();
      break;
    case GamePhase::Busy:
      if (menuPageOpen == 1) {
        // The OK of the page that belongs to the cursor, which need not be the page on show.
        if (menuCursor == 1) ConfirmHighScorePage();
        if (menuCursor == 2) ConfirmHandRecordPage();
        if (menuCursor == 3) ConfirmPunHandPage();
        if (menuCursor == 4) ConfirmHandChanceBoard();
      } else {
        if (menuCursor == 1) OpenHighScorePage();
        if (menuCursor == 2) OpenHandRecordPage();
        if (menuCursor == 3) OpenPunHandPage();
        if (menuCursor == 4) OpenHandChanceBoard();
        if (menuCursor == 5) CloseMenu();
      }
      break;
    case GamePhase::Stop1Armed:
      StopReel1();
      break;
    case GamePhase::Stop2Armed:
      StopReel2();
      break;
    case GamePhase::Stop3Armed:
      StopReel3();
      break;
    case GamePhase::ChanceWindow:
      EndChanceWindow();
      break;
    case GamePhase::ResultShown:
      AcceptResult();
      break;
    case GamePhase::GameOver:
      noSelected == 0 ? ContinueGame() : DeclineContinue();
      break;
    case GamePhase::HighScoreEntry:
    case GamePhase::HighScoreNamed:
      ConfirmHighScorePage();
      break;
    case GamePhase::ChanceBoardShown:
      ConfirmHandChanceBoard();
      break;
    case GamePhase::HandRecordEntry:
    case GamePhase::HandRecordNamed:
      ConfirmHandRecordPage();
      break;
    case GamePhase::PunListShown:
      ConfirmPunHandPage();
      break;
    case GamePhase::PayoutLimitWait:
      break;
    case GamePhase::Title:
      LeaveTitle();
      break;
  }
}

}  // namespace nagitama
