/*
 * Checks the BMP encoder's output for a tiny image and the felt colour over a whole window's area.
 * The first test reads header fields back with u32_at and compares the pixel rows literally; the
 * second visits each pixel once and gathers the range of greens as it goes. Neither touches the
 * disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "bmp_writer.h"
#include "felt.h"

namespace {
// Reads little-endian. The top byte is widened to unsigned before its shift, as a value of 128 or
// more would otherwise reach int's sign bit.
std::uint32_t u32_at(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}
}  // namespace

TEST(BmpWriter, WritesBottomUpBgrRowsPaddedToFourBytes) {
  // 3 pixels a row: 9 bytes of colour and 3 of padding.
  const RgbImage image{3, 2, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}, {13, 14, 15}, {16, 17, 18}}};
  const std::vector<std::uint8_t> bytes = encode_bmp(image);

  ASSERT_EQ(bytes.size(), 54u + 2 * 12);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  EXPECT_EQ(u32_at(bytes, 2), bytes.size());
  EXPECT_EQ(u32_at(bytes, 10), 54u);  // pixel data offset
  EXPECT_EQ(u32_at(bytes, 14), 40u);  // info header size
  EXPECT_EQ(u32_at(bytes, 18), 3u);
  EXPECT_EQ(u32_at(bytes, 22), 2u);  // positive height: bottom-up
  EXPECT_EQ(bytes[28], 24);          // bits per pixel
  EXPECT_EQ(u32_at(bytes, 30), 0u);  // uncompressed
  EXPECT_EQ(u32_at(bytes, 34), 24u);

  // The image's second row comes first, and {10, 11, 12} turns into 12, 11, 10.
  const std::vector<std::uint8_t> rows(bytes.begin() + 54, bytes.end());
  const std::vector<std::uint8_t> expected{12, 11, 10, 15, 14, 13, 18, 17, 16, 0, 0, 0,
                                           3,  2,  1,  6,  5,  4,  9,  8,  7,  0, 0, 0};
  EXPECT_EQ(rows, expected);
}

TEST(Felt, StaysInItsGreensAndIsMottled) {
  int least_green = 255;
  int most_green = 0;
  for (int y = 0; y < 258; ++y) {
    for (int x = 0; x < 296; ++x) {
      const Colour c = felt_colour(x, y);
      ASSERT_EQ(c.r, 0) << x << "," << y;
      ASSERT_GE(c.g, 140) << x << "," << y;
      ASSERT_LE(c.g, 162) << x << "," << y;
      ASSERT_GE(c.b, 8) << x << "," << y;
      ASSERT_LE(c.b, 57) << x << "," << y;
      least_green = std::min<int>(least_green, c.g);
      most_green = std::max<int>(most_green, c.g);
    }
  }
  // Without a least spread, one flat green would pass the bounds above.
  EXPECT_GE(most_green - least_green, 15);
}
