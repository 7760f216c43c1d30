// Draws the window's control tree with an SDL renderer. It only reads the
// controls; the game never learns how it is drawn.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "app/Controls.h"

namespace nagitama {

class Form1;

class WindowPainter {
 public:
  // Without a font file the captions are left out.
  WindowPainter(SDL_Renderer* renderer, std::string assetsFolder, std::optional<std::string> fontFile);
  WindowPainter(const WindowPainter&) = delete;
  WindowPainter& operator=(const WindowPainter&) = delete;
  ~WindowPainter();

  // Draws the whole client area; the caller presents it.
  void Paint(const Form1& form);

 private:
  struct Text {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
  };

  void PaintControl(const Control& control, int originX, int originY, const SDL_Rect& clip, const Form1& form);
  void PaintPanel(const PictureBox& panel, const SDL_Rect& box, const SDL_Rect& clip, const Form1& form);
  void PaintLabel(const Label& label, const SDL_Rect& box, const SDL_Rect& clip);
  void PaintTextBox(const TextBox& box, const SDL_Rect& rect, const SDL_Rect& clip, bool focused);
  void PaintPicture(const Picture& picture, int x, int y);
  bool Clip(const SDL_Rect& clip);
  SDL_Texture* TextureOf(const Picture& picture);
  void ReportMissingPicture(const Picture& picture);
  TTF_Font* FontOf(const Font& font);
  Text TextOf(const std::string& utf8, const Font& font, Color color);
  int TextWidth(const std::string& utf8, const Font& font);

  SDL_Renderer* renderer_;
  std::string assetsFolder_;
  std::optional<std::string> fontFile_;
  bool toldOfMissingPicture_ = false;
  std::map<std::string, SDL_Texture*> pictures_;  // by picture name
  std::map<std::tuple<int, bool, bool>, TTF_Font*> fonts_;
  std::map<std::tuple<std::string, int, bool, bool, int>, Text> texts_;
};

}  // namespace nagitama
