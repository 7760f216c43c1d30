// The menu grows over the upper table from the Menu button and offers the
// two halls, the pun-hand list, the hand-chance board and its own closing.
#include "app/Form1.h"

namespace nagitama {

std::array<Control*, 14> Form1::ControlsUnderMenu() {
  return {&Image15(2), &Image19, &Image20, &Image21, &Image1(0), &Image1(1),  &Image1(2),
          &Image4,     &Image5,  &Image6,  &Image16, &Image8,    &Image15(1), &Label3(1)};
}

std::array<Image*, 5> Form1::MenuItems() { return {&Image49, &Image50, &Image51, &Image52, &Image53}; }

void Form1::OpenMenu() {
  if (gamePhase != GamePhase::Idle) return;
  Image40.picture = Image48(1).picture;
  gamePhase = GamePhase::Busy;
  menuCursor = 1;
  DrawMenuCursor();
  Picture7.visible = true;
  MoveInSteps(Picture7.height, 1, [](int height) { return height >= 177; });
  for (Control* control : ControlsUnderMenu()) control->visible = false;
  HideRiichiSticks();
  menuPageOpen = 0;
}

void Form1::HighlightMenuItem(int item) {
  if (menuCursor == item) return;
  menuCursor = static_cast<std::int16_t>(item);
  DrawMenuCursor();
}

// Item k's looks are Image54 at 3(k-1) highlighted and 3(k-1)+1 grey; a
// cursor outside 1..4 highlights item 5.
void Form1::DrawMenuCursor() {
  const int highlighted = menuCursor >= 1 && menuCursor <= 4 ? menuCursor : 5;
  const auto items = MenuItems();
  for (int k = 1; k <= 5; ++k) {
    items[static_cast<std::size_t>(k - 1)]->picture = Image54(3 * (k - 1) + (k == highlighted ? 0 : 1)).picture;
  }
}

void Form1::OpenMenuPage(int item, PictureBox& page) {
  if (menuCursor != item) return;
  MenuItems()[static_cast<std::size_t>(item - 1)]->picture = Image54(3 * (item - 1)).picture;
  page.left = 0;
  page.top = 0;
  menuPageOpen = 1;
}

// A page's OK outside its own phases takes the page away and leaves the
// phase, and the menu under the page, as they are.
void Form1::ParkMenuPage(PictureBox& page) {
  page.left = 696;
  menuPageOpen = 0;
}

void Form1::OpenHighScorePage() { OpenMenuPage(1, Picture5); }
void Form1::OpenHandRecordPage() { OpenMenuPage(2, Picture6); }
void Form1::OpenPunHandPage() { OpenMenuPage(3, Picture4); }
void Form1::OpenHandChanceBoard() { OpenMenuPage(4, Picture3); }

void Form1::CloseMenu() {
  if (menuCursor != 5) return;
  Image53.picture = Image54(12).picture;
  menuCursor = 0;
  gamePhase = GamePhase::Idle;
  MoveInSteps(Picture7.height, -2, [](int height) { return height <= 1; });
  Picture7.visible = false;
  Image40.picture = Image48(0).picture;
  for (Control* control : ControlsUnderMenu()) control->visible = true;
  for (int k = 0; k < winStreak; ++k) Image27(k).visible = true;
}

}  // namespace nagitama
