// The window's controls as they are when the window is created, before
// start-up runs: places, sizes, captions, colours, pictures and visibility.
#include <string>

#include "app/Form1.h"

namespace nagitama {
namespace {

constexpr Font kWindowFont{9.75};
constexpr Font k12pt{12};
constexpr Font k12ptBold{12, true};
constexpr Font k14pt{14.25};
constexpr Font k14ptBold{14.25, true};
constexpr Font k14ptBoldItalic{14.25, true, true};
constexpr Font k18ptBold{18, true};
constexpr Font k18ptBoldItalic{18, true, true};

// The calls below fill this with designated initialisers, which C++ accepts only in declaration
// order, so a field moved here breaks calls that name it. A call lists just what differs from
// white, left-aligned, visible text in the window's font.
struct LabelLook {
  Color color = Colors::White;
  Font font = kWindowFont;
  Alignment alignment = Alignment::Left;
  bool visible = true;
  bool autoSize = false;
  bool transparent = false;
};

// Gives the new element to the array as a unique_ptr and returns the reference that Add hands
// back, so the caller can place it at once. The index goes into the control's name too: index 2 of
// "Image1" becomes "Image1(2)".
template <class T>
T& NewElement(ControlArray<T>& array, const std::string& name, int index) {
  return array.Add(index, std::make_unique<T>(name + "(" + std::to_string(index) + ")"));
}

// Keeps only a pointer to the picture, so the picture must outlive the control, and several
// controls may share one. The order of calls is the stacking order: a control added later to the
// same parent lies above the earlier ones.
Image& Put(PictureBox& parent, Image& image, int left, int top, const Picture& picture, bool visible = true) {
  image.left = left;
  image.top = top;
  image.picture = &picture;
  image.visible = visible;
  parent.Add(image);
  return image;
}

// Sets the label's place and look but adds it to no parent. PutLabel does both;
// CreateStorageLabels calls this alone.
Label& Style(Label& label, Rect box, std::string caption, const LabelLook& look) {
  label.left = box.left;
  label.top = box.top;
  label.width = box.width;
  label.height = box.height;
  label.caption = std::move(caption);
  label.foreColor = look.color;
  label.font = look.font;
  label.alignment = look.alignment;
  label.visible = look.visible;
  label.autoSize = look.autoSize;
  label.transparent = look.transparent;
  return label;
}

// The label joins its parent here, so it lies above whatever that parent was given before.
Label& PutLabel(PictureBox& parent, Label& label, Rect box, std::string caption, const LabelLook& look = {}) {
  parent.Add(Style(label, box, std::move(caption), look));
  return label;
}

// Adds the panel to the window while it is still empty. Its place among the other panels is fixed
// by this call, whatever is put into it later.
void PutPanel(PictureBox& window, PictureBox& panel, Rect box, bool border, bool visible = true) {
  panel.left = box.left;
  panel.top = box.top;
  panel.width = box.width;
  panel.height = box.height;
  panel.border = border;
  panel.visible = visible;
  window.Add(panel);
}

// Both entry boxes start hidden and share one size. The width of 81 is also that of the name
// labels in the two lists they belong to.
void PutTextBox(PictureBox& parent, TextBox& box, int left, int top) {
  box.left = left;
  box.top = top;
  box.width = 81;
  box.height = 19;
  box.visible = false;
  parent.Add(box);
}

}  // namespace

// The order matters. The stores come first because the other steps read their picture pointers.
// The table comes before the panels so that the panels lie above it. Events come last because
// ConnectEvents walks the indexes of Image55 and Label3, which must already hold their elements.
Form1::Form1(Platform& platform) : platform(platform) {
  CreatePictureStores();
  CreateTableControls();
  CreateStorageLabels();
  CreatePanels();
  ConnectEvents();
}

void Form1::CreateTableControls() {
  window.width = kClientArea.width;
  window.height = kClientArea.height;
  window.backColor = Colors::DarkGreen;
  window.picture = &NewPicture("Form1", kClientArea.width, kClientArea.height);

  // The reels stand 48 apart and their pictures are 43 wide, which leaves a gap of 5. They start
  // with the first tile picture of the Image2 store.
  const int reelLefts[] = {88, 136, 184};
  for (int i = 0; i < 3; ++i) Put(window, NewElement(Image1, "Image1", i), reelLefts[i], 40, *Image2(0).picture);
  Put(window, Image19, 16, 24, *Image22(0).picture);
  Put(window, NewElement(Image15, "Image15", 2), 23, 11, NewPicture("Image15_2", 20, 10));
  Put(window, Image20, 8, 72, *Image28(0).picture);
  Put(window, Image21, 35, 72, *Image29(1).picture);
  // The eight sticks share one picture, 6 high and set every 8 pixels, so they run from top 88 to
  // top 144 with 2 pixels between them. All start hidden.
  const Picture& stick = NewPicture("Image27", 48, 6);
  for (int k = 0; k < 8; ++k) Put(window, NewElement(Image27, "Image27", k), 8, 88 + 8 * k, stick, false);
  // No store holds the grey STOP look: the three buttons share their design picture.
  const Picture& stopGrey = NewPicture("Image4", 25, 22);
  Put(window, Image4, 96, 104, stopGrey);
  Put(window, Image5, 144, 104, stopGrey);
  Put(window, Image6, 192, 104, stopGrey);
  Put(window, Image8, 138, 132, *Image10.picture);
  Put(window, Image16, 240, 72, *Image18(1).picture);
  Put(window, NewElement(Image15, "Image15", 1), 104, 168, NewPicture("Image15_1", 70, 7));
  Put(window, NewElement(Image15, "Image15", 0), 120, 186, NewPicture("Image15_0", 52, 21));
  Put(window, Image14, 104, 208, NewPicture("Image14", 20, 20));
  Put(window, Image11, 136, 208, NewPicture("Image11", 20, 20));
  Put(window, Image12, 168, 208, NewPicture("Image12", 20, 20));
  Put(window, Image13, 200, 208, NewPicture("Image13", 20, 20));
  Put(window, Image17, 202, 228, NewPicture("Image17", 20, 20));
  Put(window, Image40, 16, 192, *Image48(0).picture);
  Put(window, Image41, 16, 224, *Image48(3).picture);

  // The labels on the table are transparent and lie above its images.
  PutLabel(window, NewElement(Label3, "Label3", 1), {184, 160, 0, 0}, "8",
           {.font = k14ptBold, .autoSize = true, .transparent = true});
  // An auto-sized label gets only its corner here, its box being 0 by 0. Elements 0 and 1 of
  // Label3 belong to the table, while 2 and 3 belong to the title screen.
  PutLabel(window, NewElement(Label3, "Label3", 0), {176, 186, 0, 0}, "1",
           {.color = Colors::Cyan, .font = k12ptBold, .autoSize = true, .transparent = true});
  PutLabel(window, Label2, {320, 8, 217, 25}, "役満チャンスリ～チ！",
           {.color = Colors::Yellow, .font = k14ptBoldItalic, .transparent = true});
  PutLabel(window, Label12, {320, 56, 177, 24}, "役満モード突入",
           {.color = Colors::Green, .font = k18ptBoldItalic, .autoSize = true, .transparent = true});
}

// These labels go through Style alone and so join no parent: they hold text, not a place on the
// window. Label1(0) keeps the start stamp and Label1(1) the current time for TimedWaitIsOver.
// Their first captions are no times, so StampStartTime has to run before a wait is tested.
void Form1::CreateStorageLabels() {
  Style(NewElement(Label1, "Label1", 0), {440, 392, 49, 17}, "Label1", {});
  Style(NewElement(Label1, "Label1", 1), {440, 416, 49, 17}, "Label1", {});
  Style(Label10, {704, 296, 57, 17}, "0", {});
  Style(Label11, {704, 320, 57, 17}, "0", {});
}

void Form1::CreatePanels() {
  // Every panel lies above the table, a page opened from the menu above the
  // menu panel, and the title screen above everything.
  PutPanel(window, Picture1, {296, 104, 265, 145}, false);
  // With a height of 153 and a top of -153, the panel ends exactly at the window's upper edge, out
  // of sight although it is marked visible.
  PutPanel(window, Picture2, {8, -153, 281, 153}, true);
  // Created hidden and only 9 high, although its last menu item starts at top 136.
  PutPanel(window, Picture7, {8, 8, 282, 9}, true, false);
  PutPanel(window, Picture3, {560, 192, 297, 257}, true);
  PutPanel(window, Picture4, {560, 264, 297, 257}, true);
  PutPanel(window, Picture5, {696, 280, 297, 257}, true);
  PutPanel(window, Picture6, {168, 328, 297, 257}, true);
  // Added last, so it lies above the other panels. InitializeGame moves it to 0, 0 to cover the
  // window, and ParkTitleScreen puts it aside at left 600.
  PutPanel(window, Picture8, {384, 208, 297, 257}, false);
  CreateResultAndGameOverPanels();
  CreateBoardAndPunList();
  CreateHalls();
  CreateMenuAndTitle();
}

// Label6 holds the whole result: names in 0 to 3, their amounts in 4 to 7, and single captions in
// 8 and 9. Name k and amount 4 + k share a row, so Label6(2) and Label6(6) both stand at top 64.
void Form1::CreateResultAndGameOverPanels() {
  const int nameTops[] = {16, 40, 64, 88};
  const int nameWidths[] = {81, 105, 57, 49};
  // Left plus width is 161 in each row (128 + 33 or 136 + 25), so the right-aligned amounts end on
  // one line.
  const int amountLefts[] = {128, 136, 128, 128};
  const int amountWidths[] = {33, 25, 33, 33};
  for (int k = 0; k < 4; ++k) {
    PutLabel(Picture1, NewElement(Label6, "Label6", k), {32, nameTops[k], nameWidths[k], 17}, "Label6",
             {.font = k12pt, .visible = false});
  }
  for (int k = 0; k < 4; ++k) {
    PutLabel(Picture1, NewElement(Label6, "Label6", 4 + k), {amountLefts[k], nameTops[k], amountWidths[k], 17}, "0",
             {.font = k12pt, .alignment = Alignment::Right, .visible = false});
  }
  PutLabel(Picture1, NewElement(Label6, "Label6", 8), {32, 120, 121, 17}, "Label6",
           {.color = Colors::Yellow, .font = k12pt, .visible = false});
  PutLabel(Picture1, NewElement(Label6, "Label6", 9), {224, 8, 33, 17}, "1",
           {.alignment = Alignment::Right, .visible = false});
  Put(Picture1, Image23, 208, 104, *Image45.picture);

  PutLabel(Picture2, Label4, {32, 16, 225, 33}, "ＧＡＭＥ ＯＶＥＲ",
           {.font = k18ptBold, .alignment = Alignment::Centre});
  PutLabel(Picture2, Label5, {72, 56, 153, 17}, "Continue?", {.font = k14pt, .alignment = Alignment::Centre});
  Put(Picture2, Image24, 88, 88, *Image26(0).picture);
  Put(Picture2, Image25, 168, 88, *Image26(3).picture);
}

void Form1::CreateBoardAndPunList() {
  Put(Picture3, NewElement(Image54, "Image54", 18), 72, 0, NewPicture("Image54_18", 168, 37));
  const char* boardRows[] = {"大三元", "一気通貫", "字一色", "大三色", "三刻子"};
  // Label7 is shared with the record list in CreateHalls. Indexes 1 to 5 are taken here and 8 to
  // 12 and 14 to 16 there, so a new row in either needs a free index.
  for (int k = 1; k <= 5; ++k) {
    PutLabel(Picture3, NewElement(Label7, "Label7", k), {16, 40 + 40 * (k - 1), k == 1 ? 49 : 57, 17},
             boardRows[k - 1]);
  }
  for (int r = 0; r < 5; ++r) {
    for (int g = 0; g < 3; ++g) {
      // The index packs row, group and tile: row 2, group 1, tile 2 is 18 + 3 + 2 = 23, at left 80
      // + 56 + 32 = 168 and top 120. Image34(14) lies past the tile indexes 0 to 13, so no place
      // shows a tile yet.
      for (int i = 0; i < 3; ++i) {
        Put(Picture3, NewElement(Image32, "Image32", 9 * r + 3 * g + i), 80 + 56 * g + 16 * i, 40 + 40 * r,
            *Image34(14).picture);
      }
    }
  }
  Put(Picture3, Image33, 144, 232, *Image45.picture);

  Put(Picture4, NewElement(Image54, "Image54", 17), 56, 8, NewPicture("Image54_17", 176, 38));
  const Picture& notFound = NewPicture("Image35", 49, 25);
  // Label8(k) and Image35(k) form one row. The picture starts 8 pixels higher than the text, and
  // all rows share one picture object.
  for (int k = 0; k < 5; ++k) {
    PutLabel(Picture4, NewElement(Label8, "Label8", k), {24, 72 + 32 * k, 153, 17}, "？？？？？？？？？？",
             {.font = k12pt});
    Put(Picture4, NewElement(Image35, "Image35", k), 200, 64 + 32 * k, notFound);
  }
  Put(Picture4, Image36, 144, 224, *Image45.picture);
}

// Two lists share Label9. The score list takes 0 to 4 for names, 5 to 9 for scores and 10 to 14
// for dates; the record list takes 18 to 25 for names and 26 to 33 for dates.
void Form1::CreateHalls() {
  Put(Picture5, NewElement(Image54, "Image54", 16), 64, 8, NewPicture("Image54_16", 173, 32));
  const char* names[] = {"zelko", "pumitoru", "yuvi", "sorbek", "gippero"};
  const char* scores[] = {"300", "200", "150", "100", "50"};
  for (int k = 0; k < 5; ++k) {
    const int top = 64 + 32 * k;
    PutLabel(Picture5, NewElement(Label9, "Label9", k), {24, top, 81, 17}, names[k]);
    PutLabel(Picture5, NewElement(Label9, "Label9", 5 + k), {104, top, 65, 17}, scores[k],
             {.alignment = Alignment::Right});
    PutLabel(Picture5, NewElement(Label9, "Label9", 10 + k), {208, top, 65, 17}, "99/01/01",
             {.alignment = Alignment::Right});
  }
  PutTextBox(Picture5, Text1, 24, 216);
  Put(Picture5, Image37, 144, 224, *Image45.picture);

  Put(Picture6, NewElement(Image54, "Image54", 15), 80, 8, NewPicture("Image54_15", 138, 24));
  struct Row {
    int titleIndex;
    const char* title;
    int titleWidth;
  };
  // The title's index does not follow the row: it runs down from 12 to 8, then goes on with 14, 15
  // and 16. Label9 does follow it, so row 3 has title Label7(9), name Label9(21) and date
  // Label9(29), all at top 112.
  const Row rows[] = {{12, "大三元", 49}, {11, "一気通貫", 57}, {10, "字一色", 57}, {9, "大三色", 57},
                      {8, "三刻子", 57},  {14, "八連荘", 57},   {15, "全一色", 57}, {16, "ダブ東ドラ三", 81}};
  for (int r = 0; r < 8; ++r) {
    const int top = 40 + 24 * r;
    // Rows 6 and 7 stay hidden until their hand has been found.
    const bool shown = r < 6;
    PutLabel(Picture6, NewElement(Label7, "Label7", rows[r].titleIndex), {16, top, rows[r].titleWidth, 17},
             rows[r].title, {.visible = shown});
    PutLabel(Picture6, NewElement(Label9, "Label9", 18 + r), {112, top, 81, 17}, "ゼルコ", {.visible = shown});
    PutLabel(Picture6, NewElement(Label9, "Label9", 26 + r), {208, top, 65, 17}, "99/01/01",
             {.alignment = Alignment::Right, .visible = shown});
  }
  PutTextBox(Picture6, Text2, 112, 208);
  Put(Picture6, Image38, 152, 232, *Image45.picture);
}

void Form1::CreateMenuAndTitle() {
  Image* items[] = {&Image49, &Image50, &Image51, &Image52, &Image53};
  // Image54 keeps three looks for each item, the highlighted one first and the grey one second.
  // Item 1 therefore starts with picture 0, and items 2 to 5 with 4, 7, 10 and 13. Indexes 15 to
  // 18 of the same array are the page headings.
  for (int k = 1; k <= 5; ++k) {
    // Item 1 starts highlighted, the others grey.
    const int look = k == 1 ? 0 : 3 * (k - 1) + 1;
    Put(Picture7, *items[k - 1], 72, 8 + 32 * (k - 1), *Image54(look).picture);
  }

  // The numeral drops out from behind the middle tile, so the tiles lie above it.
  Put(Picture8, NewElement(Image55, "Image55", 3), 136, 40, NewPicture("Image55_3", 26, 26), false);
  Put(Picture8, NewElement(Image55, "Image55", 4), 40, 144, NewPicture("Image55_4", 227, 34), false);
  // The tiles start outside the panel: this one is 43 wide at left -43, the next lies above the
  // top edge, and the last starts at left 300 in a panel 297 wide. SlideInTitleTiles brings them
  // in.
  Put(Picture8, NewElement(Image55, "Image55", 0), -43, 32, NewPicture("Image55_0", 43, 58));
  // This tile comes to rest at top 32 and covers 128 to 171 across and 32 to 86 down. The numeral,
  // 26 by 26 at 136, 40, is then wholly behind it until DropTitleNumeral moves it down to 104.
  Put(Picture8, NewElement(Image55, "Image55", 1), 128, -58, NewPicture("Image55_1", 43, 54));
  Put(Picture8, NewElement(Image55, "Image55", 2), 300, 32, NewPicture("Image55_2", 43, 58));
  // Both labels stay hidden until ShowTitlePrompt, the last of the three title steps.
  PutLabel(Picture8, NewElement(Label3, "Label3", 3), {72, 200, 161, 17}, "Click or Space",
           {.color = Colors::Yellow, .font = k12pt, .alignment = Alignment::Centre, .visible = false});
  PutLabel(Picture8, NewElement(Label3, "Label3", 2), {72, 232, 161, 17}, "(C) 2026 Nagitama Team",
           {.alignment = Alignment::Centre, .visible = false});
}

}  // namespace nagitama
