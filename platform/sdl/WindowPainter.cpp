/*
 * Walks the form's control tree and writes down a flat list of drawing steps, which goes to the
 * renderer only if it differs from the list last drawn. Each listing method gets a parent's origin
 * and clip, narrows the clip to its own control and appends steps back to front, so later steps
 * cover earlier ones. Pictures and captions pass through two texture caches while the list is
 * made, and the steps carry the bare texture pointers. The caches may therefore end their frame
 * only after the drawing. All text is measured and rendered with one font face, which is resized
 * and restyled on demand.
 */
#include "platform/sdl/WindowPainter.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/Form1.h"
#include "platform/sdl/PictureLoader.h"

namespace nagitama {
namespace {

constexpr Color kPanelBorder{192, 192, 192};
constexpr Color kTextBoxBorder{128, 128, 128};
// Room for pictures out of sight: the reels' faces come round again within
// a second, while the title's and the pages' pictures may go.
constexpr std::size_t kSparePictureBytes = 192 * 1024;
// Captions change as the game goes on (credits, names); keep none that is not on show.
constexpr std::size_t kSpareTextBytes = 0;

// Without an overlap the result is an explicit zero rectangle, which ListClip and ListPanel
// recognise as empty.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r;
  return SDL_IntersectRect(&a, &b, &r) ? r : SDL_Rect{0, 0, 0, 0};
}

}  // namespace

WindowPainter::WindowPainter(SDL_Renderer* renderer, std::string assetsFolder, std::optional<std::string> fontFile)
    : renderer_(renderer),
      assetsFolder_(std::move(assetsFolder)),
      fontFile_(std::move(fontFile)),
      pictures_(kSparePictureBytes),
      texts_(kSpareTextBytes) {}

// The face is still null if no text ever needed it or the font file would not open. The renderer
// is not destroyed here; it stays the caller's.
WindowPainter::~WindowPainter() {
  if (face_) TTF_CloseFont(face_);
}

bool WindowPainter::Paint(const Form1& form) {
  steps_.clear();
  // Only ListTextBox sets this again, so a focused box that is hidden or clipped away leaves no
  // caret behind from an earlier frame.
  focusedCaret_.reset();
  const SDL_Rect client{0, 0, Form1::kClientArea.width, Form1::kClientArea.height};
  ListControl(form.window, 0, 0, client, form);
  // An empty drawn_, as at the start or after Invalidate, is unequal to every list, even an empty
  // one, and so forces a draw.
  const bool changed = steps_ != drawn_;
  if (changed) {
    Draw(steps_);
    drawn_ = steps_;
  }
  // Only now, with the frame drawn, may the textures it left out go.
  pictures_.EndFrame();
  texts_.EndFrame();
  return changed;
}

void WindowPainter::Draw(const Steps& steps) {
  for (const Step& s : steps) {
    const SDL_Rect rect{s.x, s.y, s.w, s.h};
    switch (s.kind) {
      case Step::Kind::Clip:
        // The clip holds for every step up to the next Clip, which is why a lister adds its own
        // before anything it draws.
        SDL_RenderSetClipRect(renderer_, &rect);
        break;
      case Step::Kind::Fill:
        SDL_SetRenderDrawColor(renderer_, s.color.r, s.color.g, s.color.b, 255);
        SDL_RenderFillRect(renderer_, &rect);
        break;
      case Step::Kind::Frame:
        SDL_SetRenderDrawColor(renderer_, s.color.r, s.color.g, s.color.b, 255);
        SDL_RenderDrawRect(renderer_, &rect);
        break;
      case Step::Kind::Copy:
        SDL_RenderCopy(renderer_, s.texture, nullptr, &rect);
        break;
    }
  }
  // Lifts the last control's clip, which would otherwise still cut whatever is next drawn with
  // this renderer.
  SDL_RenderSetClipRect(renderer_, nullptr);
}

void WindowPainter::Add(Step::Kind kind, const SDL_Rect& rect, Color color, SDL_Texture* texture) {
  steps_.push_back({kind, rect.x, rect.y, rect.w, rect.h, color, texture});
}

// On false nothing was added and the previous control's clip is still in force, so the caller must
// list nothing more under it.
bool WindowPainter::ListClip(const SDL_Rect& clip) {
  if (SDL_RectEmpty(&clip)) return false;
  Add(Step::Kind::Clip, clip);
  return true;
}

