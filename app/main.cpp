/*
 * Hands control to RunGame and returns its result as exit status.
 */
#include "platform/sdl/GameLoop.h"

int main() { return nagitama::RunGame(); }
