/*
 * Pins down the window as it is built and as it stands once the game has started. The AtCreation
 * tests construct a Form1 on a fake platform without calling InitializeGame, so they see the
 * design values untouched: places, visibility, pictures, captions, array indexes and timers. The
 * StartUp tests look at the state after initialization, when the window has been placed on the
 * screen and the title covers the table. Most design checks are rows of a Design table that
 * ExpectDesign compares with the live controls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/Player.h"

namespace nagitama::testing {
namespace {

// What a control looks like when the window is created.
struct Design {
  // A reference, so the form must outlive the table that describes it.
  const Control& control;
  Rect bounds;
  bool visible;
  // Left null for controls whose picture is not checked, labels and panels among them.
  const char* picture = nullptr;  // the name of the picture an image shows
};

void ExpectDesign(const std::vector<Design>& designs) {
  for (const Design& d : designs) {
    // Adds the control's name to a failure, which would otherwise give only the shared line in
    // this loop.
    SCOPED_TRACE(d.control.name);
    EXPECT_EQ(d.control.Bounds(), d.bounds);
    EXPECT_EQ(d.control.visible, d.visible);
    if (d.picture) {
      // The cast is unchecked: a row may name a picture only if its control really is an Image,
      // and that image must have a picture set.
      EXPECT_EQ(static_cast<const Image&>(d.control).picture->name, d.picture);
    }
  }
}

class AtCreation : public ::testing::Test {
 protected:
  // Declared before game, which is constructed with it and must be destroyed first.
  FakePlatform platform;
  Form1 game{platform};
};

TEST_F(AtCreation, TableControlsStandAtTheirDesignPlaces) {
  const Form1& g = game;
  // Bounds are left, top, width and height. The three reels, for example, stand 48 apart at 88,
  // 136 and 184, each 43 wide, which leaves a gap of 5 between them.
  ExpectDesign({
      {g.Image1(0), {88, 40, 43, 58}, true, "Image2_0"},
      {g.Image1(1), {136, 40, 43, 58}, true, "Image2_0"},
      {g.Image1(2), {184, 40, 43, 58}, true, "Image2_0"},
      {g.Image19, {16, 24, 35, 47}, true, "Image22_0"},
      {g.Image15(2), {23, 11, 20, 10}, true},
      {g.Image20, {8, 72, 27, 13}, true, "Image28_0"},
      {g.Image21, {35, 72, 27, 13}, true, "Image29_1"},
      {g.Image27(0), {8, 88, 48, 6}, false},
      {g.Image27(7), {8, 144, 48, 6}, false},
      {g.Image4, {96, 104, 25, 22}, true, "Image4"},
      {g.Image5, {144, 104, 25, 22}, true, "Image4"},
      {g.Image6, {192, 104, 25, 22}, true, "Image4"},
      {g.Image8, {138, 132, 39, 21}, true, "Image10"},
      {g.Image16, {240, 72, 43, 21}, true, "Image18_1"},
      {g.Image15(1), {104, 168, 70, 7}, true},
      {g.Image15(0), {120, 186, 52, 21}, true},
      {g.Image14, {104, 208, 20, 20}, true},
      {g.Image11, {136, 208, 20, 20}, true},
      {g.Image12, {168, 208, 20, 20}, true},
      {g.Image13, {200, 208, 20, 20}, true},
      {g.Image17, {202, 228, 20, 20}, true},
      {g.Image40, {16, 192, 45, 26}, true, "Image48_0"},
      {g.Image41, {16, 224, 45, 26}, true, "Image48_3"},
      {g.Label2, {320, 8, 217, 25}, true},
  });
  EXPECT_EQ(g.Label3(1).caption, "8");
  EXPECT_EQ(g.Label3(1).foreColor, Colors::White);
  EXPECT_EQ(g.Label3(0).caption, "1");
  EXPECT_EQ(g.Label3(0).foreColor, Colors::Cyan);
  EXPECT_EQ(g.Label2.caption, "役満チャンスリ～チ！");
  EXPECT_EQ(g.Label12.caption, "役満モード突入");
  // Both rectangles leave their width and height at the same default, so just the corner is
  // compared; the size has its own check below.
  EXPECT_EQ((Rect{g.Label12.left, g.Label12.top}), (Rect{320, 56}));
  EXPECT_EQ(g.Label12.Extent(), (Size{177, 24})) << "auto-sized to its first caption";
}

// Each panel waits beyond an edge until it is moved in: Picture2 starts at top -153 with a height
// of 153, so its lower edge just touches the window. Picture7 is the exception, as it lies inside
// the window and is hidden instead.
TEST_F(AtCreation, PanelsAndPagesWaitOutsideTheWindow) {
  const Form1& g = game;
  ExpectDesign({
      {g.Picture1, {296, 104, 265, 145}, true},
      {g.Picture2, {8, -153, 281, 153}, true},
      {g.Picture3, {560, 192, 297, 257}, true},
      {g.Picture4, {560, 264, 297, 257}, true},
      {g.Picture5, {696, 280, 297, 257}, true},
      {g.Picture6, {168, 328, 297, 257}, true},
      {g.Picture7, {8, 8, 282, 9}, false},
      {g.Picture8, {384, 208, 297, 257}, true},
  });
  EXPECT_FALSE(g.Picture1.border);
  EXPECT_FALSE(g.Picture8.border);
  for (const PictureBox* bordered : {&g.Picture2, &g.Picture3, &g.Picture4, &g.Picture5, &g.Picture6, &g.Picture7}) {
    EXPECT_TRUE(bordered->border) << bordered->name;
  }
}

TEST_F(AtCreation, PanelChildrenShowTheirDesignLooks) {
  const Form1& g = game;
  // Places are relative to the panel that holds the control, so different pages can use the same
  // coordinates: Image36 and Image37 both stand at 144, 224. Image55(0) starts at -43 with a width
  // of 43, just outside its panel's left edge.
  ExpectDesign({
      {g.Label6(1), {32, 40, 105, 17}, false},
      {g.Label6(5), {136, 40, 25, 17}, false},
      {g.Label6(8), {32, 120, 121, 17}, false},
      {g.Label6(9), {224, 8, 33, 17}, false},
      {g.Image23, {208, 104, 25, 22}, true, "Image45"},
      {g.Label4, {32, 16, 225, 33}, true},
      {g.Image24, {88, 88, 39, 20}, true, "Image26_0"},
      {g.Image25, {168, 88, 39, 20}, true, "Image26_3"},
      {g.Image54(18), {72, 0, 168, 37}, true},
      {g.Label7(1), {16, 40, 49, 17}, true},
      {g.Label7(5), {16, 200, 57, 17}, true},
      {g.Image32(0), {80, 40, 17, 25}, true, "Image34_14"},
      {g.Image32(13), {152, 80, 17, 25}, true, "Image34_14"},
      {g.Image32(44), {224, 200, 17, 25}, true, "Image34_14"},
      {g.Image33, {144, 232, 25, 22}, true, "Image45"},
      {g.Label8(4), {24, 200, 153, 17}, true},
      {g.Image35(4), {200, 192, 49, 25}, true, "Image35"},
      {g.Image36, {144, 224, 25, 22}, true, "Image45"},
      {g.Label9(4), {24, 192, 81, 17}, true},
      {g.Label9(9), {104, 192, 65, 17}, true},
      {g.Label9(14), {208, 192, 65, 17}, true},
      {g.Text1, {24, 216, 81, 19}, false},
      {g.Image37, {144, 224, 25, 22}, true, "Image45"},
      {g.Label7(12), {16, 40, 49, 17}, true},
      {g.Label7(14), {16, 160, 57, 17}, true},
      {g.Label7(15), {16, 184, 57, 17}, false},
      {g.Label7(16), {16, 208, 81, 17}, false},
      {g.Label9(24), {112, 184, 81, 17}, false},
      {g.Label9(33), {208, 208, 65, 17}, false},
      {g.Text2, {112, 208, 81, 19}, false},
      {g.Image38, {152, 232, 25, 22}, true, "Image45"},
      {g.Image49, {72, 8, 140, 21}, true, "Image54_0"},
      {g.Image50, {72, 40, 140, 21}, true, "Image54_4"},
      {g.Image53, {72, 136, 140, 21}, true, "Image54_13"},
      {g.Image55(0), {-43, 32, 43, 58}, true},
      {g.Image55(1), {128, -58, 43, 54}, true},
      {g.Image55(2), {300, 32, 43, 58}, true},
      {g.Image55(3), {136, 40, 26, 26}, false},
      {g.Image55(4), {40, 144, 227, 34}, false},
      {g.Label3(3), {72, 200, 161, 17}, false},
      {g.Label3(2), {72, 232, 161, 17}, false},
  });
  EXPECT_EQ(g.Label4.caption, "ＧＡＭＥ ＯＶＥＲ");
  EXPECT_EQ(g.Label5.caption, "Continue?");
  EXPECT_EQ(g.Label3(3).caption, "Click or Space");
  EXPECT_EQ(g.Label3(3).foreColor, Colors::Yellow);
  // The limit of 161 is the width given to Label3(2) in the table above; a longer caption would
  // not fit in it.
  EXPECT_LE(TextExtent(g.Label3(2).font, g.Label3(2).caption).width, 161) << "the notice line fits";
}

// Code that walks one of these arrays has to respect the gaps: Label7 has no 6, 7 or 13, Label9
// has no 15 to 17, and Image48 has no 4.
TEST_F(AtCreation, ControlArraysHaveExactlyTheirIndexesGapsIncluded) {
  auto range = [](int from, int to) {
    std::vector<int> v;
    // Both ends are included, so range(0, 9) gives ten indexes.
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
  };
  // Takes the first list by value and can therefore append to it without touching the caller's
  // list.
  auto join = [](std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  EXPECT_EQ(game.Label7.Indexes(), join(join(range(1, 5), range(8, 12)), range(14, 16)));
  EXPECT_EQ(game.Label9.Indexes(), join(range(0, 14), range(18, 33)));
  EXPECT_EQ(game.Image48.Indexes(), (std::vector<int>{0, 1, 2, 3, 5}));
  EXPECT_EQ(game.Image54.Indexes(), range(0, 18));
  EXPECT_EQ(game.Image32.Indexes(), range(0, 44));
  EXPECT_EQ(game.Label6.Indexes(), range(0, 9));
  EXPECT_EQ(game.Label3.Indexes(), range(0, 3));
  EXPECT_EQ(game.Image2.Indexes(), range(0, 13));
  EXPECT_EQ(game.Image22.Indexes(), range(0, 14));
  EXPECT_EQ(game.Image34.Indexes(), range(0, 14));
}

TEST_F(AtCreation, HallsAndListHoldTheirDesignContents) {
  const char* names[] = {"zelko", "pumitoru", "yuvi", "sorbek", "gippero"};
  const char* scores[] = {"300", "200", "150", "100", "50"};
  // Row k of the high scores is spread over three columns, five indexes apart: name at k, score at
  // 5 + k and date at 10 + k. The third row is thus Label9(2), Label9(7) and Label9(12).
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(game.Label9(k).caption, names[k]);
    EXPECT_EQ(game.Label9(5 + k).caption, scores[k]);
    EXPECT_EQ(game.Label9(10 + k).caption, "99/01/01");
    EXPECT_EQ(game.Label8(k).caption, "？？？？？？？？？？");
  }
  // The eight records follow the same idea with a distance of eight: the name at i has its date at
  // i + 8.
  for (int i = 18; i <= 25; ++i) EXPECT_EQ(game.Label9(i).caption, "ゼルコ");
  for (int i = 26; i <= 33; ++i) EXPECT_EQ(game.Label9(i).caption, "99/01/01");
  EXPECT_EQ(game.Label10.caption, "0");
  EXPECT_EQ(game.Label11.caption, "0");
}

TEST_F(AtCreation, OnlyTheFirstTitleTimerRuns) {
  const Timer* timers[] = {&game.Timer1,  &game.Timer2,  &game.Timer3, &game.Timer4, &game.Timer5,
                           &game.Timer6,  &game.Timer7,  &game.Timer8, &game.Timer9, &game.Timer10,
                           &game.Timer11, &game.Timer12, &game.Timer13};
  // Matched to the timers by position, so the two lists must keep the same order and length: the
  // seventh value, 400, belongs to Timer7.
  const int intervals[] = {100, 100, 100, 1000, 1000, 100, 400, 1000, 1000, 1000, 1000, 1000, 1000};
  for (int i = 0; i < 13; ++i) {
    EXPECT_EQ(timers[i]->Interval(), intervals[i]) << timers[i]->name;
    // Compares addresses, so exactly one entry of the list, Timer11, is expected to be running.
    EXPECT_EQ(timers[i]->Enabled(), timers[i] == &game.Timer11) << timers[i]->name;
  }
}

// The game tells which look a control has by comparing its picture with that of a source image.
// Assigning a picture must therefore make the two compare equal, and pictures from different
// sources must stay unequal.
TEST_F(AtCreation, ACopiedPictureKeepsItsIdentity) {
  EXPECT_EQ(game.Image24.picture, game.Image26(0).picture);
  EXPECT_NE(game.Image25.picture, game.Image26(2).picture);
  game.Image25.picture = game.Image26(2).picture;
  EXPECT_EQ(game.Image25.picture, game.Image26(2).picture);
}

TEST(StartUp, CentresTheWindowAndCoversTheTableWithTheTitle) {
  Player player;
  const Form1& g = player.game;
  // Half of the space left over goes on each side: 361 is (1024 - 302) / 2 and 242 is (768 - 284)
  // / 2, for a screen of 1024 by 768.
  EXPECT_EQ(player.platform.windowPlace, (Rect{361, 242, 302, 284}));
  EXPECT_EQ(g.gamePhase, GamePhase::Title);
  // The title panel was designed at 384, 208, so start-up has to move it to the corner to cover
  // the table.
  EXPECT_EQ((Rect{g.Picture8.left, g.Picture8.top}), (Rect{0, 0}));
  EXPECT_EQ(g.Label1(0).caption, "12:00:00");
  EXPECT_EQ(g.Label3(0).caption, "1");
  EXPECT_EQ(g.Label3(1).caption, "8");
  // Copies of the values, so the list must be built after start-up has run. A failure in the loop
  // below gives the wrong value but not which field held it.
  const std::int16_t fields[] = {g.reel1Symbol,    g.reel2Symbol,        g.reel3Symbol,      g.reel1Ticks,
                                 g.reel2Ticks,     g.reel3Ticks,         g.doraTicks,        g.doraTile,
                                 g.handNumber,     g.plateBlinkTicks,    g.winStreak,        g.yakumanLevel,
                                 g.yakumanModeOn,  g.yakumanGamesPlayed, g.reachCount,       g.noSelected,
                                 g.menuCursor,     g.menuPageOpen,       g.tripletCount,     g.honourTripletCount,
                                 g.dragonSetCount, g.dragonTripletFlags, g.straightRunFlags, g.tripletSymbol1,
                                 g.tripletSymbol2, g.tripletSymbol3};
  for (std::int16_t field : fields) EXPECT_EQ(field, 0);
}

TEST(StartUp, OnAScreenSmallerThanTheWindowKeepsItsCornerOnScreen) {
  FakePlatform platform;
  // Set before the form exists, so that the placement works with the small screen.
  platform.screen = {200, 100};
  Form1 game(platform);
  game.InitializeGame();
  // Centring alone would give (200 - 302) / 2 = -51 and (100 - 284) / 2 = -92. Both are raised to
  // 0, while the size stays as it is and runs off the right and lower edges.
  EXPECT_EQ(platform.windowPlace, (Rect{0, 0, 302, 284}));
}

}  // namespace
}  // namespace nagitama::testing
