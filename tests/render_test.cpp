/*
 * Paints the game into a surface in memory and checks the pixels. Rendering owns the surface, the
 * renderer and the painter; a test drives the player, paints, and reads colours through Pixels,
 * which takes a snapshot of the surface. ComposingRendering adds a name entry in progress and
 * sends SDL text events through Deliver, so that the input path is tested along with the drawing.
 * Many checks compare two drawings of the same box, which keeps the shapes of the glyphs out of
 * the expectations.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/FontLocator.h"
#include "platform/sdl/PictureLoader.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/TextureCache.h"
#include "platform/sdl/WindowPainter.h"
#include "tests/support/Player.h"

namespace nagitama::testing {
namespace {

// The default value is black, which the tests below use both as the empty screen and as the colour
// of the underline and the caret.
struct Rgb {
  Uint8 r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The pixels of a surface of any format, read as colours.
class Pixels {
 public:
  // Converts into a copy that this object owns; the caller keeps the surface passed in. What is
  // painted afterwards does not show in the copy.
  explicit Pixels(SDL_Surface* surface) : argb_(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0)) {}
  // A second owner would free the same surface again.
  Pixels(const Pixels&) = delete;
  Pixels& operator=(const Pixels&) = delete;
  ~Pixels() { SDL_FreeSurface(argb_); }
  Rgb At(int x, int y) const {
    // The pitch is a row's length in bytes and may include padding, so the step from row to row
    // comes from it and not from the width. With a pitch of 1200, the pixel at (5, 2) is element 2
    // * 1200 / 4 + 5 = 605.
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
  // The renderer draws straight into screen, so the surface comes first and must outlive it. A
  // failed assertion here keeps the test's body from running.
  void SetUp() override {
    ASSERT_EQ(TTF_Init(), 0);
    screen = SDL_CreateRGBSurfaceWithFormat(0, Form1::kClientArea.width, Form1::kClientArea.height, 32,
                                            SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(screen);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    painter = std::make_unique<WindowPainter>(renderer, NAGITAMA_ASSETS_DIR, FindWindowFontFile("ナギタマ２"));
  }
  // Takes things down in the reverse order: the painter while its renderer still exists, the
  // renderer before the surface it draws into, and the font library last.
  void TearDown() override {
    painter.reset();
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
    TTF_Quit();
  }
  // Paints first, so the colour is that of the player's state now. It converts the whole surface
  // for one pixel; code that reads an area takes a single Pixels instead.
  Rgb At(int x, int y) {
    painter->Paint(player.game);
    return Pixels(screen).At(x, y);
  }
  // Loads the picture from its bitmap, apart from the painter, so the expected colour does not
  // depend on the drawing under test.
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
    // The felt starts at the window's corner, so a point has the same coordinates in both. The
    // points must lie where no control covers the felt.
    EXPECT_EQ(At(x, y), PictureAt(felt, x, y)) << x << "," << y;
  }
  // A reel window shows the reel's picture at its place.
  EXPECT_EQ(At(88 + 20, 40 + 30), PictureAt(*player.game.Image2(0).picture, 20, 30));
}

TEST_F(Rendering, ThePromptIsDrawnInYellowOnceShown) {
  // Counts the pixels near yellow in the prompt's area, from one painted frame. The limits leave
  // room for smoothed edges, whose colours are mixed with the background.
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
  // A low floor shows that text is there without tying the test to the shapes of one font.
  EXPECT_GT(yellowPixels(), 40);
}

// Paint tells whether it drew. Each expectation compares with the frame painted just before, so
// the order of the steps matters, and a step put in between changes what the next one proves.
TEST_F(Rendering, OnlyAFrameThatChangedIsDrawn) {
  player.LeaveTitleForTheTable();
  EXPECT_TRUE(painter->Paint(player.game)) << "the first frame";
  EXPECT_FALSE(painter->Paint(player.game)) << "nothing changed";
  player.MoveTo(157, 69);  // over a reel, where pointing chooses nothing
  EXPECT_FALSE(painter->Paint(player.game)) << "the pointer over the reels";
  player.PointAt(player.game.Image12);
  EXPECT_TRUE(painter->Paint(player.game)) << "the coin pointer moved";
  // At paints as well, but nothing has changed since the line above, so the sequence goes on
  // undisturbed.
  EXPECT_EQ(At(170 + 10, 228 + 10), PictureAt(*player.game.Image17.picture, 10, 10));
  player.PointAt(player.game.Image12);
  EXPECT_FALSE(painter->Paint(player.game)) << "pointing at the coin already pointed at";
  player.game.Label3(1).caption = "9";
  EXPECT_TRUE(painter->Paint(player.game)) << "a caption changed";
  // Nothing in the game changes here, so Invalidate alone must bring about the next drawing.
  painter->Invalidate();
  EXPECT_TRUE(painter->Paint(player.game)) << "the frame on screen was lost";
}

TEST_F(Rendering, TexturesOutOfSightGoLeastRecentlyDrawnFirstOnceTheSpareRoomIsFull) {
  constexpr int kSide = 10;  // 400 bytes a texture
  // The spare room is 2 * 10 * 10 * 4 = 800 bytes, exactly two textures.
  TextureCache<char> cache(2 * kSide * kSide * 4);
  std::string made;
  auto use = [&](char key) {
    // The cache calls the function when it does not hold the key, so made lists the creations in
    // order; a second b in it means that b had been dropped.
    cache.Use(key, [&] {
      made += key;
      SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
      return TextureCache<char>::Entry{t, kSide, kSide};
    });
  };
  // Each string is a frame and each letter a texture drawn in it. After "c", a and b are out of
  // sight and fill the 800 bytes exactly, which is still allowed. After "d" there are three, so
  // one has to go, and the last frame shows which by making it anew.
  for (const char* frame : {"ab", "a", "c", "d", "abcd"}) {
    for (const char* key = frame; *key; ++key) use(*key);
    cache.EndFrame();
  }
  // Out of sight after "d": a (last drawn in frame 2), b (1), c (3); room for two, so b went.
  EXPECT_EQ(made, "abcdb");
}

// The high-score hall asking for a name, which an input method composes
// through SDL's text-editing events, as the real window receives them.
class ComposingRendering : public Rendering {
 protected:
  // Needs the base's set-up first, for the font library. Then it works out where the text must
  // lie: two pixels in from the box's sides and centred in its height, so a box 19 high leaves (19
  // - 13) / 2 = 3 rows above. insideRight is the first column past the text's area.
  void SetUp() override {
    Rendering::SetUp();
    player.LeaveTitleForTheTable();
    game.Label3(1).caption = "1000";
    game.EnterHighScore();
    const Rect box = WindowBounds(game.Text1);
    textLeft = box.left + 2;
    textTop = box.top + (box.height - kEm) / 2;
    insideRight = box.left + box.width - 2;
    const auto fontFile = FindWindowFontFile("ナギタマ２");
    ASSERT_TRUE(fontFile);
    // The same font file as the painter's, so that Width can foretell where the drawn characters
    // end.
    face = TTF_OpenFont(fontFile->c_str(), kEm);
    ASSERT_NE(face, nullptr);
  }
  // The font must be closed before the base's TearDown shuts the font library down.
  void TearDown() override {
    TTF_CloseFont(face);
    Rendering::TearDown();
  }

  // SDL's events: a composition short enough for SDL_TEXTEDITING, or any
  // longer one as SDL_TEXTEDITING_EXT, whose text Deliver frees.
  void Compose(const std::string& utf8, int start, int length) {
    SDL_Event event{};
    // The strict comparison leaves room for the closing zero that strcpy writes.
    if (utf8.size() < SDL_TEXTEDITINGEVENT_TEXT_SIZE) {
      event.type = SDL_TEXTEDITING;
      std::strcpy(event.edit.text, utf8.c_str());
      event.edit.start = start;
      event.edit.length = length;
    } else {
      event.type = SDL_TEXTEDITING_EXT;
      // Allocated by SDL, as the text of such an event is released with SDL_free.
      event.editExt.text = SDL_strdup(utf8.c_str());
      event.editExt.start = start;
      event.editExt.length = length;
    }
    Deliver(event, player.router);
  }
  void Commit(const std::string& utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::strcpy(event.text.text, utf8.c_str());
    Deliver(event, player.router);
  }

  // Measures a whole prefix at a time: the caret after "abか" stands at textLeft + Width("abか").
  int Width(const std::string& utf8) {
    int width = 0;
    TTF_SizeUTF8(face, utf8.c_str(), &width, nullptr);
    return width;
  }
  // The box as drawn, row by row.
  std::vector<Rgb> Box() {
    // The result is in row order, so the pixel (x, y) of the window is at (y - box.top) *
    // box.width + (x - box.left). The tests use this to change single pixels of an expected
    // drawing.
    painter->Paint(game);
    const Pixels pixels(screen);
    const Rect box = WindowBounds(game.Text1);
    std::vector<Rgb> all;
    for (int y = box.top; y < box.top + box.height; ++y) {
      for (int x = box.left; x < box.left + box.width; ++x) all.push_back(pixels.At(x, y));
    }
    return all;
  }
  // How many pixels of a stretch of one row, or of one column, of the screen are black.
  int BlackInRow(int y, int fromX, int toX) { return BlackIn({fromX, y, toX - fromX, 1}); }
  int BlackInColumn(int x, int fromY, int toY) { return BlackIn({x, fromY, 1, toY - fromY}); }
  // Counts pure black, so a greyed edge of a glyph does not count. The underline and the caret are
  // solid, and for them a full count equals the length of the stretch. The right and bottom ends
  // are not included.
  int BlackIn(const Rect& area) {
    painter->Paint(game);
    const Pixels pixels(screen);
    int count = 0;
    for (int y = area.top; y < area.top + area.height; ++y) {
      for (int x = area.left; x < area.left + area.width; ++x) count += pixels.At(x, y) == Rgb{};
    }
    return count;
  }
  // The row just below the text's kEm rows, where the glyphs checked here leave no black.
  int Underline() const { return textTop + kEm; }

  static constexpr int kEm = 13;  // the window's 9.75-point font
  // The base class has already built player when this reference is bound.
  Form1& game = player.game;
  int textLeft = 0, textTop = 0, insideRight = 0;
  TTF_Font* face = nullptr;
};

TEST_F(ComposingRendering, TheCompositionIsDrawnUnderlinedAfterTheCommittedTextWhichItLeavesAsItIs) {
  player.Type("ab");
  // The start counts characters and not bytes: 2 puts the caret after both kana, although they
  // take six bytes. A length of -1 selects no clause.
  Compose("かん", 2, -1);
  EXPECT_EQ(game.Text1.text, "ab");
  const std::vector<Rgb> composing = Box();
  const int from = textLeft + Width("ab"), to = textLeft + Width("abかん");
  EXPECT_EQ(BlackInRow(Underline(), from, to), to - from) << "underlined all along";
  EXPECT_EQ(BlackInRow(Underline(), textLeft, from), 0) << "the committed text is not underlined";
  // Begins one column later, as the caret stands at to.
  EXPECT_EQ(BlackInRow(Underline(), to + 1, insideRight), 0);
  EXPECT_EQ(BlackInColumn(to, textTop, textTop + kEm), kEm) << "the caret after the composition";

  // Just as the same text committed, but for the underline.
  game.Text1.Clear();
  game.Text1.Insert("abかん");
  std::vector<Rgb> committed = Box();
  const Rect box = WindowBounds(game.Text1);
  // Draws the underline into the expected picture by hand, so the comparison then covers
  // everything else in the box, the caret included.
  for (int x = from; x < to; ++x) committed[(Underline() - box.top) * box.width + (x - box.left)] = Rgb{};
  EXPECT_EQ(composing, committed);
}

TEST_F(ComposingRendering, TheCaretIsWhereTheInputMethodPutsIt) {
  player.Type("ab");
  Compose("かん", 1, -1);
  const int caret = textLeft + Width("abか"), end = textLeft + Width("abかん");
  EXPECT_EQ(BlackInColumn(caret, textTop, textTop + kEm), kEm);
  EXPECT_EQ(BlackInColumn(end, textTop, textTop + kEm), 0);
  // The committed text's caret, inside it, is where the composition goes in.
  Compose("", 0, 0);
  player.TapKey(Key::Left);
  // A start of -1 leaves the caret's place open, and it is then drawn at the composition's end.
  Compose("か", -1, -1);
  EXPECT_EQ(BlackInColumn(textLeft + Width("aか"), textTop, textTop + kEm), kEm);
  EXPECT_EQ(BlackInRow(Underline(), textLeft + Width("aか"), textLeft + Width("aかb")), 0) << "b after it";
}

TEST_F(ComposingRendering, ACommitReplacesTheCompositionAndACancelRemovesIt) {
  player.Type("ab");
  Compose("かん", 2, -1);
  Commit("漢");
  EXPECT_EQ(game.Text1.text, "ab漢");
  const std::vector<Rgb> afterCommit = Box();
  // Builds the same text without any composition, as the picture to compare with.
  game.Text1.Clear();
  game.Text1.Insert("ab漢");
  EXPECT_EQ(Box(), afterCommit) << "drawn as though typed";

  Compose("じ", 1, -1);
  // Shows that the composition was visible at all; otherwise the equality after the cancel would
  // prove nothing.
  EXPECT_NE(Box(), afterCommit);
  Compose("", 0, 0);
  EXPECT_EQ(Box(), afterCommit);
  EXPECT_EQ(game.Text1.text, "ab漢");
}

TEST_F(ComposingRendering, TheClauseBeingConvertedShowsInReverse) {
  // Dark pixels of each character's cell, the first clause selected or not.
  auto darkCells = [this](int selected) {
    Compose("漢字", 0, selected);
    painter->Paint(game);
    const Pixels pixels(screen);
    std::vector<int> dark;
    for (const int left : {textLeft, textLeft + Width("漢")}) {
      int count = 0;
      for (int y = textTop; y < textTop + kEm; ++y) {
        // Leaves out the cell's first column, so a cell counts 12 by 13 pixels.
        for (int x = left + 1; x < left + kEm; ++x) count += pixels.At(x, y).r < 128;
      }
      dark.push_back(count);
    }
    return dark;
  };
  // The two counts of a cell should add up to its 156 pixels: with 50 dark when plain, about 106
  // must be dark when reversed. The margin of 13 allows for smoothed pixels near the middle grey.
  const std::vector<int> plain = darkCells(0), reversed = darkCells(1);
  // Reversed, a pixel dark in the plain cell is light and one light is dark.
  EXPECT_NEAR(reversed[0] + plain[0], (kEm - 1) * kEm, kEm) << "the selected clause, white on black";
  // The second cell must not change at all, so no margin is given.
  EXPECT_EQ(reversed[1], plain[1]) << "the rest, black on white";
}

TEST_F(ComposingRendering, ALongCompositionScrollsWithTheCaretAsCommittedTextDoes) {
  player.Type("ab");
  const std::string kanji = "かんじかんじかんじ";  // wider than the box, and than SDL_TEXTEDITING holds
  Compose(kanji, -1, -1);
  EXPECT_EQ(game.Text1.composition.text, kanji);
  const std::vector<Rgb> composing = Box();
  // The caret takes the last column inside the box, and the text scrolls to make room for it.
  EXPECT_EQ(BlackInColumn(insideRight - 1, textTop, textTop + kEm), kEm) << "the caret at the box's right edge";
  // The underline runs from the left edge up to the caret without a gap, so no part of "ab" can be
  // in sight.
  EXPECT_EQ(BlackInRow(Underline(), textLeft, insideRight - 1), insideRight - 1 - textLeft)
      << "the committed text has scrolled out of sight";

  Commit(kanji);
  std::vector<Rgb> committed = Box();
  const Rect box = WindowBounds(game.Text1);
  // Stops before the caret's column, just as the underline measured above does.
  for (int x = textLeft; x < insideRight - 1; ++x) {
    committed[(Underline() - box.top) * box.width + (x - box.left)] = Rgb{};
  }
  EXPECT_EQ(composing, committed) << "scrolled just as the committed text";
}

// The painter must notice the text, the start and the length each on its own: the third step
// changes the start alone, and the fifth moves the selection within the same text.
TEST_F(ComposingRendering, EveryChangeOfTheCompositionIsAChangeOfTheFrame) {
  // Takes the first frame out of the way, which would be drawn in any case and so hide a missed
  // first change.
  painter->Paint(game);
  const struct {
    const char* change;
    const char* text;
    int start, length;
  } changes[] = {
      {"composing begins", "か", 1, -1},    {"a character more", "かん", 2, -1},
      {"the caret alone moves", "かん", 1, -1}, {"a clause is selected", "かん", 0, 1},
      {"another clause", "かん", 1, 1},      {"cancelled", "", 0, 0},
  };
  for (const auto& c : changes) {
    Compose(c.text, c.start, c.length);
    EXPECT_TRUE(painter->Paint(game)) << c.change;
    // A painter that drew on each call would pass the line above but fail here.
    EXPECT_FALSE(painter->Paint(game)) << c.change << ", then nothing";
  }
}

}  // namespace
}  // namespace nagitama::testing
