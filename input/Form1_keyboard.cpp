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
      if (!OkOfPageOverTable()) ShowMenuButtonPressed();
      break;
    case Key::Space:
      if (const SpaceButton button = SpaceButtonNow(); button.showPressed) (this->*button.showPressed)();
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
  // A menu would open under a page that lies over the table, out of sight.
  if (keyCode == Key::M && gamePhase == GamePhase::Idle && !OkOfPageOverTable()) OpenMenu();
  if (keyCode != Key::Space) return;
  if (const SpaceButton button = SpaceButtonNow(); button.press) (this->*button.press)();
}

// The one button that the phase offers to Space: its key-down shows the
// button's pressed look and its key-up does what a click on it does.
Form1::SpaceButton Form1::SpaceButtonNow() const {
  switch (gamePhase) {
    case GamePhase::Idle:
      // A page over the table hides START: Space takes the page away, as
      // its OK does, and never starts a spin that cannot be seen.
      if (const Handler ok = OkOfPageOverTable()) return {nullptr, ok};
      return {&Form1::ShowStartPressed, &Form1::StartSpin};
    case GamePhase::Busy:
      // With a page shown, the OK of the page that belongs to the cursor,
      // which need not be the page on show; else the highlighted item.
      if (menuPageOpen == 1) {
        switch (menuCursor) {
          case 1:
            return {&Form1::ShowHighScoreOkPressed, &Form1::ConfirmHighScorePage};
          case 2:
            return {&Form1::ShowHandRecordOkPressed, &Form1::ConfirmHandRecordPage};
          case 3:
            return {&Form1::ShowPunHandOkPressed, &Form1::ConfirmPunHandPage};
          case 4:
            return {&Form1::ShowBoardOkPressed, &Form1::ConfirmHandChanceBoard};
          default:
            return {};
        }
      }
      switch (menuCursor) {
        case 1:
          return {&Form1::ShowMenuItem1Pressed, &Form1::OpenHighScorePage};
        case 2:
          return {&Form1::ShowMenuItem2Pressed, &Form1::OpenHandRecordPage};
        case 3:
          return {&Form1::ShowMenuItem3Pressed, &Form1::OpenPunHandPage};
        case 4:
          return {&Form1::ShowMenuItem4Pressed, &Form1::OpenHandChanceBoard};
        case 5:
          return {&Form1::ShowMenuItem5Pressed, &Form1::CloseMenu};
        default:
          return {};  // the waits of a spin and of a settlement
      }
    case GamePhase::Stop1Armed:
      return {&Form1::ShowStop1Pressed, &Form1::StopReel1};
    case GamePhase::Stop2Armed:
      return {&Form1::ShowStop2Pressed, &Form1::StopReel2};
    case GamePhase::Stop3Armed:
      return {&Form1::ShowStop3Pressed, &Form1::StopReel3};
    case GamePhase::ChanceWindow:
      return {&Form1::ShowChancePressed, &Form1::EndChanceWindow};
    case GamePhase::ResultShown:
      return {&Form1::ShowResultOkPressed, &Form1::AcceptResult};
    case GamePhase::GameOver:
      return noSelected == 0 ? SpaceButton{&Form1::ShowYesPressed, &Form1::ContinueGame}
                             : SpaceButton{&Form1::ShowNoPressed, &Form1::DeclineContinue};
    case GamePhase::HighScoreEntry:
    case GamePhase::HighScoreNamed:
      return {&Form1::ShowHighScoreOkPressed, &Form1::ConfirmHighScorePage};
    case GamePhase::ChanceBoardShown:
      return {&Form1::ShowBoardOkPressed, &Form1::ConfirmHandChanceBoard};
    case GamePhase::HandRecordEntry:
    case GamePhase::HandRecordNamed:
      return {&Form1::ShowHandRecordOkPressed, &Form1::ConfirmHandRecordPage};
    case GamePhase::PunListShown:
      return {&Form1::ShowPunHandOkPressed, &Form1::ConfirmPunHandPage};
    case GamePhase::PayoutLimitWait:
      return {};
    case GamePhase::Title:
      return {nullptr, &Form1::LeaveTitle};  // the title screen has no pressed look
  }
  return {};
}

Form1::Handler Form1::OkOfPageOverTable() const {
  const std::pair<const PictureBox*, Handler> pages[] = {{&Picture3, &Form1::ConfirmHandChanceBoard},
                                                         {&Picture4, &Form1::ConfirmPunHandPage},
                                                         {&Picture5, &Form1::ConfirmHighScorePage},
                                                         {&Picture6, &Form1::ConfirmHandRecordPage}};
  for (auto control = window.children.rbegin(); control != window.children.rend(); ++control) {
    for (const auto& [page, ok] : pages) {
      if (*control == page && !VisibleWindowRect(*page).Empty()) return ok;
    }
  }
  return nullptr;
}

}  // namespace nagitama
