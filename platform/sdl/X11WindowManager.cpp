#include "platform/sdl/X11WindowManager.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <iconv.h>

#include <memory>
#include <vector>

namespace nagitama {
namespace {

// A window manager that announces the request answers it within a few
// milliseconds, or later on a machine under load; one that never does costs
// no more than this at start-up.
constexpr Uint64 kFrameAnswerPatienceMs = 2000;

// The window-manager hints that Motif defined and every X window manager reads.
constexpr unsigned long kHintFunctions = 1L << 0, kHintDecorations = 1L << 1;
constexpr unsigned long kFunctionMove = 1L << 2, kFunctionMinimise = 1L << 3, kFunctionClose = 1L << 5;
constexpr unsigned long kDecorBorder = 1L << 1, kDecorTitle = 1L << 3, kDecorMenu = 1L << 4, kDecorMinimise = 1L << 5;

struct XFreeDeleter {
  void operator()(unsigned char* data) const { XFree(data); }
};

// The items of a property of format 32, which Xlib hands over as longs.
std::vector<long> Property(Display* display, Window window, Atom property, Atom type) {
  Atom actualType = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* raw = nullptr;
  const int status =
      XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format, &count, &left, &raw);
  const std::unique_ptr<unsigned char, XFreeDeleter> data(raw);
  if (status != Success || actualType != type || format != 32 || !data) return {};
  const long* items = reinterpret_cast<const long*>(data.get());
  return {items, items + count};
}

bool ManagerAnswersFrameRequests(Display* display, Atom request) {
  for (const long atom :
       Property(display, DefaultRootWindow(display), XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM)) {
    if (static_cast<Atom>(atom) == request) return true;
  }
  return false;
}

void OfferOnlyMinimiseAndClose(Display* display, Window window) {
  const Atom hints = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  const long values[5] = {kHintFunctions | kHintDecorations, kFunctionMove | kFunctionMinimise | kFunctionClose,
                          kDecorBorder | kDecorTitle | kDecorMenu | kDecorMinimise, 0, 0};
  XChangeProperty(display, window, hints, hints, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(values),
                  5);
}

// SDL writes WM_NAME in the C locale's Latin-1, which turns Japanese into mojibake.
void NameInCompoundText(Display* display, Window window, const std::string& captionUtf8) {
  auto text = CompoundTextOf(captionUtf8);
  if (!text) return;
  XTextProperty name{reinterpret_cast<unsigned char*>(text->data()), XInternAtom(display, "COMPOUND_TEXT", False), 8,
                     text->size()};
  XSetWMName(display, window, &name);
}

// Asks before the window is mapped (_NET_REQUEST_FRAME_EXTENTS); the answer
// comes as the window's _NET_FRAME_EXTENTS, read without taking SDL's events.
FrameExtents AskForFrame(Display* display, Window window) {
  const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
  if (!ManagerAnswersFrameRequests(display, request)) return {};
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = request;
  event.xclient.format = 32;
  XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XFlush(display);
  const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
  for (const Uint64 deadline = SDL_GetTicks64() + kFrameAnswerPatienceMs; SDL_GetTicks64() < deadline; SDL_Delay(1)) {
    if (const std::vector<long> e = Property(display, window, extents, XA_CARDINAL); e.size() == 4) {
      return {static_cast<int>(e[0]), static_cast<int>(e[1]), static_cast<int>(e[2]), static_cast<int>(e[3])};
    }
  }
  return {};
}

}  // namespace

FrameExtents PrepareForWindowManager(SDL_Window* window, const std::string& captionUtf8) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  Display* display = info.info.x11.display;
  const Window xWindow = info.info.x11.window;
  // The frame depends on the decorations, so they are set first.
  OfferOnlyMinimiseAndClose(display, xWindow);
  NameInCompoundText(display, xWindow, captionUtf8);
  return AskForFrame(display, xWindow);
}

std::optional<std::string> CompoundTextOf(const std::string& utf8) {
  const iconv_t toEucJp = iconv_open("EUC-JP", "UTF-8");
  if (toEucJp == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  // EUC-JP takes at most three bytes for a character that UTF-8 writes in two or more.
  std::string euc(2 * utf8.size(), '\0');
  char* in = const_cast<char*>(utf8.data());
  char* out = euc.data();
  std::size_t inLeft = utf8.size(), outLeft = euc.size();
  const bool converted = iconv(toEucJp, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(toEucJp);
  if (!converted) return std::nullopt;
  euc.resize(euc.size() - outLeft);
  // EUC-JP is ASCII beside JIS X 0208 in the right half, which compound
  // text holds once that half is designated; its other two sets it cannot.
  bool rightHalf = false;
  for (const char c : euc) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0x8E || byte == 0x8F) return std::nullopt;
    rightHalf = rightHalf || byte >= 0x80;
  }
  return rightHalf ? "\x1b$)B" + euc : euc;
}

}  // namespace nagitama