// The origin is the top left of the parent's inner area, in client pixels, and the control's own
// place counts from there. An invisible control returns before its children are reached, so a
// hidden panel hides all it holds.
void WindowPainter::ListControl(const Control& control, int originX, int originY, const SDL_Rect& clip,
                                const Form1& form) {
  if (!control.visible) return;
  const Size extent = control.Extent();
  const SDL_Rect box{originX + control.left, originY + control.top, extent.width, extent.height};
  // The casts below are unchecked: kind must name the control's real type.
  switch (control.kind) {
    case ControlKind::PictureBox:
      ListPanel(static_cast<const PictureBox&>(control), box, clip, form);
      break;
    case ControlKind::Image:
      // A visible Image must have a picture, as it is dereferenced here; a PictureBox may go
      // without one.
      if (ListClip(Intersect(box, clip))) ListPicture(*static_cast<const Image&>(control).picture, box.x, box.y);
      break;
    case ControlKind::Label:
      ListLabel(static_cast<const Label&>(control), box, clip);
      break;
    case ControlKind::TextBox:
      ListTextBox(static_cast<const TextBox&>(control), box, clip, form.focus == &control);
      break;
  }
}

void WindowPainter::ListPanel(const PictureBox& panel, const SDL_Rect& box, const SDL_Rect& clip, const Form1& form) {
  if (!ListClip(Intersect(box, clip))) return;
  Add(Step::Kind::Fill, box, panel.backColor);
  if (panel.border) Add(Step::Kind::Frame, box, kPanelBorder);
  // InnerRect counts from the panel's own corner, hence the box is added to it.
  const Rect area = panel.InnerRect();
  const int x = box.x + area.left, y = box.y + area.top;
  // Picture and children are clipped to the inner area, so they cannot paint over the border. With
  // no inner area in sight, they are skipped and just the background and border remain.
  const SDL_Rect inner = Intersect({x, y, area.width, area.height}, clip);
  if (SDL_RectEmpty(&inner)) return;
  if (panel.picture && ListClip(inner)) ListPicture(*panel.picture, x, y);
  for (const Control* child : panel.children) ListControl(*child, x, y, inner, form);
}

void WindowPainter::ListLabel(const Label& label, const SDL_Rect& box, const SDL_Rect& clip) {
  // An auto-sized label grows with its caption; any other clips it to its box.
  const SDL_Rect visible = label.autoSize ? clip : Intersect(box, clip);
  if (!ListClip(visible)) return;
  if (!label.transparent) Add(Step::Kind::Fill, box, Colors::Black);
  const Text text = TextOf(label.caption, label.font, label.foreColor);
  // Without a font or a caption the background above is still listed, so an opaque label keeps its
  // black box.
  if (!text.texture) return;
  int x = box.x;
  // A text 40 wide in a box 60 wide at 10 starts at 10 + 60 - 40 = 30, or centred at 10 + 20 / 2 =
  // 20. A wider text starts left of the box and loses that part to the clip.
  if (!label.autoSize && label.alignment == Alignment::Right) x = box.x + box.w - text.width;
  if (!label.autoSize && label.alignment == Alignment::Centre) x = box.x + (box.w - text.width) / 2;
  Add(Step::Kind::Copy, {x, box.y, text.width, text.height}, {}, text.texture);
}

void WindowPainter::ListTextBox(const TextBox& box, const SDL_Rect& rect, const SDL_Rect& clip, bool focused) {
  if (!ListClip(Intersect(rect, clip))) return;
  Add(Step::Kind::Fill, rect, Colors::White);
  Add(Step::Kind::Frame, rect, kTextBoxBorder);
  constexpr int kPadding = 2;
  // A box of 100 x 20 at 0, 0 leaves 96 x 18 at 2, 1. The second clip keeps scrolled text off the
  // frame just listed.
  const SDL_Rect inside = Intersect({rect.x + kPadding, rect.y + 1, rect.w - 2 * kPadding, rect.h - 2}, clip);
  if (!ListClip(inside)) return;
  const Font font;  // the window's font
  const int em = PixelHeight(font);
  // An input method's composition shows at the caret, between the committed
  // text's two parts; its offsets count from where it starts.
  const Composition& composing = box.composition;
  // The caret and the composition's offsets are byte positions in UTF-8 text. They must lie within
  // it and between whole characters, since substr cuts there and throws if it starts past the end.
  const std::size_t start = box.caret;
  const std::string shown = box.text.substr(0, start) + composing.text + box.text.substr(start);
  // Measures the whole text up to the offset, committed part included, so the result counts from
  // the start of the text and not of the composition.
  auto xOf = [&](std::size_t offset) { return TextWidth(shown.substr(0, start + offset), font); };
  const int caretX = xOf(composing.caret);
  const int selectedFromX = xOf(composing.selectedFrom), selectedToX = xOf(composing.selectedTo);
  // Scroll so that the caret, and the whole of the part being converted, stay inside the box.
  const int scroll = std::max(0, std::max(caretX, selectedToX) - (inside.w - 1));
  const int x = rect.x + kPadding - scroll;
  const int textTop = rect.y + (rect.h - em) / 2;
  const Text text = TextOf(shown, font, Colors::Black);
  if (text.texture) Add(Step::Kind::Copy, {x, textTop, text.width, text.height}, {}, text.texture);
  if (box.Composing()) {
    const int fromX = xOf(0);
    // Underlines the whole composition, in the pixel row just below the em height.
    Add(Step::Kind::Fill, {x + fromX, textTop + em, xOf(composing.text.size()) - fromX, 1}, Colors::Black);
    // The selected part in reverse, as input methods mark the clause they convert.
    if (selectedToX > selectedFromX) {
      Add(Step::Kind::Fill, {x + selectedFromX, textTop, selectedToX - selectedFromX, em}, Colors::Black);
      const std::string selected =
          composing.text.substr(composing.selectedFrom, composing.selectedTo - composing.selectedFrom);
      const Text white = TextOf(selected, font, Colors::White);
      // Must follow the black bar, which has just covered the same characters of the black text.
      if (white.texture) Add(Step::Kind::Copy, {x + selectedFromX, textTop, white.width, white.height}, {}, white.texture);
    }
  }
  if (focused) {
    Add(Step::Kind::Fill, {x + caretX, textTop, 1, em}, Colors::Black);
    // Spans the height of the box, not just that of the drawn caret.
    focusedCaret_ = SDL_Rect{x + caretX, rect.y, 1, rect.h};
  }
}

