// What the drawn pictures show, read back from their pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "buttons.h"
#include "catalogue.h"
#include "picture.h"

namespace {
const Picture& picture_named(const std::string& name) {
  static const std::vector<Picture> pictures = all_pictures();
  const auto it = std::find_if(pictures.begin(), pictures.end(), [&](const Picture& p) { return p.name == name; });
  if (it == pictures.end()) {
    throw std::logic_error("no picture " + name);
  }
  return *it;
}

const RgbImage& drawn(const std::string& name) {
  static std::map<std::string, RgbImage> cache;
  if (const auto it = cache.find(name); it != cache.end()) {
    return it->second;
  }
  return cache.emplace(name, render(picture_named(name))).first->second;
}

struct Point {
  int x, y;
};

// --- Button lettering -------------------------------------------------------

struct ButtonLook {
  std::string name;
  ButtonShape shape;
  ButtonPaint paint;
  bool pressed = false;
};

// The look drawn on the same ground without lettering.
RgbImage unlettered(const ButtonLook& look) {
  const Picture& lettered = picture_named(look.name);
  return render({look.name, lettered.width, lettered.height, lettered.ground, [&](cairo_t* cr, int, int) {
                   const Lettering none = [](cairo_t*, double, double) {};
                   if (look.pressed) {
                     draw_pressed_button(cr, look.shape, look.paint.face, none);
                   } else {
                     draw_raised_button(cr, look.shape, look.paint, none);
                   }
                 }});
}

// Where the lettering lies: the pixels in which the look differs from the
// same look without it.
std::vector<Point> lettering_of(const ButtonLook& look) {
  const RgbImage& lettered = drawn(look.name);
  const RgbImage bare = unlettered(look);
  std::vector<Point> points;
  for (int y = 0; y < lettered.height; ++y) {
    for (int x = 0; x < lettered.width; ++x) {
      if (!(lettered.at(x, y) == bare.at(x, y))) {
        points.push_back({x, y});
      }
    }
  }
  return points;
}

struct Rows {
  int top, bottom;
};

Rows rows_of(const std::vector<Point>& points) {
  const auto [low, high] =
      std::minmax_element(points.begin(), points.end(), [](Point a, Point b) { return a.y < b.y; });
  return {low->y, high->y};
}

ButtonLook raised(std::string name, ButtonShape shape, ButtonPaint paint) { return {std::move(name), shape, paint}; }
ButtonLook pressed(std::string name, ButtonShape shape, ButtonPaint paint) {
  return {std::move(name), shape, paint, true};
}

TEST(ButtonLooks, PressedLetteringSitsHigherThanOnTheLitLook) {
  using namespace button_paints;
  const ButtonShape stop_or_ok = round_button(25, 22), start = round_button(39, 21), chance = round_button(43, 21),
                    yes_no = round_button(39, 20), menu_quit = round_button(45, 26), item = menu_bar(140, 21);
  std::vector<std::pair<ButtonLook, ButtonLook>> pairs{
      {raised("Image7", stop_or_ok, lit), pressed("Image43", stop_or_ok, lit)},
      {raised("Image10", start, lit), pressed("Image42", start, lit)},
      {raised("Image18_0", chance, lit), pressed("Image44", chance, lit)},
      {raised("Image45", stop_or_ok, lit), pressed("Image46", stop_or_ok, lit)},
      {raised("Image26_0", yes_no, lit), pressed("Image26_4", yes_no, lit)},
      {raised("Image26_2", yes_no, lit), pressed("Image26_5", yes_no, lit)},
      {raised("Image48_0", menu_quit, lit_green), pressed("Image48_2", menu_quit, lit_green)},
      {raised("Image48_3", menu_quit, lit_green), pressed("Image48_5", menu_quit, lit_green)},
  };
  for (int k = 0; k < 5; ++k) {  // the menu items, highlighted and pressed
    pairs.push_back({raised("Image54_" + std::to_string(3 * k), item, highlighted),
                     pressed("Image54_" + std::to_string(3 * k + 2), item, highlighted)});
  }
  for (const auto& [normal, pushed] : pairs) {
    SCOPED_TRACE(pushed.name);
    const Rows normal_rows = rows_of(lettering_of(normal));
    const Rows pushed_rows = rows_of(lettering_of(pushed));
    EXPECT_LT(pushed_rows.top, normal_rows.top);
    EXPECT_LT(pushed_rows.bottom, normal_rows.bottom);
  }
}

// Menu's and Quit's two parts of lettering fill most of their tops: every
// pixel around them must still be the top, not its outline.
TEST(ButtonLooks, MenuAndQuitLetteringStaysInsideTheTop) {
  using namespace button_paints;
  const ButtonShape shape = round_button(45, 26);
  for (const ButtonLook& look :
       {raised("Image48_0", shape, lit_green), raised("Image48_1", shape, grey), pressed("Image48_2", shape, lit_green),
        raised("Image48_3", shape, lit_green), pressed("Image48_5", shape, lit_green)}) {
    SCOPED_TRACE(look.name);
    const RgbImage bare = unlettered(look);
    const std::vector<Point> lettering = lettering_of(look);
    ASSERT_FALSE(lettering.empty());
    for (const Point p : lettering) {
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const Colour around = bare.at(p.x + dx, p.y + dy);
          // Half-way to black or darker: the outline or the inner half of its anti-aliased edge.
          EXPECT_GE(std::max({around.r, around.g, around.b}), 128) << "at " << p.x + dx << "," << p.y + dy;
        }
      }
    }
  }
}

