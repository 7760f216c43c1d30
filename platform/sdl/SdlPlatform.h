// The platform services on a real desktop: SDL2 for the window, the local
// clock, our clock-seeded generator and the data files in the current folder.
#pragma once

#include <SDL.h>

#include <functional>

#include "platform/ClockSeededRandom.h"
#include "platform/DataFolder.h"
#include "platform/FileCalls.h"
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
  std::optional<std::string> ReadFirstLine(const std::string& bareName) override;
  bool ReplaceFiles(std::span<const FileContents> files) override;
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
  FileCalls fileCalls_;
  DataFolder files_{"", fileCalls_};
};

}  // namespace nagitama
