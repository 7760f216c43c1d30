#include "app/EventRouter.h"

#include "app/Form1.h"
#include "app/KeyCodes.h"

namespace nagitama {

// The pointer rules, written down once:
//
//   event    state                 goes to
//   press    nothing captured      the topmost control under the pointer gets
//                                  MouseDown and captures the pointer; a name
//                                  box also takes the focus
//   press    captured              the captured control gets MouseDown
//   move     captured              the captured control gets MouseMove
//   move     nothing captured      the topmost control under the pointer gets MouseMove
//   release  captured              the captured control gets MouseUp; a release of
//                                  the left button over that same control is
//                                  then a Click; the capture ends with the last
//                                  button released
//   release  nothing captured      nothing
//   any      captured control      the capture ends first, as though nothing
//            no longer shown       were captured: a hidden control takes no
//                                  pointer events

// The keys and the focused name box:
//
//   key      while                         goes to
//   any      nothing is being composed     the window, then the box
//   Space    a composition is open         the input method alone, which
//                                          converts with it: the window does
//                                          not see it, so it neither shows OK
//                                          pressed nor confirms, and the box
//                                          types no blank. A Space pressed
//                                          while composing stays the input
//                                          method's until released, even if
//                                          the composition ends meanwhile; a
//                                          release while composing is the
//                                          input method's too
//   X        any time                      the window: its release quits
//   others   a composition is open         the window, then the box, which
//                                          edits nothing while composing
//   any      taken by the input method     the window only (the input method
//                                          has already done with it what the
//                                          box would)

namespace {

Control* Topmost(const PictureBox& panel, int x, int y) {
  for (auto it = panel.children.rbegin(); it != panel.children.rend(); ++it) {
    Control* child = *it;
    if (!VisibleWindowRect(*child).Contains(x, y)) continue;
    if (child->kind == ControlKind::PictureBox) {
      if (Control* inner = Topmost(static_cast<const PictureBox&>(*child), x, y)) return inner;
    }
    return child;
  }
  return nullptr;
}

}  // namespace

Control* EventRouter::ControlAt(int x, int y) const { return Topmost(form_.window, x, y); }

void EventRouter::ReleaseHiddenCapture() {
  if (captured_ && VisibleWindowRect(*captured_).Empty()) {
    captured_ = nullptr;
    buttonsHeld_ = 0;
  }
}

void EventRouter::PointerDown(int x, int y, int button) {
  ReleaseHiddenCapture();
  if (!captured_) {
    captured_ = ControlAt(x, y);
    if (!captured_) return;
    if (captured_->kind == ControlKind::TextBox) form_.SetFocus(static_cast<TextBox&>(*captured_));
  }
  buttonsHeld_ |= button;
  if (captured_->MouseDown) captured_->MouseDown(button);
}

void EventRouter::PointerUp(int x, int y, int button) {
  ReleaseHiddenCapture();
  if (!captured_ || !(buttonsHeld_ & button)) return;
  Control* target = captured_;
  const bool releasedOverTarget = ControlAt(x, y) == target;
  buttonsHeld_ &= ~button;
  if (buttonsHeld_ == 0) captured_ = nullptr;
  if (target->MouseUp) target->MouseUp(button);
  if (button == MouseButton::Left && releasedOverTarget && target->Click) target->Click();
}

void EventRouter::PointerMove(int x, int y) {
  ReleaseHiddenCapture();
  Control* target = captured_ ? captured_ : ControlAt(x, y);
  if (target && target->MouseMove) target->MouseMove();
}

TextBox* EventRouter::FocusedBox() const { return form_.focus && form_.focus->visible ? form_.focus : nullptr; }

bool EventRouter::SpaceIsTheInputMethods(bool press) {
  const TextBox* box = FocusedBox();
  const bool composing = box && box->Composing();
  if (press) {
    // A held key repeats its press; the first one decides.
    if (spaceHolder_ == SpaceHolder::Nobody) spaceHolder_ = composing ? SpaceHolder::InputMethod : SpaceHolder::Window;
    return spaceHolder_ == SpaceHolder::InputMethod;
  }
  const bool inputMethods = composing || spaceHolder_ == SpaceHolder::InputMethod;
  spaceHolder_ = SpaceHolder::Nobody;
  return inputMethods;
}

void EventRouter::KeyDown(int keyCode) {
  if (keyCode == Key::Space && SpaceIsTheInputMethods(true)) return;
  form_.DispatchKeyDown(keyCode);
  if (TextBox* box = FocusedBox()) box->Edit(keyCode);
}

void EventRouter::KeyDownTakenByInputMethod(int keyCode) {
  if (keyCode == Key::Space && SpaceIsTheInputMethods(true)) return;
  form_.DispatchKeyDown(keyCode);
}

void EventRouter::KeyUp(int keyCode) {
  if (keyCode == Key::Space && SpaceIsTheInputMethods(false)) return;
  form_.DispatchKeyUp(keyCode);
}

void EventRouter::TextTyped(const std::string& utf8) {
  if (TextBox* box = FocusedBox()) box->Insert(utf8);
}

void EventRouter::TextComposed(const std::string& utf8, int caretCharacters, int selectedCharacters) {
  if (TextBox* box = FocusedBox()) box->Compose(utf8, caretCharacters, selectedCharacters);
}

void EventRouter::CloseRequested() { form_.QuitGame(); }

}  // namespace nagitama
