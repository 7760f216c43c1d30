#include "app/Form1.h"

namespace nagitama {

// Ends the program at once in every phase: nothing is asked and nothing saved.
void Form1::QuitGame() { platform.EndProgram(); }

}  // namespace nagitama
