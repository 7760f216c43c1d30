// What the window tells an X window manager that SDL does not, and the frame
// the window manager puts around it.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

namespace nagitama {

struct FrameExtents {
  int left = 0, right = 0, top = 0, bottom = 0;
};

// Before the window is first shown: offers only minimise and close, gives
// WM_NAME the caption in a form that window managers reading only WM_NAME
// show, and asks the window manager what frame the window will get, so that
// it can be centred before it appears. Off X11, without a window manager or
// without an answer in time, the frame is none.
FrameExtents PrepareForWindowManager(SDL_Window* window, const std::string& captionUtf8);

// The text in X's compound text encoding, for the Japanese and ASCII that it
// can hold (JIS X 0208 and ASCII); none for any other character.
std::optional<std::string> CompoundTextOf(const std::string& utf8);

}  // namespace nagitama
