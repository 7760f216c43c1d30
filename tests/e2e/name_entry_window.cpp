// The real game's window opened on the high-score hall asking for a name,
// for the check of typing a name through an input method.
#include "app/Form1.h"
#include "platform/sdl/GameLoop.h"

int main() {
  return nagitama::RunGame([](nagitama::Form1& game) {
    game.LeaveTitle();
    game.Label3(1).caption = "1000";  // above every score of the hall the check gives it
    game.EnterHighScore();
  });
}
