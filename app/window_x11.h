#pragma once
// The size an X window really has. SDL takes a fullscreen request as carried out, but with no
// window manager to carry it out the window keeps its size; only the X server knows it then.
struct SDL_Window;

namespace app {

class XWindowSize {
 public:
  // Works for a window of SDL's X11 driver; on any other, get() answers false.
  explicit XWindowSize(SDL_Window* window);
  ~XWindowSize();
  XWindowSize(const XWindowSize&) = delete;
  XWindowSize& operator=(const XWindowSize&) = delete;
  // One round trip to the server.
  bool get(int& w, int& h) const;

 private:
  void* lib_ = nullptr;  // SDL's own libX11, held while we call into it
  void* display_ = nullptr;
  unsigned long window_ = 0;
  void* geometry_ = nullptr;  // XGetGeometry
};

}  // namespace app
