// Opens the real window and runs the game until it ends.
#pragma once

namespace nagitama {

int RunGame();

}  // namespace nagitama
