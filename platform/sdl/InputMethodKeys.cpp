#include "platform/sdl/InputMethodKeys.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include "app/EventRouter.h"
#include "platform/sdl/SdlInput.h"

namespace nagitama {

std::optional<RawKey> RawKeyOf(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return std::nullopt;
  XEvent xevent = event.syswm.msg->msg.x11.event;
  if (xevent.type != KeyPress && xevent.type != KeyRelease) return std::nullopt;
  // The keys that an input method takes while a name is typed are letters
  // and Space, whose unshifted X symbols are SDL's key codes as well.
  const KeySym symbol = XLookupKeysym(&xevent.xkey, 0);
  SDL_Keysym keysym{};
  keysym.sym = symbol >= 0x20 && symbol <= 0x7e ? static_cast<SDL_Keycode>(symbol) : SDLK_UNKNOWN;
  return RawKey{xevent.type == KeyPress, xevent.xkey.keycode, xevent.xkey.time, KeyCodeOf(keysym)};
}

InputMethodKeys::InputMethodKeys() { SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE); }

void InputMethodKeys::See(const SDL_Event& event, EventRouter& router) {
  if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) {
    waiting_.reset();  // SDL passed the key on itself
  } else if (const auto key = RawKeyOf(event)) {
    See(*key, router);
  } else {
    Taken(router);
  }
}

void InputMethodKeys::See(const RawKey& key, EventRouter& router) {
  // X repeats a held key as a release and a press at the same moment; SDL
  // leaves out such a release, and so does the window.
  const bool repeat = waiting_ && !waiting_->press && key.press && waiting_->keycode == key.keycode &&
                      waiting_->time == key.time;
  if (repeat) waiting_.reset();
  Taken(router);
  waiting_ = key;
}

void InputMethodKeys::Taken(EventRouter& router) {
  if (!waiting_) return;
  const RawKey key = *waiting_;
  waiting_.reset();
  if (!key.code) return;
  if (key.press) {
    router.KeyDownTakenByInputMethod(key.code);
  } else {
    router.KeyUp(key.code);
  }
}

}  // namespace nagitama
