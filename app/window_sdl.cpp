#include "app/window_sdl.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>

#include "app/game.h"
#include "app/window_scale.h"
#include "app/window_x11.h"
#include "engine/input.h"
#include "engine/system.h"

namespace app {
namespace {
struct Win {
  SDL_Window* window = nullptr;
  // With a real GPU SDL's renderer scales the picture; without one (renderer null) we scale
  // it ourselves into the window's own pixels, which SDL's generic stretch does far slower.
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  bool swap_rb = false;  // the texture or the window holds ARGB: red and blue trade places
  bool gl = false;       // the renderer draws with OpenGL, whose rows count from the bottom
  std::unique_ptr<XWindowSize> x_size;
  // The X server's answer is a round trip: asked again only after a window event, a size or
  // fullscreen request, or a change in the size SDL draws for.
  bool x_stale = true;
  int x_for_w = 0, x_for_h = 0, x_w = 0, x_h = 0;
  bool x_known = false;
  Viewport shown;  // where the last picture landed, in window pixels
  SDL_GameController* pad = nullptr;
  int pad_instance = -1;
  std::chrono::steady_clock::time_point last;
  std::array<int, SDL_NUM_SCANCODES> key_codes{};        // the code each held key went down as
  unsigned centred = 0;                                  // centring requests carried out
  std::array<SDL_FingerID, eng::kTouchPoints> finger{};  // the finger on each touch point
  std::array<bool, eng::kTouchPoints> finger_down{};
  WindowScaler scaler;
};
Win& win() {
  static Win w;
  return w;
}

void apply_state() {
  Win& w = win();
  if (!w.window) return;
  const eng::WindowState& s = eng::window_state();
  SDL_SetWindowTitle(w.window, s.caption.c_str());
  bool fs = (SDL_GetWindowFlags(w.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (fs != s.fullscreen) {
    SDL_SetWindowFullscreen(w.window, s.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    w.x_stale = true;
  }
  if (!s.fullscreen) {
    int cw, ch;
    SDL_GetWindowSize(w.window, &cw, &ch);
    if (cw != s.width || ch != s.height) {
      SDL_SetWindowSize(w.window, s.width, s.height);
      w.x_stale = true;
    }
    // Each request centres once: later changes (a caption) leave a moved window where it is.
    if (s.centre_requests != w.centred) {
      SDL_SetWindowPosition(w.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
      w.centred = s.centre_requests;
    }
  }
}

void open_pad(int device) {
  Win& w = win();
  if (w.pad || !SDL_IsGameController(device)) return;
  w.pad = SDL_GameControllerOpen(device);
  if (w.pad) {
    w.pad_instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(w.pad));
    eng::input_set_pad_connected(0, true);
  }
}
SDL_Window* create_window() {
  SDL_Window* window =
      SDL_CreateWindow(kGameName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, SDL_WINDOW_RESIZABLE);
  if (!window) std::fprintf(stderr, "cannot open a window: %s\n", SDL_GetError());
  return window;
}

// How a window's pixel format orders the channels when it is one we fill directly: 1 as the
// picture does, 2 with red and blue swapped, 0 not one of ours.
int fill_order(Uint32 format) {
  switch (format) {
    case SDL_PIXELFORMAT_ABGR8888:
    case SDL_PIXELFORMAT_BGR888: return 1;
    case SDL_PIXELFORMAT_ARGB8888:
    case SDL_PIXELFORMAT_RGB888: return 2;
    default: return 0;
  }
}

// The window's own pixels, which present() fills and shows without a renderer.
bool use_window_pixels(Win& w) {
  // Without this SDL may stand a GL texture in for the window's framebuffer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Surface* s = SDL_GetWindowSurface(w.window);
  int order = s ? fill_order(s->format->format) : 0;
  w.swap_rb = order == 2;
  return order != 0;
}

// The streaming texture of a renderer, in the format the pixels end up in when that is one
// of the byte orders we fill directly, so SDL copies and scales without converting.
bool create_texture(Win& w) {
  Uint32 format = SDL_PIXELFORMAT_RGBA32;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(w.renderer, &info) == 0) {
    Uint32 want = info.num_texture_formats > 0 ? info.texture_formats[0] : 0;
    if (info.flags & SDL_RENDERER_SOFTWARE) {
      SDL_Surface* fb = SDL_GetWindowSurface(w.window);
      if (fb) want = fb->format->format;
    }
    if (want == SDL_PIXELFORMAT_ARGB8888 || want == SDL_PIXELFORMAT_RGB888) format = want;
    w.gl = std::strncmp(info.name, "opengl", 6) == 0;
  }
  w.swap_rb = format != SDL_PIXELFORMAT_RGBA32;
  w.texture = SDL_CreateTexture(w.renderer, format, SDL_TEXTUREACCESS_STREAMING, 640, 480);
  // The picture is opaque: no blending.
  if (w.texture) SDL_SetTextureBlendMode(w.texture, SDL_BLENDMODE_NONE);
  return w.texture != nullptr;
}

// A graphics device the kernel offers for rendering; without one every GL is drawn by the
// processor, and even loading it costs tens of megabytes.
bool gpu_present() {
#ifdef __linux__
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
    if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
#else
  return true;
#endif
}

// The GL behind an OpenGL renderer is drawn in software (llvmpipe, softpipe, swrast).
bool renderer_is_software_gl(SDL_Renderer* r) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* name = get ? get(kGlRenderer) : nullptr;
  if (!name) return false;
  const char* n = reinterpret_cast<const char*>(name);
  return std::strstr(n, "llvmpipe") || std::strstr(n, "softpipe") || std::strstr(n, "Software Rasterizer") ||
         std::strstr(n, "swrast");
}
// The size the window really has, within the `w` x `h` SDL draws for: smaller when SDL takes
// a fullscreen request as done that no window manager carried out.
void real_size(Win& win, int& w, int& h) {
  if (!win.x_size) return;
  if (win.x_stale || w != win.x_for_w || h != win.x_for_h) {
    win.x_known = win.x_size->get(win.x_w, win.x_h);
    win.x_stale = false;
    win.x_for_w = w;
    win.x_for_h = h;
  }
  if (!win.x_known) return;
  w = std::min(w, win.x_w);
  h = std::min(h, win.x_h);
}

// A window position as a position on the picture.
void to_picture(const Win& w, int& x, int& y) {
  if (w.shown.w <= 0 || w.shown.h <= 0) return;
  x = (x - w.shown.x) * 640 / w.shown.w;
  y = (y - w.shown.y) * 480 / w.shown.h;
}
}  // namespace

bool window_open() {
  Win& w = win();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "cannot start the display: %s\n", SDL_GetError());
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  w.window = create_window();
  if (!w.window) return false;
  if (gpu_present()) {
    w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (w.renderer && renderer_is_software_gl(w.renderer)) {
      // A GL drawn by the processor costs far more than filling the window's own pixels.
      SDL_DestroyRenderer(w.renderer);
      SDL_DestroyWindow(w.window);
      w.renderer = nullptr;
      w.window = create_window();
      if (!w.window) return false;
    }
  }
  // A window whose pixels are in no order we fill gets SDL's software renderer instead.
  if (!w.renderer && !use_window_pixels(w)) {
    w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
    if (!w.renderer) return false;
  }
  if (w.renderer && !create_texture(w)) return false;
  w.x_size = std::make_unique<XWindowSize>(w.window);
  return true;
}

void window_attach() {
  Win& w = win();
  SDL_DisplayMode dm;
  if (SDL_GetDesktopDisplayMode(0, &dm) == 0) {
    eng::window_state().display_w = dm.w;
    eng::window_state().display_h = dm.h;
  }
  for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
    if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) eng::input_set_touch_screen();
  eng::window_set_backend({apply_state});
  eng::set_message_backend([](const std::string& text) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "", text.c_str(), win().window);
  });
  apply_state();
  w.last = std::chrono::steady_clock::now();
}

