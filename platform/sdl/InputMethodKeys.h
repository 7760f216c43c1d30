// Keys that an input method takes for itself never become SDL key events:
// SDL hands each key to IBus first and, when IBus takes it, says nothing of
// it, press or release. Such keys show only as the X events beneath, which
// SDL passes on as SDL_SYSWMEVENT just before its own key event. A raw X key
// event that no SDL key event follows is a key the input method took; the
// window still sees it, so that X quits and Space keeps its rule also while
// a name is being composed.
#pragma once

#include <SDL.h>

#include <optional>

namespace nagitama {

class EventRouter;

// One key event as the X server sent it.
struct RawKey {
  bool press = false;
  unsigned keycode = 0;     // the X key code, the same for a key's press and release
  unsigned long time = 0;   // the X server's time of the event
  int code = 0;             // the game's code of the key, 0 for none
};

// The X key event that an SDL_SYSWMEVENT carries, if it carries one.
std::optional<RawKey> RawKeyOf(const SDL_Event& event);

class InputMethodKeys {
 public:
  // Asks SDL for the X events beneath its own.
  InputMethodKeys();

  // Every event of the queue, in order, each before it is delivered.
  void See(const SDL_Event& event, EventRouter& router);
  void See(const RawKey& key, EventRouter& router);
  // The queue has run dry: a key still waiting for SDL's own event was taken.
  void QueueEmptied(EventRouter& router) { Taken(router); }

 private:
  // The waiting key, if any, was taken by the input method: the window sees it.
  void Taken(EventRouter& router);

  std::optional<RawKey> waiting_;
};

}  // namespace nagitama
