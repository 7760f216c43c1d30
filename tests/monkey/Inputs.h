// Everything the monkey can press, hold and type, in one place: a mouse
// button or a key added here joins every kind of event at once.
#pragma once

#include "app/KeyCodes.h"

namespace nagitama::monkey {

inline constexpr int kMouseButtons[] = {MouseButton::Left, MouseButton::Right, MouseButton::Middle, MouseButton::X1,
                                        MouseButton::X2};

struct WeightedKey {
  int code;
  const char* name;
  int weight;
};

// The game's own keys, Space most of all, as it presses whatever the phase
// offers; X is rare, as its release ends the program; and keys the game
// does not handle, which only a name box may take.
inline constexpr WeightedKey kKeys[] = {
    {Key::Space, "Space", 300},
    {Key::Left, "Left", 50},
    {Key::Up, "Up", 70},
    {Key::Right, "Right", 50},
    {Key::Down, "Down", 70},
    {Key::M, "M", 40},
    {Key::X, "X", 1},
    {Key::Enter, "Enter", 8},
    {Key::Backspace, "Backspace", 8},
    {Key::Delete, "Delete", 4},
    {Key::Home, "Home", 4},
    {Key::End, "End", 4},
    {9, "Tab", 2},
    {16, "Shift", 2},
    {27, "Escape", 2},
    {'A', "A", 2},
    {'Z', "Z", 2},
    {'0', "0", 2},
    {112, "F1", 2},
};

// Texts typed as a whole, as an input method hands them over: kana and
// kanji, half-width katakana, double quotes, commas, blanks, characters
// without a form in code page 932, control characters, and nothing at all.
inline constexpr const char* kTexts[] = {
    "なまえ", "ナギタマ", "ﾅｷﾞﾀﾏ", "麻雀", "\"",   "say \"hi\"", "a,b",   " ", "  lead", "trail  ", "ＺＥＬＫＯ",
    "＂",     "？",       "é",     "😀",    "한글", "",           "zelko", "X", "a\r\nb", "\ttab",
};

// Letters typed key by key; x ends the program, so it comes only now and then.
inline constexpr char kTypedLetters[] = "abcdefghijklmnopqrstuvwyz  ";

}  // namespace nagitama::monkey