void window_close() {
  Win& w = win();
  eng::window_set_backend({});
  eng::set_message_backend({});
  if (w.pad) SDL_GameControllerClose(w.pad);
  if (w.texture) SDL_DestroyTexture(w.texture);
  if (w.renderer) SDL_DestroyRenderer(w.renderer);
  if (w.window) SDL_DestroyWindow(w.window);
  w = Win{};
  SDL_Quit();
}

bool window_poll() {
  Win& w = win();
  SDL_Event e;
  bool open = true;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: open = false; break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // A key goes up under the code it went down with, even when Num Lock or the layout
        // changed while it was held.
        int sc = e.key.keysym.scancode;
        if (sc < 0 || sc >= SDL_NUM_SCANCODES) break;
        int& held = w.key_codes[sc];
        if (e.type == SDL_KEYDOWN) {
          if (held > 0) break;  // a repeat
          int vk = eng::vk_from_sdl_keycode(e.key.keysym.sym, (e.key.keysym.mod & KMOD_NUM) != 0);
          if (vk < 0) vk = eng::vk_from_sdl_scancode(sc);
          if (vk <= 0) break;
          held = vk;
          eng::input_set_physical_key(vk, true);
        } else if (held > 0) {
          eng::input_set_physical_key(held, false);
          held = 0;
        }
        break;
      }
      case SDL_WINDOWEVENT:
        w.x_stale = true;
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          eng::input_clear_all();
          w.key_codes.fill(0);
          w.finger_down.fill(false);
        }
        break;
      case SDL_CONTROLLERDEVICEADDED: open_pad(e.cdevice.which); break;
      case SDL_CONTROLLERDEVICEREMOVED:
        if (w.pad && e.cdevice.which == w.pad_instance) {
          SDL_GameControllerClose(w.pad);
          w.pad = nullptr;
          w.pad_instance = -1;
          eng::input_set_pad_connected(0, false);
          // Another pad still plugged in takes over as the first one.
          for (int i = 0; i < SDL_NumJoysticks() && !w.pad; ++i) open_pad(i);
        }
        break;
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP:
        if (e.cbutton.which == w.pad_instance)
          eng::input_set_pad_button(0, eng::pad_button_from_sdl_button(e.cbutton.button),
                                    e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (e.caxis.which == w.pad_instance) {
          double v = e.caxis.value / 32767.0;
          if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) eng::input_set_pad_axis(0, 0, v);
          if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) eng::input_set_pad_axis(0, 1, -v);
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Each finger keeps the touch point it landed on; a fifth finger is not seen.
        int n = -1;
        for (int i = 0; i < eng::kTouchPoints; ++i)
          if (w.finger_down[i] && w.finger[i] == e.tfinger.fingerId) n = i;
        if (n < 0 && e.type == SDL_FINGERDOWN)
          for (int i = eng::kTouchPoints - 1; i >= 0; --i)
            if (!w.finger_down[i]) n = i;
        if (SDL_GetTouchDeviceType(e.tfinger.touchId) == SDL_TOUCH_DEVICE_DIRECT) eng::input_set_touch_screen();
        if (n < 0) break;
        w.finger[n] = e.tfinger.fingerId;
        w.finger_down[n] = e.type != SDL_FINGERUP;
        eng::input_set_touch(n, e.type != SDL_FINGERUP, e.tfinger.x * 640.0, e.tfinger.y * 480.0);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEMOTION: {
        // The mouse stands in for touch point 0 on a desktop.
        if (e.type == SDL_MOUSEMOTION && !(e.motion.state & SDL_BUTTON_LMASK)) break;
        int mx = e.type == SDL_MOUSEMOTION ? e.motion.x : e.button.x;
        int my = e.type == SDL_MOUSEMOTION ? e.motion.y : e.button.y;
        if (e.type != SDL_MOUSEMOTION && e.button.button != SDL_BUTTON_LEFT) break;
        if ((e.type == SDL_MOUSEMOTION ? e.motion.which : e.button.which) == SDL_TOUCH_MOUSEID) break;
        to_picture(w, mx, my);
        eng::input_set_touch(0, e.type != SDL_MOUSEBUTTONUP, mx, my);
        break;
      }
      default: break;
    }
  }
  return open;
}

