#pragma once
// Keyboard (Windows virtual-key codes), gamepads (raw button indices), touch points,
// virtual keys and simulated key presses. State is sampled once per frame by input_begin_frame().
#include <cstdint>
#include <functional>
#include <string>

namespace eng {

constexpr int kKeys = 256;
constexpr int vk_nokey = 0, vk_anykey = 1;
// The modifier keys: the plain code is down while either key of its pair is.
constexpr int vk_shift = 16, vk_control = 17, vk_alt = 18;
constexpr int vk_lshift = 160, vk_rshift = 161, vk_lcontrol = 162, vk_rcontrol = 163, vk_lalt = 164, vk_ralt = 165;
constexpr int kPadButtons = 41;
constexpr int kTouchPoints = 4;

// Sources feed these between frames; the next input_begin_frame() makes them visible.
void input_set_physical_key(int vk, bool down);
void input_set_pad_connected(int pad, bool connected);
void input_set_pad_button(int pad, int button, bool down);
void input_set_pad_axis(int pad, int axis, double value);  // axis 0 = lx, 1 = ly (upward positive)
void input_set_touch(int n, bool down, double x, double y);
void input_clear_all();  // everything up (window focus lost)

// Samples the sources into this frame's state (down, went down, went up).
void input_begin_frame();

// Keyboard queries: physical keys, simulated presses and virtual keys all count. vk_anykey is
// down while any key is; it went down (up) in a frame in which any one key did.
bool keyboard_check(int vk);
bool keyboard_check_pressed(int vk);
bool keyboard_check_released(int vk);
int keyboard_lastkey();  // code of the last key that went down (0 before any)
void keyboard_set_lastkey(int vk);
void keyboard_key_press(int vk);  // simulated: held until keyboard_key_release
void keyboard_key_release(int vk);

// Virtual keys: a screen area (overlay coordinates) that holds a key while touched.
int virtual_key_add(double x, double y, double w, double h, int vk);  // returns its number
void virtual_key_delete(int n);
void virtual_key_delete_all();

// Gamepads.
constexpr int kPads = 4;
bool gamepad_is_connected(int pad);
bool gamepad_button_check(int pad, int button);
bool gamepad_button_check_pressed(int pad, int button);
double gamepad_axis_value(int pad, int axis);

// Whether the machine has a touch screen. The platform says so when it finds a touch device or
// sees a finger (the mouse standing in for touch point 0 does not count); it stays so.
void input_set_touch_screen();
bool touch_screen_present();
// Runs `fn` when the machine first shows a touch screen, before the frame that sees it samples
// its touches: virtual keys it adds already answer to the finger that showed the screen.
void input_on_touch_screen(std::function<void()> fn);

// Touch points in 640x480 overlay coordinates.
bool touch_check(int n);
bool touch_check_pressed(int n);
double touch_x(int n);
double touch_y(int n);

// Key tables: SDL key name ("Z", "Return", "Left Shift") to virtual-key code, and the SDL
// game-controller button name ("a", "dpdown") to the raw button index. -1 when unknown.
// Without Num Lock the keypad gives the navigation codes (keypad 8 is Up, keypad 5 is 12).
int vk_from_sdl_name(const std::string& name);
int vk_from_sdl_keycode(int32_t sdl_keycode, bool numlock = true);
// The code of a letter, digit or punctuation key by its place on the keyboard, for layouts
// whose keys name characters that have no code of their own.
int vk_from_sdl_scancode(int sdl_scancode);
int pad_button_from_sdl_name(const std::string& name);
int pad_button_from_sdl_button(int sdl_button);

}  // namespace eng
