/*
 * Reads a window's true size by calling XGetGeometry through the libX11 already in the process.
 * The constructor gathers the library handle, display and window, and get() queries the server
 * with them.
 */
#include "app/window_x11.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <dlfcn.h>

namespace app {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {
using GetGeometry = Status (*)(Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);
}

XWindowSize::XWindowSize(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads this version to know the struct's layout, so it must be filled in before the query.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  // SDL loaded libX11 itself; the game links none of it.
  lib_ = ::dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (!lib_) return;
  geometry_ = ::dlsym(lib_, "XGetGeometry");
  display_ = info.info.x11.display;
  window_ = info.info.x11.window;
}

XWindowSize::~XWindowSize() {
  // RTLD_NOLOAD still adds a reference when it finds the library; this gives it back.
  if (lib_) ::dlclose(lib_);
}

bool XWindowSize::get(int& w, int& h) const {
  // A null geometry_ covers each early exit of the constructor; on false, w and h keep their
  // values.
  if (!geometry_) return false;
  Window root;
  int x, y;
  unsigned width, height, border, depth;
  auto geometry = reinterpret_cast<GetGeometry>(geometry_);
  if (!geometry(static_cast<Display*>(display_), window_, &root, &x, &y, &width, &height, &border, &depth))
    return false;
  w = static_cast<int>(width);
  h = static_cast<int>(height);
  return true;
}
#else
XWindowSize::XWindowSize(SDL_Window*) {}
XWindowSize::~XWindowSize() = default;
bool XWindowSize::get(int&, int&) const { return false; }
#endif

}  // namespace app
