// Preloaded into a program under measurement: notes when its first frame
// reaches the display, so start-up is timed without changing the program.
//
// The first present of a shown window writes CLOCK_MONOTONIC in nanoseconds
// to the file named by FIRST_FRAME_FILE. The stamp is taken once the real
// call has returned: on X11 SDL syncs with the server before returning, so
// the frame is on the screen by then.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

bool stamped = false;

void StampFirstFrame(SDL_Window* window) {
  if (stamped || !window || !(SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN)) return;
  stamped = true;
  const char* path = std::getenv("FIRST_FRAME_FILE");
  if (!path) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[32];
  const int length = std::snprintf(line, sizeof line, "%lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
  // One write of a whole line, so that a reader never takes half a stamp.
  const int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  if (write(fd, line, static_cast<size_t>(length)) != length) std::perror("first_frame_probe");
  close(fd);
}

template <class Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  static const auto real = Real<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
  real(renderer);
  StampFirstFrame(SDL_RenderGetWindow(renderer));
}

// Programs that draw on the window surface instead of through a renderer.
extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
  static const auto real = Real<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
  const int result = real(window);
  StampFirstFrame(window);
  return result;
}
