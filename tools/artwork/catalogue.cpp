/*
 * Lists the game window's pictures as entries of name, size, ground and drawing callback; nothing
 * is painted while the list is built. all_pictures hands one vector through the add_ functions,
 * which append to it group by group. The callbacks run after those functions have returned, so
 * they hold copies of what they need, and the string views among them must point at text that
 * lives long enough, as the literals here do. Names double as file names, so no two entries may
 * share one.
 */
#include "catalogue.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "buttons.h"
#include "icon.h"
#include "lettering.h"
#include "pixel_font.h"
#include "table_pieces.h"
#include "tiles.h"
#include "titles.h"

namespace {
std::string indexed(std::string_view stem, int index) { return std::string(stem) + "_" + std::to_string(index); }

// Table places of the controls that show each felt picture, so the felt in
// its corners continues the window's background there.
constexpr int reel_x = 88, reel_y = 40;
constexpr int dora_x = 16, dora_y = 24;

// The returned function keeps only a view of the text, so pass a literal or something else that
// outlives the drawing.
Lettering pixel_lettering(PixelFont font, std::string_view text) {
  return [font, text](cairo_t* cr, double cx, double cy) {
    draw_pixel_text_centred(cr, {font, text}, cx, cy, colours::black);
  };
}

// Menu: the Japanese word above the key that does the same, both kept a
// row clear of the top's outline in the raised and the pressed look.
Lettering menu_lettering() {
  return [](cairo_t* cr, double cx, double cy) {
    // The word sits 2.5 above the given centre and the key 4.5 below it, so both move together
    // when the pressed look raises the centre.
    show_crisp_text(cr, {Typeface::Gothic, "メニュー", 9, 0.85}, cx, cy - 2.5, colours::black);
    draw_pixel_text_centred(cr, {PixelFont::Short, "M"}, cx, cy + 4.5, colours::black);
  };
}

// Quit: 終 needs about twelve rows to stay legible, which leaves no room
// for a second line below, so the key stands beside the word.
Lettering quit_lettering() {
  return [](cairo_t* cr, double cx, double cy) {
    show_crisp_text(cr, {Typeface::Gothic, "終了", 12}, cx - 4, cy - 1, colours::black);
    draw_pixel_text_centred(cr, {PixelFont::Tall, "X"}, cx + 13, cy - 1, colours::black);
  };
}

Lettering menu_item_lettering(std::string_view text) {
  return [text](cairo_t* cr, double cx, double cy) {
    show_crisp_text(cr, {Typeface::Gothic, text, 13}, cx, cy, colours::black);
  };
}

struct ButtonPictures {
  std::vector<Picture>& pictures;

  // The callback ignores the size it is given and draws from its copied shape. Capturing by value
  // matters, as these parameters are gone by the time it runs.
  void raised(std::string name, Ground ground, ButtonShape shape, ButtonPaint paint, Lettering lettering) {
    pictures.push_back({std::move(name), shape.width, shape.height, ground,
                        [=](cairo_t* cr, int, int) { draw_raised_button(cr, shape, paint, lettering); }});
  }