// --- Tiles ------------------------------------------------------------------

// The white dragon bears no mark: every pixel of it that is not white is the
// tile's body, the same in every other face of its size.
TEST(TileFaces, WhiteDragonIsABlankWhiteFaceOnEverySize) {
  for (const char* size : {"Image2_", "Image22_", "Image34_"}) {
    SCOPED_TRACE(size);
    const RgbImage& blank = drawn(std::string(size) + "9");
    int marked = 0;  // pixels that are neither white nor the body
    for (int tile = 0; tile < 14; ++tile) {
      const RgbImage& other = drawn(std::string(size) + std::to_string(tile));
      for (int y = 0; y < blank.height; ++y) {
        for (int x = 0; x < blank.width; ++x) {
          marked += !(blank.at(x, y) == colours::white) && !(blank.at(x, y) == other.at(x, y));
        }
      }
    }
    EXPECT_EQ(marked, 0);
  }
}

// --- The window's icon ------------------------------------------------------

TEST(WindowIcon, KeepsToTheSixteenColourPalette) {
  const std::set<std::tuple<int, int, int>> palette{{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                                    {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                                    {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                                    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
  const RgbImage& icon = drawn("Form1_icon");
  ASSERT_EQ(icon.width, 32);
  ASSERT_EQ(icon.height, 32);
  for (const Colour c : icon.pixels) {
    ASSERT_TRUE(palette.contains({c.r, c.g, c.b})) << int(c.r) << "," << int(c.g) << "," << int(c.b);
  }
}

// Seen from above at a slant, the tile's face is foreshortened to wider than
// tall, and its thickness shows below the face, not beside it.
TEST(WindowIcon, ShowsTheTileAtASlant) {
  const RgbImage& icon = drawn("Form1_icon");
  int left = icon.width, right = -1, top = icon.height, bottom = -1;
  for (int y = 0; y < icon.height; ++y) {
    for (int x = 0; x < icon.width; ++x) {
      if (icon.at(x, y) == colours::white) {
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
    }
  }
  ASSERT_GE(right, 0) << "no white face";
  EXPECT_GT(right - left, bottom - top);

  // The side is shaded in greys; the face's outline is black.
  auto is_side = [](Colour c) { return c.r == c.g && c.g == c.b && c.r > 0 && c.r < 255; };
  int side_below = 0;
  for (int x = left; x <= right; ++x) {
    side_below += is_side(icon.at(x, bottom + 2));
  }
  EXPECT_GT(side_below, (right - left) / 2);
  int side_beside = 0;
  for (int y = top; y <= bottom; ++y) {
    for (int x = right + 1; x < icon.width; ++x) {
      side_beside += is_side(icon.at(x, y));
    }
  }
  EXPECT_EQ(side_beside, 0);
}
}  // namespace
