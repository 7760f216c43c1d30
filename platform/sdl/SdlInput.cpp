#include "platform/sdl/SdlInput.h"

#include "app/EventRouter.h"
#include "app/KeyCodes.h"

namespace nagitama {
namespace {

int ButtonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    default:
      return 0;
  }
}

}  // namespace

int KeyCodeOf(SDL_Keycode key) {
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
      if (const int button = ButtonOf(event.button.button)) router.PointerDown(event.button.x, event.button.y, button);
      break;
    case SDL_MOUSEBUTTONUP:
      if (const int button = ButtonOf(event.button.button)) router.PointerUp(event.button.x, event.button.y, button);
      break;
    case SDL_MOUSEMOTION:
      router.PointerMove(event.motion.x, event.motion.y);
      break;
    case SDL_KEYDOWN:
      if (const int code = KeyCodeOf(event.key.keysym.sym)) router.KeyDown(code);
      break;
    case SDL_KEYUP:
      if (const int code = KeyCodeOf(event.key.keysym.sym)) router.KeyUp(code);
      break;
    case SDL_TEXTINPUT:
      router.TextTyped(event.text.text);
      break;
    case SDL_QUIT:
      router.CloseRequested();
      break;
    default:
      break;
  }
}

}  // namespace nagitama
