// The platform services on a real desktop: SDL2 for the window, the local
// clock, our clock-seeded generator and code page 932 files in the current folder.
#pragma once

#include <SDL.h>

#include <functional>

#include "platform/ClockSeededRandom.h"
#include "platform/CodePage932Files.h"
#include "platform/Platform.h"
#include "platform/sdl/X11WindowManager.h"

namespace nagitama {

class SdlPlatform : public Platform {
 public:
  // `frame` is what the window manager puts around the window; `present`
  // draws the window as it stands now and puts it on screen.
  SdlPlatform(SDL_Window* window, FrameExtents frame, std::function<void()> present);

  std::string TimeOfDay() const override;
  std::string Today() const override;
  std::int64_t Milliseconds() const override;
  void ReseedFromClock() override;
  double NextUniform() override;
  std::optional<std::string> ReadTextFile(const std::string& bareName) override;
  bool WriteTextFile(const std::string& bareName, const std::string& utf8) override;
  Size ScreenSize() const override;
  Size WindowOuterSize() const override;
  void MoveWindow(int left, int top) override;
  void ShowMovementStep() override;
  [[noreturn]] void EndProgram() override;

 private:
  SDL_Window* window_;
  FrameExtents frame_;
  std::function<void()> present_;
  ClockSeededRandom random_;
  CodePage932Folder files_{""};
};

}  // namespace nagitama
