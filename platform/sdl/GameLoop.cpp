#include "platform/sdl/GameLoop.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "app/EventRouter.h"
#include "app/Form1.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/InputMethodKeys.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/WindowPainter.h"
#include "platform/sdl/X11WindowManager.h"

namespace nagitama {
namespace {

std::string AssetsFolder() {
  std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), SDL_free);
  return std::string(base ? base.get() : "./") + "assets";
}

// Every caption of the window, so that the chosen face is known to cover them.
std::string CaptionsOf(const Control& control) {
  std::string all;
  if (control.kind == ControlKind::Label) all += static_cast<const Label&>(control).caption;
  if (control.kind == ControlKind::PictureBox) {
    for (const Control* child : static_cast<const PictureBox&>(control).children) all += CaptionsOf(*child);
  }
  return all;
}

void SetIcon(SDL_Window* window, const std::string& assetsFolder) {
  if (SDL_Surface* icon = SDL_LoadBMP((assetsFolder + "/Form1_icon.bmp").c_str())) {
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
  }
}

// Name boxes take typed text, an input method's included, only while one has
// the focus; the input method opens its candidates at the box's caret.
class TextFocus {
 public:
  void Follow(const Form1& form, const WindowPainter& painter) {
    const TextBox* box = form.focus && form.focus->visible ? form.focus : nullptr;
    if (!box) {
      if (SDL_IsTextInputActive()) SDL_StopTextInput();
      return;
    }
    const Rect bounds = WindowBounds(*box);
    const SDL_Rect rect = painter.FocusedCaret().value_or(SDL_Rect{bounds.left, bounds.top, box->width, box->height});
    const bool starting = !SDL_IsTextInputActive();
    if (starting) SDL_StartTextInput();
    if (starting || !SDL_RectEquals(&rect, &told_)) SDL_SetTextInputRect(&rect);
    told_ = rect;
  }

 private:
  SDL_Rect told_{};  // the rectangle the input method was last told of
};

// The window system kept no copy of the window's pixels, or let them go.
bool LosesTheFrame(const SDL_Event& event) {
  return event.type == SDL_WINDOWEVENT &&
         (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
}

// Sleeps until the next input or the next due timer, whichever comes first.
bool WaitForEvent(const Form1& form, SDL_Event& event) {
  const auto due = form.timers.NextDue();
  if (!due) return SDL_WaitEvent(&event) == 1;
  const auto wait = std::clamp<std::int64_t>(*due - form.platform.Milliseconds(), 0, SDL_MAX_SINT32);
  return SDL_WaitEventTimeout(&event, static_cast<int>(wait)) == 1;
}

}  // namespace

int RunGame(const std::function<void(Form1&)>& prepare) {
  // Without this hint X11's software renderer runs through GL: slower to
  // start and several times the memory.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // An input method's composition comes whole, with its caret and the clause
  // it converts, not cut into pieces that tell neither.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "nagitama2: cannot start the display: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow(Form1::kCaption, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                        Form1::kClientArea.width, Form1::kClientArea.height, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "nagitama2: cannot open the window: %s\n", SDL_GetError());
    return 1;
  }
  const std::string assets = AssetsFolder();
  SetIcon(window, assets);
  const FrameExtents frame = PrepareForWindowManager(window, Form1::kCaption);

  std::unique_ptr<WindowPainter> painter;
  std::unique_ptr<Form1> form;
  // Only a frame that differs from the one on screen is presented.
  auto present = [&] {
    if (painter->Paint(*form)) SDL_RenderPresent(renderer);
  };
  SdlPlatform platform(window, frame, present);
  form = std::make_unique<Form1>(platform);
  const auto fontFile = FindWindowFontFile(std::string(Form1::kCaption) + CaptionsOf(form->window));
  if (!fontFile) std::fprintf(stderr, "nagitama2: no Japanese Gothic font found; captions are left out\n");
  painter = std::make_unique<WindowPainter>(renderer, assets, fontFile);
  EventRouter router(*form);
  InputMethodKeys inputMethodKeys;
  TextFocus textFocus;

  form->InitializeGame();
  if (prepare) prepare(*form);
  SDL_ShowWindow(window);
  for (;;) {
    present();
    textFocus.Follow(*form, *painter);
    SDL_Event event;
    if (WaitForEvent(*form, event)) {
      do {
        if (LosesTheFrame(event)) painter->Invalidate();
        inputMethodKeys.See(event, router);
        Deliver(event, router);
      } while (SDL_PollEvent(&event));
      inputMethodKeys.QueueEmptied(router);
    }
    while (form->timers.FireOneDue(platform.Milliseconds())) {
    }
  }
}

}  // namespace nagitama
