// Translates SDL's events into the game's own input vocabulary.
#pragma once

#include <SDL.h>

namespace nagitama {

class EventRouter;

// The game's code of a key, or 0 for a key the game has no code for.
int KeyCodeOf(SDL_Keycode key);

void Deliver(const SDL_Event& event, EventRouter& router);

}  // namespace nagitama
