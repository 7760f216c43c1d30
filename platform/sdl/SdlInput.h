// Translates SDL's events into the game's own input vocabulary.
#pragma once

#include <SDL.h>

namespace nagitama {

class EventRouter;

// The game's code of a key, or 0 for a key the game has no code for. With
// NumLock off the keypad's arrows, Home, End and Del are those keys; with it
// on they are digits and a point, which reach a name box as typed text.
int KeyCodeOf(const SDL_Keysym& key);

// An input method's composition comes whole, as SDL_TEXTEDITING_EXT when it
// is long, once SDL_HINT_IME_SUPPORT_EXTENDED_TEXT is on; Deliver frees the
// text of that event, which SDL hands over.
void Deliver(const SDL_Event& event, EventRouter& router);

}  // namespace nagitama
