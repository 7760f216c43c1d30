#include "platform/sdl/WindowPainter.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/Form1.h"
#include "platform/sdl/PictureLoader.h"

namespace nagitama {
namespace {

constexpr SDL_Color kPanelBorder{192, 192, 192, 255};
constexpr std::size_t kMostCachedTexts = 512;

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r;
  return SDL_IntersectRect(&a, &b, &r) ? r : SDL_Rect{0, 0, 0, 0};
}

void Fill(SDL_Renderer* renderer, const SDL_Rect& rect, Color color) {
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, 255);
  SDL_RenderFillRect(renderer, &rect);
}

void Frame(SDL_Renderer* renderer, const SDL_Rect& rect, SDL_Color color) {
  SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
  SDL_RenderDrawRect(renderer, &rect);
}

}  // namespace

WindowPainter::WindowPainter(SDL_Renderer* renderer, std::string assetsFolder, std::optional<std::string> fontFile)
    : renderer_(renderer), assetsFolder_(std::move(assetsFolder)), fontFile_(std::move(fontFile)) {}

WindowPainter::~WindowPainter() {
  for (auto& [picture, texture] : pictures_) SDL_DestroyTexture(texture);
  for (auto& [key, text] : texts_) SDL_DestroyTexture(text.texture);
  for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

void WindowPainter::Paint(const Form1& form) {
  const SDL_Rect client{0, 0, Form1::kClientArea.width, Form1::kClientArea.height};
  PaintControl(form.window, 0, 0, client, form);
  SDL_RenderSetClipRect(renderer_, nullptr);
}

bool WindowPainter::Clip(const SDL_Rect& clip) {
  if (SDL_RectEmpty(&clip)) return false;
  SDL_RenderSetClipRect(renderer_, &clip);
  return true;
}

void WindowPainter::PaintControl(const Control& control, int originX, int originY, const SDL_Rect& clip,
                                 const Form1& form) {
  if (!control.visible) return;
  const Size extent = control.Extent();
  const SDL_Rect box{originX + control.left, originY + control.top, extent.width, extent.height};
  switch (control.kind) {
    case ControlKind::PictureBox:
      PaintPanel(static_cast<const PictureBox&>(control), box, clip, form);
      break;
    case ControlKind::Image:
      if (Clip(Intersect(box, clip))) PaintPicture(*static_cast<const Image&>(control).picture, box.x, box.y);
      break;
    case ControlKind::Label:
      PaintLabel(static_cast<const Label&>(control), box, clip);
      break;
    case ControlKind::TextBox:
      PaintTextBox(static_cast<const TextBox&>(control), box, clip, form.focus == &control);
      break;
  }
}

void WindowPainter::PaintPanel(const PictureBox& panel, const SDL_Rect& box, const SDL_Rect& clip, const Form1& form) {
  if (!Clip(Intersect(box, clip))) return;
  Fill(renderer_, box, panel.backColor);
  if (panel.border) Frame(renderer_, box, kPanelBorder);
  const Rect area = panel.InnerRect();
  const int x = box.x + area.left, y = box.y + area.top;
  const SDL_Rect inner = Intersect({x, y, area.width, area.height}, clip);
  if (SDL_RectEmpty(&inner)) return;
  if (panel.picture && Clip(inner)) PaintPicture(*panel.picture, x, y);
  for (const Control* child : panel.children) PaintControl(*child, x, y, inner, form);
}

void WindowPainter::PaintLabel(const Label& label, const SDL_Rect& box, const SDL_Rect& clip) {
  // An auto-sized label grows with its caption; any other clips it to its box.
  const SDL_Rect visible = label.autoSize ? clip : Intersect(box, clip);
  if (!Clip(visible)) return;
  if (!label.transparent) Fill(renderer_, box, Colors::Black);
  const Text text = TextOf(label.caption, label.font, label.foreColor);
  if (!text.texture) return;
  int x = box.x;
  if (!label.autoSize && label.alignment == Alignment::Right) x = box.x + box.w - text.width;
  if (!label.autoSize && label.alignment == Alignment::Centre) x = box.x + (box.w - text.width) / 2;
  const SDL_Rect target{x, box.y, text.width, text.height};
  SDL_RenderCopy(renderer_, text.texture, nullptr, &target);
}

void WindowPainter::PaintTextBox(const TextBox& box, const SDL_Rect& rect, const SDL_Rect& clip, bool focused) {
  if (!Clip(Intersect(rect, clip))) return;
  Fill(renderer_, rect, Colors::White);
  Frame(renderer_, rect, SDL_Color{128, 128, 128, 255});
  constexpr int kPadding = 2;
  const SDL_Rect inside = Intersect({rect.x + kPadding, rect.y + 1, rect.w - 2 * kPadding, rect.h - 2}, clip);
  if (!Clip(inside)) return;
  const Font font;  // the window's font
  // Scroll so that the caret stays inside the box.
  const int caretX = TextWidth(box.text.substr(0, box.caret), font);
  const int scroll = std::max(0, caretX - (inside.w - 1));
  const Text text = TextOf(box.text, font, Colors::Black);
  const int textTop = rect.y + (rect.h - PixelHeight(font)) / 2;
  if (text.texture) {
    const SDL_Rect target{rect.x + kPadding - scroll, textTop, text.width, text.height};
    SDL_RenderCopy(renderer_, text.texture, nullptr, &target);
  }
  if (focused) Fill(renderer_, {rect.x + kPadding + caretX - scroll, textTop, 1, PixelHeight(font)}, Colors::Black);
}

void WindowPainter::PaintPicture(const Picture& picture, int x, int y) {
  SDL_Texture* texture = TextureOf(picture);
  const SDL_Rect target{x, y, picture.width, picture.height};
  SDL_RenderCopy(renderer_, texture, nullptr, &target);
}

SDL_Texture* WindowPainter::TextureOf(const Picture& picture) {
  auto [it, inserted] = pictures_.try_emplace(picture.name, nullptr);
  if (inserted) {
    SDL_Surface* surface = LoadPicture(assetsFolder_, picture);
    if (!surface) {
      ReportMissingPicture(picture);
      surface = PlaceholderOf(picture);
    }
    it->second = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
  }
  return it->second;
}

// The window shows no message of its own, so a missing picture is told once
// on standard error, with the folder it was looked for in.
void WindowPainter::ReportMissingPicture(const Picture& picture) {
  if (std::exchange(toldOfMissingPicture_, true)) return;
  std::fprintf(stderr, "nagitama2: no picture %s.bmp of %d x %d in %s; grey boxes stand in for the missing ones\n",
               picture.name.c_str(), picture.width, picture.height, assetsFolder_.c_str());
}

TTF_Font* WindowPainter::FontOf(const Font& font) {
  if (!fontFile_) return nullptr;
  const auto key = std::make_tuple(PixelHeight(font), font.bold, font.italic);
  auto [it, inserted] = fonts_.try_emplace(key, nullptr);
  if (inserted) {
    // At 72 dpi a point is a pixel, so the em height opens the face at 96 dpi sizes.
    it->second = TTF_OpenFont(fontFile_->c_str(), PixelHeight(font));
    if (it->second) {
      TTF_SetFontStyle(it->second, (font.bold ? TTF_STYLE_BOLD : 0) | (font.italic ? TTF_STYLE_ITALIC : 0));
    }
  }
  return it->second;
}

int WindowPainter::TextWidth(const std::string& utf8, const Font& font) {
  TTF_Font* face = FontOf(font);
  int width = 0;
  if (face && !utf8.empty()) TTF_SizeUTF8(face, utf8.c_str(), &width, nullptr);
  return width;
}

WindowPainter::Text WindowPainter::TextOf(const std::string& utf8, const Font& font, Color color) {
  TTF_Font* face = FontOf(font);
  if (!face || utf8.empty()) return {};
  const auto key =
      std::make_tuple(utf8, PixelHeight(font), font.bold, font.italic, (color.r << 16) | (color.g << 8) | color.b);
  if (auto it = texts_.find(key); it != texts_.end()) return it->second;
  // Captions change as the game goes on (credits, names); keep the cache small.
  if (texts_.size() >= kMostCachedTexts) {
    for (auto& [oldKey, old] : texts_) SDL_DestroyTexture(old.texture);
    texts_.clear();
  }
  SDL_Surface* surface = TTF_RenderUTF8_Blended(face, utf8.c_str(), SDL_Color{color.r, color.g, color.b, 255});
  if (!surface) return {};
  Text text{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  texts_[key] = text;
  return text;
}

}  // namespace nagitama