  // `extra_rows` of ground below: START's pressed look is taller than its others.
  void pressed(std::string name, Ground ground, ButtonShape shape, Colour face, Lettering lettering,
               int extra_rows = 0) {
    pictures.push_back({std::move(name), shape.width, shape.height + extra_rows, ground,
                        [=](cairo_t* cr, int, int) { draw_pressed_button(cr, shape, face, lettering); }});
  }
};

void add_window(std::vector<Picture>& pictures) {
  // The background is the bare felt.
  pictures.push_back({"Form1", 296, 258, on_felt(0, 0), [](cairo_t*, int, int) {}});
  pictures.push_back({"Form1_icon", 32, 32, on_black(), draw_window_icon});
}

void add_tiles(std::vector<Picture>& pictures) {
  // Each tile kind comes in three sizes: 43 by 58 for the reels, 35 by 47 for the dora place and a
  // small one on black. The larger two share draw_tile_face, which gets the size from its caller.
  // The callbacks copy tile, because the loop variable moves on before they run.
  for (int tile = 0; tile < tile_kinds; ++tile) {
    pictures.push_back({indexed("Image2", tile), 43, 58, on_felt(reel_x, reel_y),
                        [tile](cairo_t* cr, int w, int h) { draw_tile_face(cr, w, h, tile); }});
    pictures.push_back({indexed("Image22", tile), 35, 47, on_felt(dora_x, dora_y),
                        [tile](cairo_t* cr, int w, int h) { draw_tile_face(cr, w, h, tile); }});
    pictures.push_back({indexed("Image34", tile), small_tile_width, small_tile_height, on_black(),
                        [tile](cairo_t* cr, int, int) { draw_small_tile(cr, 0, tile); }});
  }
  // Index 14 must stay free: were tile_kinds above 14, the loop would also produce Image22_14 and
  // Image34_14.
  pictures.push_back({"Image3", 43, 58, on_felt(reel_x, reel_y), draw_edge_on_tile});
  pictures.push_back({"Image22_14", 35, 47, on_felt(dora_x, dora_y), draw_edge_on_tile});
  pictures.push_back({"Image34_14", small_tile_width, small_tile_height, on_black(),
                      [](cairo_t* cr, int, int) { draw_face_down_small_tile(cr); }});
}

void add_pun_hands(std::vector<Picture>& pictures) {
  constexpr int blank = white_dragon;
  // A row is one picture of three tiles. Its place in the table sets the number in Image39_0 to
  // Image39_4, so reordering rows renames pictures.
  constexpr std::array<std::array<int, 3>, 5> hands{
      {{0, 0, blank}, {0, 0, 8}, {6, 4, 2}, {blank, blank, 6}, {blank, blank, 8}}};
  for (int i = 0; i < static_cast<int>(hands.size()); ++i) {
    pictures.push_back({indexed("Image39", i), 49, 25, on_black(),
                        [tiles = hands[i]](cairo_t* cr, int, int) { draw_small_tile_row(cr, tiles); }});
  }
  pictures.push_back({"Image35", 49, 25, on_black(), [](cairo_t* cr, int, int) { draw_small_question_row(cr); }});
}

void add_wind_plates(std::vector<Picture>& pictures) {
  constexpr int round_x = 8, seat_x = 35, plate_y = 72;
  // The outer lambda captures by reference because it is used at once; the inner one copies, since
  // it outlives this function.
  auto plate = [&](std::string name, int x, std::string_view wind, Colour lettering, Colour ground) {
    pictures.push_back({std::move(name), 27, 13, on_felt(x, plate_y),
                        [=](cairo_t* cr, int w, int h) { draw_wind_plate(cr, w, h, wind, lettering, ground); }});
  };
  plate("Image28_0", round_x, "東場", colours::yellow, colours::blue);
  plate("Image28_1", round_x, "南場", colours::blue, colours::red);
  constexpr std::array<std::string_view, 4> seats{"東家", "南家", "西家", "北家"};
  // One pass fills both colour sets: seat i is yellow on blue at i and blue on red at i + 4, so 南家
  // becomes Image29_1 and Image29_5. The colours match those of the two round plates.
  for (int i = 0; i < 4; ++i) {
    plate(indexed("Image29", i), seat_x, seats[i], colours::yellow, colours::blue);
    plate(indexed("Image29", i + 4), seat_x, seats[i], colours::blue, colours::red);
  }
  pictures.push_back({"Image30", 27, 13, on_felt(seat_x, plate_y),
                      [](cairo_t* cr, int w, int h) { draw_blank_plate(cr, w, h, colours::blue); }});
  pictures.push_back({"Image31", 27, 13, on_felt(seat_x, plate_y),
                      [](cairo_t* cr, int w, int h) { draw_blank_plate(cr, w, h, colours::red); }});
}

// The looks of one button share its shape, ground and lettering, so that swapping pictures leaves
// the felt around it unchanged. Pressed looks take just the paint's face colour, because the rim
// is hidden then. The numbering differs from button to button, so no single index pattern fits
// them all.
void add_buttons(std::vector<Picture>& pictures) {
  ButtonPictures buttons{pictures};
  using namespace button_paints;

  const ButtonShape stop = round_button(25, 22);
  const Ground stop_ground = on_felt(96, 104);
  const Lettering stop_letters = pixel_lettering(PixelFont::Short, "STOP");
  buttons.raised("Image4", stop_ground, stop, grey, stop_letters);
  buttons.raised("Image7", stop_ground, stop, lit, stop_letters);
  buttons.pressed("Image43", stop_ground, stop, lit.face, stop_letters);

  const ButtonShape start = round_button(39, 21);
  const Ground start_ground = on_felt(138, 132);
  const Lettering start_letters = pixel_lettering(PixelFont::Tall, "START");
  buttons.raised("Image9", start_ground, start, grey, start_letters);
  buttons.raised("Image10", start_ground, start, lit, start_letters);
  buttons.pressed("Image42", start_ground, start, lit.face, start_letters, 3);

  const ButtonShape chance = round_button(43, 21);
  const Ground chance_ground = on_felt(240, 72);
  const Lettering chance_letters = pixel_lettering(PixelFont::Tall, "Chance!");
  buttons.raised("Image18_0", chance_ground, chance, lit, chance_letters);
  buttons.raised("Image18_1", chance_ground, chance, grey, chance_letters);
  buttons.pressed("Image44", chance_ground, chance, lit.face, chance_letters);

  const ButtonShape ok = round_button(25, 22);
  const Lettering ok_letters = pixel_lettering(PixelFont::Tall, "O K");
  buttons.raised("Image45", on_black(), ok, lit, ok_letters);
  buttons.pressed("Image46", on_black(), ok, lit.face, ok_letters);
  buttons.raised("Image47", on_black(), ok, grey, ok_letters);

  const ButtonShape yes_no = round_button(39, 20);
  const Lettering yes = pixel_lettering(PixelFont::Tall, "YES");
  const Lettering no = pixel_lettering(PixelFont::Tall, "NO");
  // YES has 0, 1 and 4, NO has 2, 3 and 5: the lit and grey pairs come first and the two pressed
  // looks last.
  buttons.raised("Image26_0", on_black(), yes_no, lit, yes);
  buttons.raised("Image26_1", on_black(), yes_no, grey, yes);
  buttons.raised("Image26_2", on_black(), yes_no, lit, no);
  buttons.raised("Image26_3", on_black(), yes_no, grey, no);
  buttons.pressed("Image26_4", on_black(), yes_no, lit.face, yes);
  buttons.pressed("Image26_5", on_black(), yes_no, lit.face, no);

  const ButtonShape menu_quit = round_button(45, 26);
  const Ground menu_ground = on_felt(16, 192);
  const Ground quit_ground = on_felt(16, 224);
  const Lettering menu = menu_lettering();
  const Lettering quit = quit_lettering();
  buttons.raised("Image48_0", menu_ground, menu_quit, lit_green, menu);
  buttons.raised("Image48_1", menu_ground, menu_quit, grey, menu);
  buttons.pressed("Image48_2", menu_ground, menu_quit, lit_green.face, menu);
  // Quit follows Menu's order of lit, grey, pressed from 3 on, which puts its pressed look at 5.
  buttons.raised("Image48_3", quit_ground, menu_quit, lit_green, quit);
  buttons.pressed("Image48_5", quit_ground, menu_quit, lit_green.face, quit);

  const ButtonShape item = menu_bar(140, 21);
  constexpr std::array<std::string_view, 5> items{"ハイスコア", "役満記録", "語呂役", "役満チャンス",
                                                  "メニューを閉じる"};
  // Three numbers per item, in the order highlighted, grey, pressed: item 4 takes 12, 13 and 14.
  // The page titles go on from Image54_15, so a sixth item would clash with them.
  for (int k = 0; k < static_cast<int>(items.size()); ++k) {
    const Lettering lettering = menu_item_lettering(items[k]);
    buttons.raised(indexed("Image54", 3 * k), on_black(), item, highlighted, lettering);
    buttons.raised(indexed("Image54", 3 * k + 1), on_black(), item, grey, lettering);
    buttons.pressed(indexed("Image54", 3 * k + 2), on_black(), item, highlighted.face, lettering);
  }
}

void add_table_pieces(std::vector<Picture>& pictures) {
  constexpr int coin_y = 208;
  constexpr std::array<std::pair<std::string_view, std::string_view>, 4> coins{
      {{"Image14", "All"}, {"Image11", "100"}, {"Image12", "10"}, {"Image13", "1"}}};
  // Coins stand 32 apart, at x = 104, 136, 168 and 200; the order in the array decides which patch
  // of felt each one gets.
  for (int i = 0; i < static_cast<int>(coins.size()); ++i) {
    const std::string_view name = coins[i].first;
    const std::string_view value = coins[i].second;
    pictures.push_back({std::string(name), 20, 20, on_felt(104 + 32 * i, coin_y),
                        [value](cairo_t* cr, int w, int h) { draw_coin(cr, w, h, value); }});
  }
  // Row 228 is the first one below the coins, 208 + 20.
  pictures.push_back({"Image17", 20, 20, on_felt(202, 228), draw_coin_pointer});
  pictures.push_back({"Image15_0", 52, 21, on_felt(120, 186), draw_bet_caption});
  pictures.push_back({"Image15_1", 70, 7, on_felt(104, 168), draw_total_caption});
  pictures.push_back({"Image15_2", 20, 10, on_felt(23, 11), draw_dora_caption});
  pictures.push_back({"Image27", 48, 6, on_felt(8, 88), draw_riichi_stick});
}

void add_pages_and_title(std::vector<Picture>& pictures) {
  // draw can be anything callable with (cr, width, height, text). It is copied into the callback
  // along with the text, so one helper serves the different title styles.
  auto lettering = [&](std::string name, int w, int h, auto draw, std::string_view text) {
    pictures.push_back({std::move(name), w, h, on_black(),
                        [=](cairo_t* cr, int width, int height) { draw(cr, width, height, text); }});
  };
  lettering("Image54_15", 138, 24, draw_edged_title, "役満記録");
  lettering("Image54_16", 173, 32, draw_edged_title, "ハイスコア");
  lettering("Image54_17", 176, 38, draw_spaced_title, "語呂役");
  lettering("Image54_18", 168, 37, draw_reflected_title, "役満チャンス！");

  // The title sequence slides 0 to 2 into place together, then shows 3 and, a step later, 4.
  lettering("Image55_0", 43, 58, draw_title_tile, "凪");
  lettering("Image55_1", 43, 54, draw_title_tile, "玉");
  lettering("Image55_2", 43, 58, draw_title_tile, "雀");
  lettering("Image55_3", 26, 26, draw_white_title, "２");
  lettering("Image55_4", 227, 34, draw_brush_title, "麻雀スロット");
}
}  // namespace

std::vector<Picture> all_pictures() {
  std::vector<Picture> pictures;
  add_window(pictures);
  add_tiles(pictures);
  add_pun_hands(pictures);
  add_wind_plates(pictures);
  add_buttons(pictures);
  add_table_pieces(pictures);
  add_pages_and_title(pictures);
  return pictures;
}