// Drawn at the picture's own size, never stretched to its control; the clip cuts what sticks out.
void WindowPainter::ListPicture(const Picture& picture, int x, int y) {
  Add(Step::Kind::Copy, {x, y, picture.width, picture.height}, {}, TextureOf(picture));
}

SDL_Texture* WindowPainter::TextureOf(const Picture& picture) {
  // The name alone is the key, so two pictures of one name would share a texture whatever their
  // sizes.
  return pictures_
      .Use(picture.name,
           [&] {
             SDL_Surface* surface = LoadPicture(assetsFolder_, picture);
             if (!surface) {
               ReportMissingPicture(picture);
               surface = PlaceholderOf(picture);
             }
             // The texture has its own copy of the pixels, so the surface can be freed at once.
             SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
             SDL_FreeSurface(surface);
             return TextureCache<std::string>::Entry{texture, picture.width, picture.height};
           })
      .texture;
}

// The window shows no message of its own, so a missing picture is told once
// on standard error, with the folder it was looked for in.
void WindowPainter::ReportMissingPicture(const Picture& picture) {
  // Sets the flag and tests its old value in one go: the first call goes on to print, later ones
  // return.
  if (std::exchange(toldOfMissingPicture_, true)) return;
  std::fprintf(stderr, "nagitama2: no picture %s.bmp of %d x %d in %s; grey boxes stand in for the missing ones\n",
               picture.name.c_str(), picture.width, picture.height, assetsFolder_.c_str());
}

// The face returned is shared, and the next call may change its size and style. Use it at once and
// do not keep it.
TTF_Font* WindowPainter::FaceOf(const Font& font) {
  if (!fontFile_) return nullptr;
  // At 72 dpi a point is a pixel, so the em height opens the face at 96 dpi sizes.
  const std::tuple<int, int> setting{PixelHeight(font),
                                     (font.bold ? TTF_STYLE_BOLD : 0) | (font.italic ? TTF_STYLE_ITALIC : 0)};
  if (!face_) {
    face_ = TTF_OpenFont(fontFile_->c_str(), std::get<0>(setting));
    if (!face_) {
      // Forgetting the file keeps later frames from trying to open it again; from here on TextOf
      // and FaceOf return nothing.
      fontFile_.reset();
      return nullptr;
    }
    TTF_SetFontStyle(face_, std::get<1>(setting));
  } else if (setting != faceSetting_) {
    TTF_SetFontSize(face_, std::get<0>(setting));
    TTF_SetFontStyle(face_, std::get<1>(setting));
  }
  faceSetting_ = setting;
  return face_;
}

int WindowPainter::TextWidth(const std::string& utf8, const Font& font) {
  TTF_Font* face = FaceOf(font);
  int width = 0;
  if (face && !utf8.empty()) TTF_SizeUTF8(face, utf8.c_str(), &width, nullptr);
  // Zero without a face, which puts the caret of a text box at its left padding.
  return width;
}

WindowPainter::Text WindowPainter::TextOf(const std::string& utf8, const Font& font, Color color) {
  if (!fontFile_ || utf8.empty()) return {};
  // Whatever changes the look of the text must be in the key, or a caption would be shown with
  // another's texture. The colour packs into one number: 255, 128, 0 gives 0xFF8000.
  const TextKey key{utf8, PixelHeight(font), font.bold, font.italic, (color.r << 16) | (color.g << 8) | color.b};
  return texts_.Use(key, [&]() -> Text {
    TTF_Font* face = FaceOf(font);
    SDL_Surface* surface =
        face ? TTF_RenderUTF8_Blended(face, utf8.c_str(), SDL_Color{color.r, color.g, color.b, 255}) : nullptr;
    if (!surface) return {};
    const Text text{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    return text;
  });
}

}  // namespace nagitama
