/*
 * Turns raw key, gamepad and touch events into per-frame states that game code can query. The
 * input_set_ functions write into source fields of one shared InputState. input_begin_frame() then
 * moves the old states to prev, builds cur from the sources, and the query functions compare the
 * two to tell held, pressed and released apart. It has to run once per frame before the queries,
 * since a second run would erase the edges of the first. The tables at the end translate SDL keys
 * and buttons into the codes used as array indexes here.
 */
#include "engine/input.h"

#include <SDL2/SDL.h>

#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace eng {
namespace {

// A slot in InputState::vkeys. Its index is the number handed to the caller, so a deleted key is
// only marked unused and the slot waits for the next add.
struct VirtualKey {
  bool used = false;
  double x = 0, y = 0, w = 0, h = 0;
  int vk = 0;
};

// src takes button changes as they arrive; cur and prev change only in input_begin_frame(). The
// axes have no such pair: gamepad_axis_value() reads the latest value written.
struct Pad {
  bool connected = false;
  std::array<bool, kPadButtons> src{}, cur{}, prev{};
  std::array<double, 2> axis{};
};

// The down state is sampled per frame like a pad button, while x and y are overwritten at once by
// input_set_touch().
struct Touch {
  bool src = false, cur = false, prev = false;
  double x = 0, y = 0;
};

struct InputState {
  // Physical and simulated presses are kept apart so that releasing a simulated key does not let
  // go of one the player still holds, and the reverse.
  std::array<bool, kKeys> physical{}, simulated{}, cur{}, prev{};
  bool any_went_down = false, any_went_up = false;  // some real key, this frame
  int lastkey = 0;
  std::array<Pad, kPads> pads;
  std::array<Touch, kTouchPoints> touch;
  bool touch_screen = false;
  std::function<void()> on_touch_screen;
  std::vector<VirtualKey> vkeys;
};

// Built on first use, so it is ready even if another file's static initializer calls in here.
InputState& in() {
  static InputState s;
  return s;
}

bool valid_vk(int vk) { return vk >= 0 && vk < kKeys; }

}  // namespace

void input_set_physical_key(int vk, bool down) {
  if (valid_vk(vk)) in().physical[vk] = down;
}
void input_set_pad_connected(int pad, bool connected) {
  if (pad < 0 || pad >= kPads) return;
  Pad& p = in().pads[pad];
  p.connected = connected;
  // A pad that drops out can send no more releases, so its sources are emptied here; otherwise a
  // button held at that moment would be down again on reconnection.
  if (!connected) {
    p.src.fill(false);
    p.axis.fill(0);
  }
}
void input_set_pad_button(int pad, int button, bool down) {
  if (pad >= 0 && pad < kPads && button >= 0 && button < kPadButtons) in().pads[pad].src[button] = down;
}
void input_set_pad_axis(int pad, int axis, double value) {
  if (pad >= 0 && pad < kPads && axis >= 0 && axis < 2) in().pads[pad].axis[axis] = value;
}
void input_set_touch(int n, bool down, double x, double y) {
  if (n < 0 || n >= kTouchPoints) return;
  Touch& t = in().touch[n];
  t.src = down;
  t.x = x;
  t.y = y;
}
// Clears sources and leaves cur alone, so the next input_begin_frame() still sees the keys go from
// down to up and reports them as released. Simulated presses stay held until
// keyboard_key_release().
void input_clear_all() {
  InputState& s = in();
  s.physical.fill(false);
  for (Pad& p : s.pads) p.src.fill(false);
  for (Touch& t : s.touch) t.src = false;
}

