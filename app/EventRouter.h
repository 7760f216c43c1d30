// Delivers input, in the game's own small vocabulary, to the window and its
// controls. The front end translates the platform's events into these calls;
// the tests' player makes the same calls, so both go through the same rules.
#pragma once

#include <string>

#include "app/Controls.h"

namespace nagitama {

class Form1;

class EventRouter {
 public:
  explicit EventRouter(Form1& form) : form_(form) {}

  // The pointer, in pixels of the client area.
  void PointerDown(int x, int y, int button);
  void PointerUp(int x, int y, int button);
  void PointerMove(int x, int y);
  // Keys reach the window before the focused name box, which then gets them too.
  void KeyDown(int keyCode);
  void KeyUp(int keyCode);
  // A key press that an input method took for itself: the window still sees
  // it, the box does not. Its release, if any comes, is a KeyUp.
  void KeyDownTakenByInputMethod(int keyCode);
  // Text committed, by the keyboard or by an input method.
  void TextTyped(const std::string& utf8);
  // The text an input method is composing, as TextBox::Compose takes it.
  void TextComposed(const std::string& utf8, int caretCharacters, int selectedCharacters);
  // The window's close box.
  void CloseRequested();

  // The topmost visible control under a point, or none.
  Control* ControlAt(int x, int y) const;

 private:
  TextBox* FocusedBox() const;
  // Whether a press or release of Space is the input method's, not the window's.
  bool SpaceIsTheInputMethods(bool press);
  // A captured control that has been hidden, or moved off the window, since
  // the press loses the pointer.
  void ReleaseHiddenCapture();

  Form1& form_;
  Control* captured_ = nullptr;
  int buttonsHeld_ = 0;
  // Who has the Space key being held, decided at its first press.
  enum class SpaceHolder { Nobody, Window, InputMethod } spaceHolder_ = SpaceHolder::Nobody;
};

}  // namespace nagitama
