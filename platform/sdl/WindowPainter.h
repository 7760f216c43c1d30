// Draws the window's control tree with an SDL renderer. It only reads the
// controls; the game never learns how it is drawn.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/Controls.h"
#include "platform/sdl/TextureCache.h"

namespace nagitama {

class Form1;

class WindowPainter {
 public:
  // Without a font file the captions are left out.
  WindowPainter(SDL_Renderer* renderer, std::string assetsFolder, std::optional<std::string> fontFile);
  WindowPainter(const WindowPainter&) = delete;
  WindowPainter& operator=(const WindowPainter&) = delete;
  ~WindowPainter();

  // Draws the whole client area, unless it would come out just as last
  // drawn; tells whether it drew, and so whether there is a frame to present.
  bool Paint(const Form1& form);
  // The last frame is gone from the screen (the window was exposed): the
  // next Paint draws.
  void Invalidate() { drawn_.reset(); }
  // Where the last Paint put the caret of the focused name box, in pixels of
  // the client area; none when no focused box was in sight.
  const std::optional<SDL_Rect>& FocusedCaret() const { return focusedCaret_; }

 private:
  // A frame is first written down as steps, cheap to compare with the last
  // frame's, and drawn only when they differ. Everything drawn goes through
  // them, so whatever it is drawn from, a change shows.
  struct Step {
    enum class Kind { Clip, Fill, Frame, Copy } kind;
    int x = 0, y = 0, w = 0, h = 0;
    Color color;
    SDL_Texture* texture = nullptr;
    friend bool operator==(const Step&, const Step&) = default;
  };
  using Steps = std::vector<Step>;
  // A caption drawn in a font and a colour: text, pixel height, bold, italic, RGB.
  using TextKey = std::tuple<std::string, int, bool, bool, int>;
  using Text = TextureCache<TextKey>::Entry;

  void Draw(const Steps& steps);
  void ListControl(const Control& control, int originX, int originY, const SDL_Rect& clip, const Form1& form);
  void ListPanel(const PictureBox& panel, const SDL_Rect& box, const SDL_Rect& clip, const Form1& form);
  void ListLabel(const Label& label, const SDL_Rect& box, const SDL_Rect& clip);
  void ListTextBox(const TextBox& box, const SDL_Rect& rect, const SDL_Rect& clip, bool focused);
  void ListPicture(const Picture& picture, int x, int y);
  void Add(Step::Kind kind, const SDL_Rect& rect, Color color = {}, SDL_Texture* texture = nullptr);
  bool ListClip(const SDL_Rect& clip);

  SDL_Texture* TextureOf(const Picture& picture);
  void ReportMissingPicture(const Picture& picture);
  TTF_Font* FaceOf(const Font& font);
  Text TextOf(const std::string& utf8, const Font& font, Color color);
  int TextWidth(const std::string& utf8, const Font& font);

  SDL_Renderer* renderer_;
  std::string assetsFolder_;
  std::optional<std::string> fontFile_;
  bool toldOfMissingPicture_ = false;
  // One face serves every size and style: each open face costs its own tables.
  TTF_Font* face_ = nullptr;
  std::tuple<int, int> faceSetting_{0, 0};  // size in pixels, style
  TextureCache<std::string> pictures_;      // by picture name
  TextureCache<TextKey> texts_;
  Steps steps_;
  std::optional<Steps> drawn_;
  std::optional<SDL_Rect> focusedCaret_;
};

}  // namespace nagitama
