// The window's controls as plain data: places, sizes, visibility, captions and
// pictures. The game writes them; the front end only reads them to draw.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nagitama {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

namespace Colors {
constexpr Color White{255, 255, 255};
constexpr Color Yellow{255, 255, 0};
constexpr Color Cyan{0, 255, 255};
constexpr Color Green{0, 255, 0};
constexpr Color Black{0, 0, 0};
constexpr Color DarkGreen{0, 128, 0};
}  // namespace Colors

// Every caption uses the window's Gothic face; only size and style vary.
struct Font {
  double points = 9.75;
  bool bold = false;
  bool italic = false;
  friend bool operator==(const Font&, const Font&) = default;
};
// Height of the font's em square in pixels at the window's 96 dpi.
int PixelHeight(const Font& font);

struct Size {
  int width = 0, height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  bool Contains(int x, int y) const { return x >= left && y >= top && x < left + width && y < top + height; }
  Rect Intersect(const Rect& other) const;
  bool Empty() const { return width <= 0 || height <= 0; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// A fixed bitmap of the game, known by the name of its file. Controls share
// pictures by pointer, so "shows the very picture of store X" is a pointer test.
struct Picture {
  std::string name;
  int width = 0;
  int height = 0;
};

enum class ControlKind { Image, Label, TextBox, PictureBox };
enum class Alignment { Left, Right, Centre };

class PictureBox;

class Control {
 public:
  Control(ControlKind kind, std::string name) : kind(kind), name(std::move(name)) {}
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control() = default;

  virtual Size Extent() const = 0;
  // Place and size in the coordinates of the parent's inner area.
  Rect Bounds() const { return {left, top, Extent().width, Extent().height}; }

  const ControlKind kind;
  const std::string name;  // as the game knows it: "Image1(0)", "Picture8"
  int left = 0;
  int top = 0;
  bool visible = true;
  PictureBox* parent = nullptr;

  // Events; an empty one means the control has no handler for it.
  std::function<void()> Click;
  std::function<void(int button)> MouseDown;
  std::function<void(int button)> MouseUp;
  std::function<void()> MouseMove;
};

// Shows its picture unscaled, so its size is the picture's.
class Image : public Control {
 public:
  explicit Image(std::string name) : Control(ControlKind::Image, std::move(name)) {}
  Size Extent() const override;
  const Picture* picture = nullptr;
};

class Label : public Control {
 public:
  explicit Label(std::string name) : Control(ControlKind::Label, std::move(name)) {}
  // An auto-sized label is as large as its caption; any other keeps its box.
  Size Extent() const override;
  std::string caption;
  int width = 0;
  int height = 0;
  Color foreColor = Colors::White;
  Font font;
  Alignment alignment = Alignment::Left;
  bool autoSize = false;
  bool transparent = false;  // else black behind the text
};

// The extent of a caption in the window's monospaced Gothic face: half an em
// for each half-width character, a whole em for each full-width one.
Size TextExtent(const Font& font, const std::string& utf8);

// The text that an input method is composing at a box's caret. The box shows
// it, but it is no part of the box's text until the input method commits it.
struct Composition {
  std::string text;              // UTF-8; empty while nothing is being composed
  std::size_t caret = 0;         // byte offsets into text, on character starts:
  std::size_t selectedFrom = 0;  //   the input method's caret, and the part it
  std::size_t selectedTo = 0;    //   has selected (the clause it converts)
  friend bool operator==(const Composition&, const Composition&) = default;
};

class TextBox : public Control {
 public:
  explicit TextBox(std::string name) : Control(ControlKind::TextBox, std::move(name)) {}
  Size Extent() const override { return {width, height}; }
  std::string text;       // UTF-8
  std::size_t caret = 0;  // byte offset into text, always on a character start
  int width = 0;
  int height = 0;
  Composition composition;

  // Committed text goes in at the caret, in place of any composition.
  void Insert(const std::string& utf8);
  void Clear() {
    text.clear();
    caret = 0;
    composition = {};
  }
  // Caret and deletion keys; other keys leave the box as it is. While a
  // composition is open the input method has these keys, so none edits.
  void Edit(int keyCode);
  // The input method's composition as it tells it: its caret, and the length
  // of its selected part from there, in characters (a negative caret stands
  // for the end, a length of 0 or less for nothing selected). An empty text
  // ends the composition.
  void Compose(const std::string& utf8, int caretCharacters, int selectedCharacters);
  bool Composing() const { return !composition.text.empty(); }
};

// A panel or page: a black area with children, clipping them to its inside.
class PictureBox : public Control {
 public:
  explicit PictureBox(std::string name) : Control(ControlKind::PictureBox, std::move(name)) {}
  Size Extent() const override { return {width, height}; }
  // Children are placed from this corner; a single border takes one pixel.
  int InnerOffset() const { return border ? 1 : 0; }
  Rect InnerRect() const;  // in the panel's own coordinates

  void Add(Control& child);

  int width = 0;
  int height = 0;
  bool border = false;
  Color backColor = Colors::Black;
  const Picture* picture = nullptr;  // drawn at the inner corner, over the back colour
  std::vector<Control*> children;    // drawing order: later ones lie above
};

// Where a control lies in the window's client area, and the part of it that
// its ancestors' clipping leaves visible (empty when hidden or clipped away).
// The window itself is the root panel, so its client area clips everything.
Rect WindowBounds(const Control& control);
Rect VisibleWindowRect(const Control& control);

// A control array: the indexes the design gives, gaps included. Asking for an
// index that is not in the array is a programming error and aborts.
template <class T>
class ControlArray {
 public:
  T& operator()(int index) { return *items_.at(index); }
  const T& operator()(int index) const { return *items_.at(index); }
  bool Contains(int index) const { return items_.count(index) != 0; }
  T& Add(int index, std::unique_ptr<T> item) { return *(items_[index] = std::move(item)); }
  std::vector<int> Indexes() const {
    std::vector<int> indexes;
    for (const auto& [index, item] : items_) indexes.push_back(index);
    return indexes;
  }

 private:
  std::map<int, std::unique_ptr<T>> items_;
};

}  // namespace nagitama
