// Loads the game's pictures from their bitmaps.
#pragma once

#include <SDL.h>

#include <string>

#include "app/Controls.h"

namespace nagitama {

// The picture's bitmap, assets/<name>.bmp. A bitmap that is missing, or not
// of the picture's size, gives a placeholder of exactly that size, so the
// window keeps its layout. The caller frees the surface.
SDL_Surface* LoadPicture(const std::string& assetsFolder, const Picture& picture);

}  // namespace nagitama
