#pragma once
// Scripted input: one event per line.
//   FRAME down|up|tap KEY                 KEY is an SDL key name ("Z", "Left Shift")
//   FRAME pad down|up|tap BUTTON          an SDL game-controller button name ("a", "dpup")
//   FRAME pad axis AXIS VALUE             AXIS leftx or lefty (SDL's sign: down is positive)
//   FRAME pad connect|disconnect
//   FRAME touch down|move|up N X Y        touch point N at overlay position X, Y
// `tap` is down at FRAME and up at FRAME+1. Blank lines and '#' lines are ignored.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct KeyEvent {
  enum Kind { key, pad_button, pad_axis, pad_connect, touch } kind = key;
  long frame = 0;
  bool down = false;
  int code = 0;      // vk, raw pad button, axis index, or touch point
  double value = 0;  // axis value
  double x = 0, y = 0;
};

// On a malformed line returns false, with a message naming the line, and leaves `out` empty.
bool parse_key_script(std::string_view text, std::vector<KeyEvent>& out, std::string& error);

// A script far larger than any test's (an endless source among them) is refused.
constexpr size_t kMaxKeyScriptBytes = size_t{64} << 20;
// Reads and parses the script at `path`: false, with a message, when it cannot be read (a
// folder, a missing file, one over kMaxKeyScriptBytes) or is malformed.
bool load_key_script(const std::string& path, std::vector<KeyEvent>& out, std::string& error);

// Feeds the events of `frame` to the input sources (call before input_begin_frame()).
void apply_key_events(const std::vector<KeyEvent>& events, size_t& cursor, long frame);

}  // namespace app
