#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/sdl/FontLocator.h"
#include "platform/sdl/PictureLoader.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/WindowPainter.h"
#include "tests/support/Player.h"

namespace nagitama::testing {
namespace {

struct Rgb {
  Uint8 r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The pixels of a surface of any format, read as colours.
class Pixels {
 public:
  explicit Pixels(SDL_Surface* surface) : argb_(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {}
  Pixels(const Pixels&) = delete;
  Pixels& operator=(const Pixels&) = delete;
  ~Pixels() { SDL_FreeSurface(argb_); }
  Rgb At(int x, int y) const {
    const Uint32 value = static_cast<const Uint32*>(argb_->pixels)[y * argb_->pitch / 4 + x];
    Rgb c;
    SDL_GetRGB(value, argb_->format, &c.r, &c.g, &c.b);
    return c;
  }

 private:
  SDL_Surface* argb_;
};

// Draws the window as the real front end does, but into a surface in memory
// with SDL's software renderer, which gives the same pixels as on screen.
class Rendering : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0);
    screen = SDL_CreateRGBSurfaceWithFormat(0, Form1::kClientArea.width, Form1::kClientArea.height, 32,
                                            SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(screen);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    painter = std::make_unique<WindowPainter>(renderer, NAGITAMA_ASSETS_DIR, FindWindowFontFile("ナギタマ２"));
  }
  void TearDown() override {
    painter.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
    TTF_Quit();
  }
  Rgb At(int x, int y) {
    painter->Paint(player.game);
    return Pixels(screen).At(x, y);
  }
  Rgb PictureAt(const Picture& picture, int x, int y) {
    SDL_Surface* surface = LoadPicture(NAGITAMA_ASSETS_DIR, picture);
    const Rgb c = Pixels(surface).At(x, y);
    SDL_FreeSurface(surface);
    return c;
  }

  Player player;
  SDL_Surface* screen = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<WindowPainter> painter;
};

TEST_F(Rendering, TheTitleScreenIsBlackUntilItsFirstStep) {
  for (const auto& [x, y] : {std::pair{0, 0}, {148, 60}, {290, 250}, {100, 210}}) {
    EXPECT_EQ(At(x, y), Rgb{}) << x << "," << y;
  }
}

TEST_F(Rendering, LeavingTheTitleUncoversTheFeltTable) {
  player.Click(player.game.Picture8);
  const Picture& felt = *player.game.window.picture;
  for (const auto& [x, y] : {std::pair{2, 2}, {5, 150}, {290, 100}, {250, 250}}) {
    EXPECT_EQ(At(x, y), PictureAt(felt, x, y)) << x << "," << y;
  }
  // A reel window shows the reel's picture at its place.
  EXPECT_EQ(At(88 + 20, 40 + 30), PictureAt(*player.game.Image2(0).picture, 20, 30));
}

TEST_F(Rendering, ThePromptIsDrawnInYellowOnceShown) {
  auto yellowPixels = [this] {
    painter->Paint(player.game);
    const Pixels pixels(screen);
    int count = 0;
    for (int y = 200; y < 217; ++y) {
      for (int x = 72; x < 233; ++x) {
        const Rgb c = pixels.At(x, y);
        count += c.r > 200 && c.g > 200 && c.b < 80;
      }
    }
    return count;
  };
  EXPECT_EQ(yellowPixels(), 0);
  player.Wait(3000);
  EXPECT_GT(yellowPixels(), 40);
}

TEST_F(Rendering, OnlyAFrameThatChangedIsDrawn) {
  player.LeaveTitleForTheTable();
  EXPECT_TRUE(painter->Paint(player.game)) << "the first frame";
  EXPECT_FALSE(painter->Paint(player.game)) << "nothing changed";
  player.MoveTo(157, 69);  // over a reel, where pointing chooses nothing
  EXPECT_FALSE(painter->Paint(player.game)) << "the pointer over the reels";
  player.PointAt(player.game.Image12);
  EXPECT_TRUE(painter->Paint(player.game)) << "the coin pointer moved";
  EXPECT_EQ(At(170 + 10, 228 + 10), PictureAt(*player.game.Image17.picture, 10, 10));
  player.PointAt(player.game.Image12);
  EXPECT_FALSE(painter->Paint(player.game)) << "pointing at the coin already pointed at";
  player.game.Label3(1).caption = "9";
  EXPECT_TRUE(painter->Paint(player.game)) << "a caption changed";
  painter->Invalidate();
  EXPECT_TRUE(painter->Paint(player.game)) << "the frame on screen was lost";
}

TEST_F(Rendering, TexturesOutOfSightGoLeastRecentlyDrawnFirstOnceTheSpareRoomIsFull) {
  constexpr int kSide = 10;  // 400 bytes a texture
  TextureCache<char> cache(2 * kSide * kSide * 4);
  std::string made;
  auto use = [&](char key) {
    cache.Use(key, [&] {
      made += key;
      SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
      return TextureCache<char>::Entry{t, kSide, kSide};
    });
  };
  for (const char* frame : {"ab", "a", "c", "d", "abcd"}) {
    for (const char* key = frame; *key; ++key) use(*key);
    cache.EndFrame();
  }
  // Out of sight after "d": a (last drawn in frame 2), b (1), c (3); room for two, so b went.
  EXPECT_EQ(made, "abcdb");
}

}  // namespace
}  // namespace nagitama::testing
