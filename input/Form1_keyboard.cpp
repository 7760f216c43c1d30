// The window sees every key before the focused name box and consumes none.
// Key-down shows the pressed look of what the key-up will do.
#include "app/Form1.h"
#include "app/KeyCodes.h"

namespace nagitama {

void Form1::DispatchKeyDown(int keyCode) {
  if (keyCode == Key::X) Image41.picture = Image48(5).picture;
}

void Form1::DispatchKeyUp(int keyCode) {
  if (keyCode == Key::X) QuitGame();
}

}  // namespace nagitama
