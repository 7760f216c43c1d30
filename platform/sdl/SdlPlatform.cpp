#include "platform/sdl/SdlPlatform.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "platform/ClockText.h"

namespace nagitama {
namespace {

// A movement loop's step stays this long on screen: a slide of 140 steps
// then takes about half a second.
constexpr Uint32 kMovementStepMs = 3;

std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// The frame as SDL knows it: none until the window has been shown and framed.
FrameExtents SdlFrameOf(SDL_Window* window) {
  FrameExtents f;
  if (SDL_GetWindowBordersSize(window, &f.top, &f.left, &f.bottom, &f.right) != 0) return {};
  return f;
}

}  // namespace

SdlPlatform::SdlPlatform(SDL_Window* window, FrameExtents frame, std::function<void()> present)
    : window_(window), frame_(frame), present_(std::move(present)) {}

std::string SdlPlatform::TimeOfDay() const {
  const std::tm now = LocalNow();
  return FormatTimeOfDay(now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec);
}

std::string SdlPlatform::Today() const {
  const std::tm now = LocalNow();
  return FormatDate(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
}

std::int64_t SdlPlatform::Milliseconds() const { return static_cast<std::int64_t>(SDL_GetTicks64()); }

void SdlPlatform::ReseedFromClock() {
  random_.Reseed(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double SdlPlatform::NextUniform() { return random_.NextUniform(); }

std::optional<std::string> SdlPlatform::ReadFirstLine(const std::string& bareName) {
  return files_.ReadFirstLine(bareName);
}

bool SdlPlatform::ReplaceFiles(std::span<const FileContents> files) { return files_.Replace(files); }

Size SdlPlatform::ScreenSize() const {
  SDL_Rect bounds{0, 0, 0, 0};
  SDL_GetDisplayBounds(0, &bounds);
  return {bounds.w, bounds.h};
}

Size SdlPlatform::WindowOuterSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w + frame_.left + frame_.right, h + frame_.top + frame_.bottom};
}

void SdlPlatform::MoveWindow(int left, int top) {
  // SDL places the client area, and on X it takes off the frame it knows:
  // none before the window is shown, when X places the frame's corner itself.
  const FrameExtents known = SdlFrameOf(window_);
  SDL_SetWindowPosition(window_, left + known.left, top + known.top);
}

void SdlPlatform::ShowMovementStep() {
  present_();
  SDL_Delay(kMovementStepMs);
}

void SdlPlatform::EndProgram() {
  SDL_Quit();
  std::exit(0);
}

}  // namespace nagitama