void input_begin_frame() {
  InputState& s = in();
  // Must come before cur is rebuilt: prev is what every edge below is measured against.
  s.prev = s.cur;
  std::array<bool, kKeys> now{};
  for (int k = 0; k < kKeys; ++k) now[k] = s.physical[k] || s.simulated[k];
  // Touches are sampled ahead of the virtual keys, which test t.cur, so a finger and the key under
  // it go down in the same frame.
  for (Touch& t : s.touch) {
    t.prev = t.cur;
    t.cur = t.src;
  }
  for (const VirtualKey& v : s.vkeys) {
    if (!v.used || !valid_vk(v.vk)) continue;
    // The left and top edges belong to the area, the right and bottom ones do not: x = 10 with w =
    // 20 covers 10 up to but not including 30. Two areas side by side therefore never both answer
    // to one point on their border.
    for (const Touch& t : s.touch)
      if (t.cur && t.x >= v.x && t.x < v.x + v.w && t.y >= v.y && t.y < v.y + v.h) now[v.vk] = true;
  }
  // The plain Shift, Control and Alt codes are down while either key of the pair is; the
  // last key remembers the plain code, as Windows reports it.
  const std::array<std::array<int, 3>, 3> pairs{
      {{vk_shift, vk_lshift, vk_rshift}, {vk_control, vk_lcontrol, vk_rcontrol}, {vk_alt, vk_lalt, vk_ralt}}};
  // Runs after physical, simulated and virtual keys are merged and before the edges are taken, so
  // the plain codes get edges too. With both Shift keys held, letting go of one leaves vk_shift
  // down and gives it no release. A plain code set directly by a source is kept.
  for (const auto& p : pairs) now[p[0]] = now[p[0]] || now[p[1]] || now[p[2]];
  bool any = false;
  s.any_went_down = s.any_went_up = false;
  // Starts at 2 because slots 0 and 1 are vk_nokey and vk_anykey, which are results of this loop;
  // counting them as keys would feed the answer back into itself.
  for (int k = 2; k < kKeys; ++k) {
    // Covers codes 160 to 165, the left and right modifiers. Left Shift sets both 160 and 16, and
    // skipping 160 leaves lastkey at 16. When several other keys go down in one frame, the highest
    // code wins.
    bool sided = k >= vk_lshift && k <= vk_ralt;
    if (now[k] && !s.prev[k]) {
      if (!sided) s.lastkey = k;
      s.any_went_down = true;
    }
    if (!now[k] && s.prev[k]) s.any_went_up = true;
    any = any || now[k];
  }
  // Stored like ordinary keys, so keyboard_check() needs no special case for them. Exactly one of
  // the two is down after each sample.
  now[vk_anykey] = any;
  now[vk_nokey] = !any;
  s.cur = now;
  for (Pad& p : s.pads) {
    p.prev = p.cur;
    // A pad that is not connected samples as all buttons up, even if a button was set on it.
    p.cur = p.connected ? p.src : std::array<bool, kPadButtons>{};
  }
}

bool keyboard_check(int vk) { return valid_vk(vk) && in().cur[vk]; }
// vk_anykey went down (up) when any one key did, even while others stay held.
bool keyboard_check_pressed(int vk) {
  if (vk == vk_anykey) return in().any_went_down;
  return valid_vk(vk) && in().cur[vk] && !in().prev[vk];
}
bool keyboard_check_released(int vk) {
  if (vk == vk_anykey) return in().any_went_up;
  return valid_vk(vk) && !in().cur[vk] && in().prev[vk];
}
int keyboard_lastkey() { return in().lastkey; }
void keyboard_set_lastkey(int vk) { in().lastkey = vk; }
void keyboard_key_press(int vk) {
  if (valid_vk(vk)) in().simulated[vk] = true;
}
void keyboard_key_release(int vk) {
  if (valid_vk(vk)) in().simulated[vk] = false;
}

// Reuses the first free slot before growing the list. With keys 0, 1 and 2, deleting 1 and adding
// another returns 1 again, while 0 and 2 keep their numbers. A number must not be used after its
// key is deleted, as it may then mean a newer key.
int virtual_key_add(double x, double y, double w, double h, int vk) {
  auto& v = in().vkeys;
  for (size_t i = 0; i < v.size(); ++i)
    if (!v[i].used) {
      v[i] = {true, x, y, w, h, vk};
      return static_cast<int>(i);
    }
  v.push_back({true, x, y, w, h, vk});
  return static_cast<int>(v.size() - 1);
}
void virtual_key_delete(int n) {
  auto& v = in().vkeys;
  if (n >= 0 && n < static_cast<int>(v.size())) v[n].used = false;
}
// Empties the list itself, so numbering starts again from 0 and all earlier numbers are void.
void virtual_key_delete_all() { in().vkeys.clear(); }

bool gamepad_is_connected(int pad) { return pad >= 0 && pad < kPads && in().pads[pad].connected; }
bool gamepad_button_check(int pad, int b) {
  return pad >= 0 && pad < kPads && b >= 0 && b < kPadButtons && in().pads[pad].cur[b];
}
// The check on the left also proves both indexes are in range, so prev may be read only after it;
// touch_check_pressed() relies on the same order.
bool gamepad_button_check_pressed(int pad, int b) { return gamepad_button_check(pad, b) && !in().pads[pad].prev[b]; }
double gamepad_axis_value(int pad, int axis) {
  if (!gamepad_is_connected(pad) || axis < 0 || axis > 1) return 0;
  return in().pads[pad].axis[axis];
}

void input_set_touch_screen() {
  InputState& s = in();
  if (s.touch_screen) return;
  // Set before the callback runs, so the callback sees touch_screen_present() as true and a nested
  // call returns at once. The callback runs on the first call only, so it has to be registered
  // before that.
  s.touch_screen = true;
  if (s.on_touch_screen) s.on_touch_screen();
}
void input_on_touch_screen(std::function<void()> fn) { in().on_touch_screen = std::move(fn); }
bool touch_screen_present() { return in().touch_screen; }

