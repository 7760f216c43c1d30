// The yardstick of the window cost benchmark: the least a window like the
// game's can cost. It starts SDL as the game does, draws one picture and one
// line of Japanese in a window of the game's size, and waits for the user.
//
// Usage: bare_window PICTURE.bmp
#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <optional>
#include <string>

namespace {

constexpr int kWidth = 296;
constexpr int kHeight = 258;
constexpr int kPointSize = 12;
constexpr const char* kLine = "ナギタマ２へようこそ";

// The answer of `fc-match IPAGothic:lang=ja`.
std::optional<std::string> GothicFontFile() {
  // Returns no value if fontconfig cannot start or finds no match. The match is the closest
  // installed font, which need not be the one asked for.
  if (!FcInit()) return std::nullopt;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("IPAGothic:lang=ja"));
  if (!pattern) return std::nullopt;
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;
  std::optional<std::string> file;
  FcChar8* name = nullptr;
  // The name points into the match, so it is copied into the string before the match is destroyed.
  if (FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch) file = reinterpret_cast<const char*>(name);
  FcPatternDestroy(match);
  return file;
}

// Takes over the surface and frees it even when no texture could be made. A null surface gives a
// null texture, so callers can pass a loader's result straight in and test once.
SDL_Texture* TextureOf(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  return texture;
}

// The font can be closed here because the finished texture no longer depends on it.
SDL_Texture* LineTexture(SDL_Renderer* renderer, const std::string& fontFile) {
  TTF_Font* font = TTF_OpenFont(fontFile.c_str(), kPointSize);
  if (!font) return nullptr;
  SDL_Texture* line = TextureOf(renderer, TTF_RenderUTF8_Blended(font, kLine, SDL_Color{255, 255, 255, 255}));
  TTF_CloseFont(font);
  return line;
}

// The picture is stretched over the whole window, and the line goes on top of it at its own size,
// 8 pixels from the corner.
void Draw(SDL_Renderer* renderer, SDL_Texture* picture, SDL_Texture* line) {
  SDL_RenderCopy(renderer, picture, nullptr, nullptr);
  SDL_Rect box{8, 8, 0, 0};
  SDL_QueryTexture(line, nullptr, nullptr, &box.w, &box.h);
  SDL_RenderCopy(renderer, line, nullptr, &box);
  SDL_RenderPresent(renderer);
}

// Returns the exit status, so that main can report and leave in one statement. Wrong usage gives 2
// instead.
int Fail(const char* what) {
  std::fprintf(stderr, "bare_window: %s: %s\n", what, SDL_GetError());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bare_window PICTURE.bmp\n");
    return 2;
  }
  // The game's setting: X11's software renderer without GL.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return Fail("cannot start the display");
  SDL_Window* window =
      SDL_CreateWindow("bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
  // A missing window also leaves the renderer null, so the one test below covers both failures.
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!renderer) return Fail("cannot open the window");
  SDL_Texture* picture = TextureOf(renderer, SDL_LoadBMP(argv[1]));
  if (!picture) return Fail(argv[1]);
  const auto fontFile = GothicFontFile();
  SDL_Texture* line = fontFile ? LineTexture(renderer, *fontFile) : nullptr;
  if (!line) return Fail("no IPAGothic to write with");

  Draw(renderer, picture, line);
  // Ends on a quit event, on the release of X, or when waiting for an event fails. An exposed
  // window is drawn again, as nothing else repaints it.
  for (SDL_Event event; SDL_WaitEvent(&event);) {
    if (event.type == SDL_QUIT || (event.type == SDL_KEYUP && event.key.keysym.sym == SDLK_x)) break;
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
      Draw(renderer, picture, line);
    }
  }
  // Textures go before their renderer, since destroying the renderer frees the textures that still
  // belong to it.
  SDL_DestroyTexture(line);
  SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
