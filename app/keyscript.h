#pragma once
// Scripted input: one event per line.
//   FRAME down|up|tap KEY                 KEY is an SDL key name ("Z", "Left Shift")
//   FRAME pad down|up|tap BUTTON          an SDL game-controller button name ("a", "dpup")
//   FRAME pad axis AXIS VALUE             AXIS leftx or lefty (SDL's sign: down is positive)
//   FRAME pad connect|disconnect
//   FRAME touch down|move|up N X Y        touch point N at overlay position X, Y
// `tap` is down at FRAME and up at FRAME+1. Blank lines and '#' lines are ignored.
#include <cstddef>
#include <map>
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

// The scripted input of a run: the key script's events, and those added while it runs (drive
// mode), fed to the input sources frame by frame.
class KeyFeed {
 public:
  explicit KeyFeed(std::vector<KeyEvent> script = {}) : script_(std::move(script)) {}
  // An event added later comes after those of its frame already held.
  void add(const KeyEvent& e) { added_.emplace(e.frame, e); }
  // Feeds every event up to `frame` to the input sources (call before input_begin_frame())
  // and lets go of the added ones.
  void apply(long frame);
  size_t added_pending() const { return added_.size(); }

 private:
  void feed(const KeyEvent& e);
  std::vector<KeyEvent> script_;
  size_t cursor_ = 0;
  // Ordered by frame, equal frames in the order added: an insert shifts nothing.
  std::multimap<long, KeyEvent> added_;
  // Until a line plugs the pad in or out, the first button or axis line plugs it in; after
  // that only `pad connect` does, so a script can play an unplugged pad.
  bool pad_told_ = false;
};

}  // namespace app