bool touch_check(int n) { return n >= 0 && n < kTouchPoints && in().touch[n].cur; }
bool touch_check_pressed(int n) { return touch_check(n) && !in().touch[n].prev; }
double touch_x(int n) { return n >= 0 && n < kTouchPoints ? in().touch[n].x : 0; }
double touch_y(int n) { return n >= 0 && n < kTouchPoints ? in().touch[n].y : 0; }

// ---- tables ------------------------------------------------------------------------------

int vk_from_sdl_keycode(int32_t k, bool numlock) {
  // SDL letter keycodes are lower-case ASCII and virtual-key codes are upper-case, hence the
  // shift: SDLK_c is 2 past SDLK_a and gives 'C'.
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return 112 + (k - SDLK_F1);
  // SDL numbers F13 to F24 apart from F1 to F12, so they need their own range although the results
  // run on from 123 to 124.
  if (k >= SDLK_F13 && k <= SDLK_F24) return 124 + (k - SDLK_F13);
  if (!numlock) {
    // Without Num Lock the keypad carries the navigation keys, and Windows names them so.
    static const std::map<int32_t, int> nav = {{SDLK_KP_0, 45}, {SDLK_KP_1, 35}, {SDLK_KP_2, 40},     {SDLK_KP_3, 34},
                                               {SDLK_KP_4, 37}, {SDLK_KP_5, 12}, {SDLK_KP_6, 39},     {SDLK_KP_7, 36},
                                               {SDLK_KP_8, 38}, {SDLK_KP_9, 33}, {SDLK_KP_PERIOD, 46}};
    // Has to come before the keypad range below, which would otherwise claim the digits: keypad 8
    // gives 38 here and 104 there. Keypad keys not in this map, such as Enter, fall through to the
    // main table.
    auto it = nav.find(k);
    if (it != nav.end()) return it->second;
  }
  // SDL places keypad 0 after keypad 9, so it is outside this range and is found in the table as
  // 96.
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return 97 + (k - SDLK_KP_1);
  static const std::map<int32_t, int> table = {{SDLK_BACKSPACE, 8},
                                               {SDLK_TAB, 9},
                                               {SDLK_CLEAR, 12},
                                               {SDLK_RETURN, 13},
                                               {SDLK_KP_ENTER, 13},
                                               {SDLK_LSHIFT, vk_lshift},
                                               {SDLK_RSHIFT, vk_rshift},
                                               {SDLK_LCTRL, vk_lcontrol},
                                               {SDLK_RCTRL, vk_rcontrol},
                                               {SDLK_LALT, vk_lalt},
                                               {SDLK_RALT, vk_ralt},
                                               {SDLK_PAUSE, 19},
                                               {SDLK_CAPSLOCK, 20},
                                               {SDLK_ESCAPE, 27},
                                               {SDLK_SPACE, 32},
                                               {SDLK_PAGEUP, 33},
                                               {SDLK_PAGEDOWN, 34},
                                               {SDLK_END, 35},
                                               {SDLK_HOME, 36},
                                               {SDLK_LEFT, 37},
                                               {SDLK_UP, 38},
                                               {SDLK_RIGHT, 39},
                                               {SDLK_DOWN, 40},
                                               {SDLK_SELECT, 41},
                                               {SDLK_EXECUTE, 43},
                                               {SDLK_PRINTSCREEN, 44},
                                               {SDLK_INSERT, 45},
                                               {SDLK_DELETE, 46},
                                               {SDLK_HELP, 47},
                                               {SDLK_LGUI, 91},
                                               {SDLK_RGUI, 92},
                                               {SDLK_APPLICATION, 93},
                                               {SDLK_SLEEP, 95},
                                               {SDLK_KP_0, 96},
                                               {SDLK_KP_MULTIPLY, 106},
                                               {SDLK_KP_PLUS, 107},
                                               {SDLK_SEPARATOR, 108},
                                               {SDLK_KP_MINUS, 109},
                                               {SDLK_KP_PERIOD, 110},
                                               {SDLK_KP_DIVIDE, 111},
                                               {SDLK_NUMLOCKCLEAR, 144},
                                               {SDLK_SCROLLLOCK, 145},
                                               {SDLK_AC_BACK, 166},
                                               {SDLK_AC_FORWARD, 167},
                                               {SDLK_AC_REFRESH, 168},
                                               {SDLK_AC_STOP, 169},
                                               {SDLK_AC_SEARCH, 170},
                                               {SDLK_AC_BOOKMARKS, 171},
                                               {SDLK_AC_HOME, 172},
                                               {SDLK_MUTE, 173},
                                               {SDLK_VOLUMEDOWN, 174},
                                               {SDLK_VOLUMEUP, 175},
                                               {SDLK_AUDIONEXT, 176},
                                               {SDLK_AUDIOPREV, 177},
                                               {SDLK_AUDIOSTOP, 178},
                                               {SDLK_AUDIOPLAY, 179},
                                               {SDLK_MAIL, 180},
                                               {SDLK_MEDIASELECT, 181},
                                               {SDLK_COMPUTER, 182},
                                               {SDLK_CALCULATOR, 183},
                                               {SDLK_SEMICOLON, 186},
                                               {SDLK_EQUALS, 187},
                                               {SDLK_COMMA, 188},
                                               {SDLK_MINUS, 189},
                                               {SDLK_PERIOD, 190},
                                               {SDLK_SLASH, 191},
                                               {SDLK_BACKQUOTE, 192},
                                               {SDLK_LEFTBRACKET, 219},
                                               {SDLK_BACKSLASH, 220},
                                               {SDLK_RIGHTBRACKET, 221},
                                               {SDLK_QUOTE, 222},
                                               {SDLK_LESS, 226}};
  auto it = table.find(k);
  return it == table.end() ? -1 : it->second;
}

