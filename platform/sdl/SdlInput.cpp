/*
 * Maps SDL's button and key codes to the game's, with 0 for those it has no use for, and hands
 * each event to the matching EventRouter method. Keys and typed text travel apart: a letter typed
 * into a name box can arrive both as a key code and as text.
 */
#include "platform/sdl/SdlInput.h"

#include "app/EventRouter.h"
#include "app/KeyCodes.h"

namespace nagitama {
namespace {

// Callers must test for 0, which stands for a button the game does not know.
int ButtonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    case SDL_BUTTON_X1:
      return MouseButton::X1;
    case SDL_BUTTON_X2:
      return MouseButton::X2;
    default:
      return 0;
  }
}

// The keypad's keys that move the caret while NumLock is off, or SDLK_UNKNOWN.
SDL_Keycode NavigationKeyOfKeypad(SDL_Keycode key) {
  switch (key) {
    case SDLK_KP_4:
      return SDLK_LEFT;
    case SDLK_KP_8:
      return SDLK_UP;
    case SDLK_KP_6:
      return SDLK_RIGHT;
    case SDLK_KP_2:
      return SDLK_DOWN;
    case SDLK_KP_7:
      return SDLK_HOME;
    case SDLK_KP_1:
      return SDLK_END;
    case SDLK_KP_PERIOD:
      return SDLK_DELETE;
    default:
      return SDLK_UNKNOWN;
  }
}

}  // namespace

// Works from the key symbol and the NumLock bit alone, so it also serves a keysym built by hand,
// as RawKeyOf does. The letter d, 100 in SDL, becomes 3 + 65 = 68.
int KeyCodeOf(const SDL_Keysym& keysym) {
  SDL_Keycode key = keysym.sym;
  if (!(keysym.mod & KMOD_NUM)) {
    // This must come before the lookups below: keypad 4 turns into SDLK_LEFT here and so gives
    // Key::Left. With NumLock on it stays SDLK_KP_4, which no case matches, and gives 0.
    if (const SDL_Keycode navigation = NavigationKeyOfKeypad(key); navigation != SDLK_UNKNOWN) key = navigation;
  }
  // Letters give their upper-case code whatever Shift says; digits are ASCII.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<int>(key - SDLK_a) + 'A';
  if (key >= SDLK_0 && key <= SDLK_9) return static_cast<int>(key);
  switch (key) {
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_END:
      return Key::End;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_UP:
      return Key::Up;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_DELETE:
      return Key::Delete;
    default:
      return 0;
  }
}

void Deliver(const SDL_Event& event, EventRouter& router) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      // A button without a code is dropped here, and its release likewise below, so the router
      // sees neither half of the click.
      if (const int button = ButtonOf(event.button.button)) router.PointerDown(event.button.x, event.button.y, button);
      break;
    case SDL_MOUSEBUTTONUP:
      if (const int button = ButtonOf(event.button.button)) router.PointerUp(event.button.x, event.button.y, button);
      break;
    case SDL_MOUSEMOTION:
      router.PointerMove(event.motion.x, event.motion.y);
      break;
    case SDL_KEYDOWN:
      if (const int code = KeyCodeOf(event.key.keysym)) router.KeyDown(code);
      break;
    case SDL_KEYUP:
      if (const int code = KeyCodeOf(event.key.keysym)) router.KeyUp(code);
      break;
    case SDL_TEXTINPUT:
      router.TextTyped(event.text.text);
      break;
    case SDL_TEXTEDITING:
      router.TextComposed(event.edit.text, event.edit.start, event.edit.length);
      break;
    case SDL_TEXTEDITING_EXT:
      router.TextComposed(event.editExt.text, event.editExt.start, event.editExt.length);
      // The text is freed only after the router has returned. Such an event must be delivered just
      // once, as a second delivery would read and free the same memory again.
      SDL_free(event.editExt.text);
      break;
    case SDL_QUIT:
      router.CloseRequested();
      break;
    // Window events and the raw X events end here without effect; the game loop and
    // InputMethodKeys look at them before delivery.
    default:
      break;
  }
}

}  // namespace nagitama
