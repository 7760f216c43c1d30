/*
 * Measures captions, edits UTF-8 text boxes and works out where nested controls lie in the window.
 * Measuring and caret movement work in whole characters, while the stored offsets are bytes, so
 * multi-byte characters are never split. Control positions are relative to the parent's inner
 * corner. The window functions climb the parent chain that PictureBox::Add sets up, first to sum
 * the offsets and then to clip.
 */
#include "app/Controls.h"

#include <algorithm>
#include <cmath>

#include "app/KeyCodes.h"

namespace nagitama {

int PixelHeight(const Font& font) { return static_cast<int>(std::lround(font.points * 96.0 / 72.0)); }

Rect Rect::Intersect(const Rect& other) const {
  const int l = std::max(left, other.left);
  const int t = std::max(top, other.top);
  const int r = std::min(left + width, other.left + other.width);
  const int b = std::min(top + height, other.top + other.height);
  // Rectangles that don't overlap give a size of 0, never a negative one.
  return {l, t, std::max(0, r - l), std::max(0, b - t)};
}

Size Image::Extent() const { return picture ? Size{picture->width, picture->height} : Size{}; }

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Decodes the code point starting at text[i] and moves i past it.
char32_t NextCodePoint(const std::string& text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  // The lead byte tells how many bytes follow. A stray continuation byte counts as one character,
  // and a sequence cut short ends early without reading past the text.
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  char32_t cp = extra == 3 ? lead & 0x07 : extra == 2 ? lead & 0x0F : extra == 1 ? lead & 0x1F : lead;
  for (; extra > 0 && i < text.size() && IsContinuationByte(text[i]); --extra) {
    cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  return cp;
}

// The byte offset `characters` characters past `from`, or the end of the text.
std::size_t AdvanceCharacters(const std::string& text, std::size_t from, int characters) {
  for (; characters > 0 && from < text.size(); --characters) NextCodePoint(text, from);
  return from;
}

bool IsHalfWidth(char32_t cp) { return cp < 0x80 || (cp >= 0xFF61 && cp <= 0xFF9F); }

}  // namespace

Size TextExtent(const Font& font, const std::string& utf8) {
  const int em = PixelHeight(font);
  int halfCells = 0;
  for (std::size_t i = 0; i < utf8.size();) halfCells += IsHalfWidth(NextCodePoint(utf8, i)) ? 1 : 2;
  // Bold and italic faces lean or thicken past the last cell by about a pixel.
  const int overhang = (font.bold ? 1 : 0) + (font.italic ? em / 3 : 0);
  // Adding 1 rounds an odd half pixel up: one half-width and one full-width character at em 13
  // give (3 * 13 + 1) / 2 = 20. An empty caption has no width but keeps its height.
  return {(halfCells * em + 1) / 2 + (halfCells > 0 ? overhang : 0), em};
}

Size Label::Extent() const { return autoSize ? TextExtent(font, caption) : Size{width, height}; }

void TextBox::Insert(const std::string& utf8) {
  composition = {};
  // A single-line box holds no control characters: a line break in a name
  // would also cut its data file's one line short.
  std::string printable;
  for (const char c : utf8) {
    // Without the cast, a signed char would make UTF-8 bytes from 0x80 up negative, and they would
    // be dropped as control characters.
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) printable += c;
  }
  text.insert(caret, printable);
  caret += printable.size();
}

void TextBox::Compose(const std::string& utf8, int caretCharacters, int selectedCharacters) {
  composition.text = utf8;
  composition.caret = caretCharacters < 0 ? utf8.size() : AdvanceCharacters(utf8, 0, caretCharacters);
  composition.selectedFrom = composition.caret;
  // A count of 0 or less leaves both ends at the caret, so nothing is selected.
  composition.selectedTo = AdvanceCharacters(utf8, composition.caret, selectedCharacters);
}

void TextBox::Edit(int keyCode) {
  if (Composing()) return;
  auto previousStart = [this] {
    std::size_t i = caret;
    // Steps back at least once, so the caret must be above 0, or the unsigned offset would wrap.
    // Both callers check this.
    do --i;
    while (i > 0 && IsContinuationByte(text[i]));
    return i;
  };
  auto nextStart = [this] {
    std::size_t i = caret + 1;
    while (i < text.size() && IsContinuationByte(text[i])) ++i;
    return i;
  };
  if (keyCode == Key::Backspace && caret > 0) {
    const std::size_t start = previousStart();
    text.erase(start, caret - start);
    caret = start;
  } else if (keyCode == Key::Delete && caret < text.size()) {
    text.erase(caret, nextStart() - caret);
  } else if (keyCode == Key::Left && caret > 0) {
    caret = previousStart();
  } else if (keyCode == Key::Right && caret < text.size()) {
    caret = nextStart();
  } else if (keyCode == Key::Home) {
    caret = 0;
  } else if (keyCode == Key::End) {
    caret = text.size();
  }
}

Rect PictureBox::InnerRect() const {
  const int inset = InnerOffset();
  return {inset, inset, width - 2 * inset, height - 2 * inset};
}

void PictureBox::Add(Control& child) {
  // The panel holds a plain pointer and does not own the child, which must outlive its use here.
  child.parent = this;
  children.push_back(&child);
}

Rect WindowBounds(const Control& control) {
  Rect bounds = control.Bounds();
  for (const PictureBox* p = control.parent; p; p = p->parent) {
    bounds.left += p->left + p->InnerOffset();
    bounds.top += p->top + p->InnerOffset();
  }
  return bounds;
}

Rect VisibleWindowRect(const Control& control) {
  Rect visible = WindowBounds(control);
  // One hidden ancestor hides everything inside it.
  for (const Control* c = &control; c; c = c->parent) {
    if (!c->visible) return {};
  }
  for (const PictureBox* p = control.parent; p; p = p->parent) {
    const Rect outer = WindowBounds(*p);
    const Rect inner = p->InnerRect();
    // InnerRect is in the panel's own coordinates, so it is shifted to the window's first. In a
    // bordered panel at 10, 50 wide, the inside spans 11 to 59. A child at 40, 20 wide, starts at
    // 51 and keeps 8 pixels.
    visible = visible.Intersect({outer.left + inner.left, outer.top + inner.top, inner.width, inner.height});
  }
  return visible;
}

}  // namespace nagitama