int vk_from_sdl_scancode(int sc) {
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return 'A' + (sc - SDL_SCANCODE_A);
  // Scancodes run 1 to 9 and then 0, so 0 cannot join the range and has a table entry.
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return '1' + (sc - SDL_SCANCODE_1);
  static const std::map<int, int> table = {
      {SDL_SCANCODE_0, '0'},           {SDL_SCANCODE_MINUS, 189},         {SDL_SCANCODE_EQUALS, 187},
      {SDL_SCANCODE_LEFTBRACKET, 219}, {SDL_SCANCODE_RIGHTBRACKET, 221},  {SDL_SCANCODE_BACKSLASH, 220},
      {SDL_SCANCODE_NONUSHASH, 220},   {SDL_SCANCODE_SEMICOLON, 186},     {SDL_SCANCODE_APOSTROPHE, 222},
      {SDL_SCANCODE_GRAVE, 192},       {SDL_SCANCODE_COMMA, 188},         {SDL_SCANCODE_PERIOD, 190},
      {SDL_SCANCODE_SLASH, 191},       {SDL_SCANCODE_NONUSBACKSLASH, 226}};
  auto it = table.find(sc);
  return it == table.end() ? -1 : it->second;
}

int vk_from_sdl_name(const std::string& name) {
  if (name.empty()) return -1;
  SDL_Keycode k = SDL_GetKeyFromName(name.c_str());
  if (k == SDLK_UNKNOWN) return -1;
  // Takes the default numlock = true, so a keypad digit's name gives its digit code, not the
  // navigation code.
  return vk_from_sdl_keycode(k);
}

// Raw button indices follow the XInput order: 0-3 d-pad up, down, left, right; 4 start,
// 5 back, 6/7 stick presses, 8/9 shoulders, 12 A, 13 B, 14 X, 15 Y, 16 guide; the buttons
// newer pads add come after them: 17 share, 18-21 paddles, 22 touchpad press.
int pad_button_from_sdl_button(int b) {
  // Translates by name because SDL's numbering differs from the raw one. Indexes 10 and 11 are
  // never returned, and a button without a case gives -1, which input_set_pad_button() ignores.
  switch (b) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return 0;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return 1;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return 2;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return 3;
    case SDL_CONTROLLER_BUTTON_START: return 4;
    case SDL_CONTROLLER_BUTTON_BACK: return 5;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return 6;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return 7;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return 8;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return 9;
    case SDL_CONTROLLER_BUTTON_A: return 12;
    case SDL_CONTROLLER_BUTTON_B: return 13;
    case SDL_CONTROLLER_BUTTON_X: return 14;
    case SDL_CONTROLLER_BUTTON_Y: return 15;
    case SDL_CONTROLLER_BUTTON_GUIDE: return 16;
    case SDL_CONTROLLER_BUTTON_MISC1: return 17;
    case SDL_CONTROLLER_BUTTON_PADDLE1: return 18;
    case SDL_CONTROLLER_BUTTON_PADDLE2: return 19;
    case SDL_CONTROLLER_BUTTON_PADDLE3: return 20;
    case SDL_CONTROLLER_BUTTON_PADDLE4: return 21;
    case SDL_CONTROLLER_BUTTON_TOUCHPAD: return 22;
    default: return -1;
  }
}

int pad_button_from_sdl_name(const std::string& name) {
  SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(name.c_str());
  if (b == SDL_CONTROLLER_BUTTON_INVALID) return -1;
  return pad_button_from_sdl_button(b);
}

}  // namespace eng
