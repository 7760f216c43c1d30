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

struct Borders {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// The frame's size is known only once a window manager has framed the window.
Borders FrameOf(SDL_Window* window) {
  Borders b;
  if (SDL_GetWindowBordersSize(window, &b.top, &b.left, &b.bottom, &b.right) != 0) return {};
  return b;
}

}  // namespace

SdlPlatform::SdlPlatform(SDL_Window* window, std::function<void()> present)
    : window_(window), present_(std::move(present)) {}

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
  const Borders b = FrameOf(window_);
  return {w + b.left + b.right, h + b.top + b.bottom};
}

void SdlPlatform::MoveWindow(int left, int top) {
  // SDL places the client area; the game places the outer frame.
  const Borders b = FrameOf(window_);
  SDL_SetWindowPosition(window_, left + b.left, top + b.top);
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
