// The one table from SDL keys to the game's key codes, and the modifier pairs.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/input.h"

namespace {

// Checks how SDL's key names, pad button names, keycodes and scancodes turn into the game's codes,
// and how left and right modifier keys combine into a plain one. The lookup tests walk tables of
// expected values, where -1 means that there is no code, and print the failing entry. The modifier
// test instead drives the engine's global input state, so it clears that state at both ends and
// calls input_begin_frame after a change before reading keys.
TEST(KeyTable, SdlNamesGiveTheirKeyCodes) {
  struct Case {
    const char* name;
    int vk;
  };
  const Case cases[] = {
      {"Z", 90},           {"a", 65},           {"0", 48},
      {"9", 57},           {"Return", 13},      {"Keypad Enter", 13},
      {"Backspace", 8},    {"Tab", 9},          {"Escape", 27},
      {"Space", 32},       {"Left", 37},        {"Up", 38},
      {"Right", 39},       {"Down", 40},        {"PageUp", 33},
      {"PageDown", 34},    {"End", 35},         {"Home", 36},
      {"Insert", 45},      {"Delete", 46},      {"PrintScreen", 44},
      {"Pause", 19},       {"CapsLock", 20},    {"Numlock", 144},
      {"ScrollLock", 145}, {"Left Shift", 160}, {"Right Shift", 161},
      {"Left Ctrl", 162},  {"Right Ctrl", 163}, {"Left Alt", 164},
      {"Right Alt", 165},  {"Left GUI", 91},    {"Right GUI", 92},
      {"Application", 93}, {"Clear", 12},       {"F1", 112},
      {"F4", 115},         {"F12", 123},        {"F13", 124},
      {"F24", 135},        {"Keypad 0", 96},    {"Keypad 5", 101},
      {"Keypad 9", 105},   {"Keypad *", 106},   {"Keypad +", 107},
      {"Keypad -", 109},   {"Keypad .", 110},   {"Keypad /", 111},
      {";", 186},          {"=", 187},          {",", 188},
      {"-", 189},          {".", 190},          {"/", 191},
      {"`", 192},          {"[", 219},          {"\\", 220},
      {"]", 221},          {"'", 222},          {"", -1},
      {"NoSuchKey", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::vk_from_sdl_name(c.name), c.vk) << c.name;
}

TEST(KeyTable, PadButtonNamesFollowTheXInputOrder) {
  struct Case {
    const char* name;
    int button;
  };
  // Codes 0 to 15 are bit positions in XInput's button mask: the right shoulder is 0x0200, bit 9,
  // and A is 0x1000, bit 12. Bits 10 and 11 name no button, hence the jump. The left trigger gives
  // -1 because SDL treats it as an axis, not a button.
  const Case cases[] = {{"dpup", 0},   {"dpdown", 1},    {"dpleft", 2},     {"dpright", 3},      {"start", 4},
                        {"back", 5},   {"leftstick", 6}, {"rightstick", 7}, {"leftshoulder", 8}, {"rightshoulder", 9},
                        {"a", 12},     {"b", 13},        {"x", 14},         {"y", 15},           {"guide", 16},
                        {"misc1", 17}, {"paddle1", 18},  {"paddle4", 21},   {"touchpad", 22},    {"lefttrigger", -1},
                        {"", -1},      {"nobutton", -1}};
  for (const Case& c : cases) EXPECT_EQ(eng::pad_button_from_sdl_name(c.name), c.button) << c.name;
}

TEST(KeyTable, KeypadWithoutNumLockGivesTheNavigationKeys) {
  struct Case {
    SDL_Keycode key;
    int on, off;
  };
  // "on" and "off" are the codes with Num Lock on and off. Keypad 7 is 103 or Home, 36; keypad 5
  // turns into Clear, 12; Enter stays 13 either way.
  const Case cases[] = {{SDLK_KP_0, 96, 45},  {SDLK_KP_1, 97, 35},  {SDLK_KP_2, 98, 40},       {SDLK_KP_3, 99, 34},
                        {SDLK_KP_4, 100, 37}, {SDLK_KP_5, 101, 12}, {SDLK_KP_6, 102, 39},      {SDLK_KP_7, 103, 36},
                        {SDLK_KP_8, 104, 38}, {SDLK_KP_9, 105, 33}, {SDLK_KP_PERIOD, 110, 46}, {SDLK_KP_ENTER, 13, 13}};
  for (const Case& c : cases) {
    EXPECT_EQ(eng::vk_from_sdl_keycode(c.key, true), c.on) << c.key;
    EXPECT_EQ(eng::vk_from_sdl_keycode(c.key, false), c.off) << c.key;
  }
}

TEST(KeyTable, KeysOfOtherLayoutsFallBackToTheirPlace) {
  EXPECT_EQ(eng::vk_from_sdl_keycode(0x44F), -1);  // a Cyrillic letter has no code of its own
  struct Case {
    int scancode, vk;
  };
  // A scancode names a place on the keyboard, whatever the layout prints there. On a Russian
  // layout the letter 0x44F sits on the Z key: its keycode gives -1, and its place then gives 90.
  // F1 gives -1 here, though its name maps to 112. Numbers outside SDL's scancode range must give
  // -1 too.
  const Case cases[] = {{SDL_SCANCODE_Z, 90},
                        {SDL_SCANCODE_A, 65},
                        {SDL_SCANCODE_1, 49},
                        {SDL_SCANCODE_0, 48},
                        {SDL_SCANCODE_SEMICOLON, 186},
                        {SDL_SCANCODE_APOSTROPHE, 222},
                        {SDL_SCANCODE_GRAVE, 192},
                        {SDL_SCANCODE_NONUSBACKSLASH, 226},
                        {SDL_SCANCODE_F1, -1},
                        {-5, -1},
                        {100000, -1}};
  for (const Case& c : cases) EXPECT_EQ(eng::vk_from_sdl_scancode(c.scancode), c.vk) << c.scancode;
}

TEST(KeyTable, PlainModifierIsDownWhileEitherKeyOfItsPairIs) {
  eng::input_clear_all();
  eng::input_begin_frame();
  struct Step {
    int key;
    bool down;
    bool plain, left, right;
  };
  // The steps build on one another, so their order matters: each starts with the keys the previous
  // one left held. All are up again after the last, which the Alt checks below need.
  const Step steps[] = {
      {eng::vk_lshift, true, true, true, false},
      {eng::vk_rshift, true, true, true, true},
      {eng::vk_lshift, false, true, false, true},  // the right one still holds Shift
      {eng::vk_rshift, false, false, false, false},
  };
  for (const Step& s : steps) {
    eng::input_set_physical_key(s.key, s.down);
    // Moves the key change into the frame's state, which the checks below read.
    eng::input_begin_frame();
    EXPECT_EQ(eng::keyboard_check(eng::vk_shift), s.plain) << s.key << " " << s.down;
    EXPECT_EQ(eng::keyboard_check(eng::vk_lshift), s.left);
    EXPECT_EQ(eng::keyboard_check(eng::vk_rshift), s.right);
  }
  eng::input_set_physical_key(eng::vk_ralt, true);
  eng::input_begin_frame();
  EXPECT_TRUE(eng::keyboard_check_pressed(eng::vk_alt));
  // Right Alt must not bring Control with it, as AltGr does on some layouts.
  EXPECT_FALSE(eng::keyboard_check(eng::vk_control));
  EXPECT_EQ(eng::keyboard_lastkey(), eng::vk_alt);  // the plain code, as the system reports it
  // Right Alt is still held here, so clearing has to release the plain Alt code along with the
  // physical key.
  eng::input_clear_all();
  eng::input_begin_frame();
  EXPECT_FALSE(eng::keyboard_check(eng::vk_alt));
}

}  // namespace