void window_present(const eng::Image& pic) {
  Win& w = win();
  if (pic.w != 640 || pic.h != 480) return;
  if (!w.renderer) {
    SDL_Surface* s = SDL_GetWindowSurface(w.window);  // a new one after each resize
    if (!s || fill_order(s->format->format) == 0 || (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0)) return;
    // Only the part the window really has is shown: the picture goes there. A surface SDL made
    // anew (after a resize) holds nothing of what the scaler drew.
    int dw = s->w, dh = s->h;
    real_size(w, dw, dh);
    const bool fresh = s->userdata != &w.scaler;
    s->userdata = &w.scaler;
    w.scaler.scale(pic, {static_cast<uint32_t*>(s->pixels), s->pitch, dw, dh, fill_order(s->format->format) == 2},
                   fresh);
    w.shown = fit_viewport(dw, dh, 640, 480);
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    SDL_Rect shown{0, 0, dw, dh};
    SDL_UpdateWindowSurfaceRects(w.window, &shown, 1);
    return;
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (!w.texture || SDL_LockTexture(w.texture, nullptr, &pixels, &pitch) != 0) return;
  for (int y = 0; y < 480; ++y) {
    const uint32_t* from = &pic.px[size_t(y) * 640];
    uint32_t* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + size_t(y) * size_t(pitch));
    if (!w.swap_rb) {
      std::memcpy(to, from, 640 * 4);
      continue;
    }
    for (int x = 0; x < 640; ++x) {
      uint32_t p = from[x];
      to[x] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
    }
  }
  SDL_UnlockTexture(w.texture);
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(w.renderer, &ow, &oh) != 0) return;
  int dw = ow, dh = oh;
  real_size(w, dw, dh);
  w.shown = fit_viewport(dw, dh, 640, 480);
  // The real drawable lies at the top left of the one SDL draws for; GL counts rows from the
  // bottom, so there the picture moves down by what SDL thinks is there and is not.
  SDL_Rect to{w.shown.x, w.shown.y + (w.gl ? oh - dh : 0), w.shown.w, w.shown.h};
  SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
  SDL_RenderClear(w.renderer);
  SDL_RenderCopy(w.renderer, w.texture, nullptr, &to);
  SDL_RenderPresent(w.renderer);
}

double window_pace(double room_speed) {
  using clock = std::chrono::steady_clock;
  Win& w = win();
  const auto target = std::chrono::duration<double>(room_speed > 0 ? 1.0 / room_speed : 1.0 / 30);
  // The kernel wakes an absolute sleep a few tens of microseconds late: no spinning.
  std::this_thread::sleep_until(w.last + std::chrono::duration_cast<clock::duration>(target));
  auto now = clock::now();
  double sec = std::chrono::duration<double>(now - w.last).count();
  w.last = now;
  return sec;
}

}  // namespace app
