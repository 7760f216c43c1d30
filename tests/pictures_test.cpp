/*
 * Checks the form's pictures from two sides. The first test compares the pictures that are copied
 * into controls at run time with the size of those controls. The second compares the whole list of
 * pictures with the bitmaps in the assets folder, in both directions, and ReadBitmapHeader gives
 * it each bitmap's size and depth. Both take the pictures from a Form1 built on a fake platform.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "app/Form1.h"
#include "tests/support/FakePlatform.h"

namespace nagitama::testing {
namespace {

// Every store's picture must fit the controls it is copied into; the sizes
// here are those of the controls, not of the pictures.
TEST(Pictures, EveryStoreFitsTheControlsItIsCopiedInto) {
  FakePlatform platform;
  Form1 g(platform);
  // Each row holds stores and the size they must all have. For a control array a row names just
  // some indices, such as 0 and 13 of Image2, so a new store of another size needs its own entry.
  const struct {
    std::vector<const Image*> stores;
    Size control;
  } copies[] = {
      {{&g.Image2(0), &g.Image2(13), &g.Image3}, {43, 58}},         // reel windows
      {{&g.Image22(0), &g.Image22(13), &g.Image22(14)}, {35, 47}},  // dora window
      {{&g.Image34(0), &g.Image34(13), &g.Image34(14)}, {17, 25}},  // board slots
      {{&g.Image39(0), &g.Image39(4)}, {49, 25}},                   // pun-hand slots
      {{&g.Image28(0), &g.Image28(1), &g.Image29(0), &g.Image29(7), &g.Image30, &g.Image31}, {27, 13}},  // plates
      {{&g.Image7, &g.Image43}, {25, 22}},                                                               // STOP buttons
      {{&g.Image9, &g.Image10}, {39, 21}},                                                               // START
      {{&g.Image18(0), &g.Image18(1), &g.Image44}, {43, 21}},                                            // Chance!
      {{&g.Image45, &g.Image46, &g.Image47}, {25, 22}},                                                  // the five OKs
      {{&g.Image26(0), &g.Image26(5)}, {39, 20}},                                                        // YES and NO
      {{&g.Image48(0), &g.Image48(2), &g.Image48(3), &g.Image48(5)}, {45, 26}},  // Menu and Quit
      {{&g.Image54(0), &g.Image54(7), &g.Image54(14)}, {140, 21}},               // menu items
  };
  for (const auto& copy : copies) {
    // An expectation with the store's name goes on after a failure, so one run lists all the
    // stores that do not fit.
    for (const Image* store : copy.stores) EXPECT_EQ(store->Extent(), copy.control) << store->name;
  }
  // START's pressed look alone is taller, so START covers three more pixels below.
  EXPECT_EQ(g.Image42.Extent(), (Size{39, 24}));
}

struct Bitmap {
  std::int32_t width = 0, height = 0;
  std::uint16_t bitsPerPixel = 0;
};

// Reads the 14 bytes of the file header and the first 16 of the header after it, 30 in all, which
// is just enough for the depth in bytes 28 and 29. A file that is absent, shorter than that or
// without the "BM" mark gives nullopt.
std::optional<Bitmap> ReadBitmapHeader(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  char header[30];
  if (!in.read(header, sizeof header) || header[0] != 'B' || header[1] != 'M') return std::nullopt;
  Bitmap b;
  // Copied bytewise, since an offset in a char array need not be aligned for a 32-bit read. The
  // file's numbers are little-endian and are taken over as they stand.
  std::memcpy(&b.width, header + 18, 4);
  std::memcpy(&b.height, header + 22, 4);
  std::memcpy(&b.bitsPerPixel, header + 28, 2);
  return b;
}

TEST(Pictures, EveryPictureHasItsBitmapOfExactlyItsSize) {
  FakePlatform platform;
  Form1 game(platform);
  const std::filesystem::path assets = NAGITAMA_ASSETS_DIR;
  // The icon is put in by hand, apart from the list that Pictures() gives; without it the icon's
  // file could count as one too many.
  std::set<std::string> expected = {"Form1_icon.bmp"};
  for (const Picture& picture : game.Pictures()) {
    SCOPED_TRACE(picture.name);
    expected.insert(picture.name + ".bmp");
    const auto bitmap = ReadBitmapHeader(assets / (picture.name + ".bmp"));
    ASSERT_TRUE(bitmap) << "no bitmap";
    EXPECT_EQ(bitmap->width, picture.width);
    // A bitmap whose rows run from the top down has a negative height, so the magnitude is
    // compared: -58 is as good as 58.
    EXPECT_EQ(std::abs(bitmap->height), picture.height);
    EXPECT_EQ(bitmap->bitsPerPixel, 24);
  }
  std::set<std::string> present;
  // Takes in whatever lies directly in the folder, so a stray file of another kind or a subfolder
  // fails the comparison too.
  for (const auto& entry : std::filesystem::directory_iterator(assets)) present.insert(entry.path().filename());
  EXPECT_EQ(present, expected) << "a bitmap that no picture uses, or a missing one";
  const auto icon = ReadBitmapHeader(assets / "Form1_icon.bmp");
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->width, 32);
  // No magnitude is taken here, so the icon's rows must be stored from the bottom up.
  EXPECT_EQ(icon->height, 32);
}

}  // namespace
}  // namespace nagitama::testing
