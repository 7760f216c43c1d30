// The key codes that reach the window, the same whatever the keyboard layout:
// letters give their upper-case code in either case.
#pragma once

namespace nagitama::Key {
constexpr int Backspace = 8;
constexpr int Enter = 13;
constexpr int Space = 32;
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Delete = 46;
constexpr int M = 77;
constexpr int X = 88;
}  // namespace nagitama::Key

// One bit each, so that the buttons held can be told apart.
namespace nagitama::MouseButton {
constexpr int Left = 1;
constexpr int Right = 2;
constexpr int Middle = 4;
constexpr int X1 = 8;  // the side buttons, back and forward
constexpr int X2 = 16;
}  // namespace nagitama::MouseButton
