// Loads the game's pictures from their bitmaps.
#pragma once

#include <SDL.h>

#include <string>

#include "app/Controls.h"

namespace nagitama {

// The picture's bitmap, assets/<name>.bmp, or none when it is missing or not
// of the picture's size. The caller frees the surface.
SDL_Surface* LoadPicture(const std::string& assetsFolder, const Picture& picture);

// A grey crossed card of the picture's size, plainly not artwork, that keeps
// the window's layout where a bitmap is missing. The caller frees it.
SDL_Surface* PlaceholderOf(const Picture& picture);

}  // namespace nagitama
