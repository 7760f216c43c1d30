/*
 * Makes the surfaces for the game's pictures: the bitmap itself when its size is exact, or a drawn
 * card of the same size. LoadPicture does not fall back to the card; its caller chooses that on
 * null.
 */
#include "platform/sdl/PictureLoader.h"

namespace nagitama {

SDL_Surface* PlaceholderOf(const Picture& picture) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 24, SDL_PIXELFORMAT_RGB24);
  if (!surface) return nullptr;
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 96, 96, 96));
  const Uint32 ink = SDL_MapRGB(surface->format, 200, 200, 200);
  const SDL_Rect edges[] = {{0, 0, picture.width, 1},
                            {0, picture.height - 1, picture.width, 1},
                            {0, 0, 1, picture.height},
                            {picture.width - 1, 0, 1, picture.height}};
  for (const SDL_Rect& edge : edges) SDL_FillRect(surface, &edge, ink);
  const int steps = picture.width > picture.height ? picture.width : picture.height;
  // One step for each pixel of the longer side leaves no gaps in the diagonals. At 200 by 100,
  // step 150 marks x 150 and its mirror 49, both at y 75.
  for (int i = 0; i < steps; ++i) {
    const int x = i * picture.width / steps;
    const int y = i * picture.height / steps;
    const SDL_Rect a{x, y, 1, 1};
    const SDL_Rect b{picture.width - 1 - x, y, 1, 1};
    SDL_FillRect(surface, &a, ink);
    SDL_FillRect(surface, &b, ink);
  }
  return surface;
}

SDL_Surface* LoadPicture(const std::string& assetsFolder, const Picture& picture) {
  const std::string path = assetsFolder + "/" + picture.name + ".bmp";
  SDL_Surface* loaded = SDL_LoadBMP(path.c_str());
  if (loaded && loaded->w == picture.width && loaded->h == picture.height) return loaded;
  // Reached for a missing file as well as a wrong size; SDL_FreeSurface accepts null.
  SDL_FreeSurface(loaded);
  return nullptr;
}

}  // namespace nagitama
