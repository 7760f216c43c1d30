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
  void TextTyped(const std::string& utf8);
  // The window's close box.
  void CloseRequested();

  // The topmost visible control under a point, or none.
  Control* ControlAt(int x, int y) const;

 private:
  TextBox* FocusedBox() const;
  // A captured control that has been hidden, or moved off the window, since
  // the press loses the pointer.
  void ReleaseHiddenCapture();

  Form1& form_;
  Control* captured_ = nullptr;
  int buttonsHeld_ = 0;
};

}  // namespace nagitama
