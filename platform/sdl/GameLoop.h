// Opens the real window and runs the game until it ends.
#pragma once

#include <functional>

namespace nagitama {

class Form1;

// `prepare`, when given, acts on the game once it has started and before its
// window shows: the tests' way to open the real window on a chosen view.
int RunGame(const std::function<void(Form1&)>& prepare = {});

}  // namespace nagitama
