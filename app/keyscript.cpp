/*
 * Turns script text into a list of input events ordered by frame, and hands them to the engine's
 * input as their frames come up. The parser writes a tap as two plain events, so KeyFeed knows
 * only states to set. KeyFeed holds the script in a vector with a cursor and events added during
 * the run in a separate multimap; apply() drains both up to the given frame.
 */
#include "app/keyscript.h"

#include <algorithm>
#include <sstream>

#include "engine/files.h"
#include "engine/ini.h"
#include "engine/input.h"

namespace app {
namespace {
bool whole(const std::string& s, long& out) {
  if (s.empty() || s.size() > 12) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  out = std::stol(s);
  return true;
}
}  // namespace

bool parse_key_script(std::string_view text, std::vector<KeyEvent>& result, std::string& error) {
  result.clear();
  // Built aside, so a script that fails leaves nothing half-read behind.
  std::vector<KeyEvent> out;
  size_t pos = 0;
  int line_no = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(pos, end - pos));
    // When the last line has no line end this goes one past the text, which ends the loop.
    pos = end + 1;
    ++line_no;
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    // Drive mode strips this prefix and the trailing copy of the line from its own replies, so
    // event_error() there must change along with this format.
    auto bad = [&](const std::string& why) {
      error = "keys line " + std::to_string(line_no) + ": " + why + ": " + line;
      return false;
    };
    if (line.find('\0') != std::string::npos) return bad("NUL byte");
    std::istringstream ls(line);
    std::string fs, verb;
    ls >> fs >> verb;
    KeyEvent e;
    if (!whole(fs, e.frame) || e.frame < 1) return bad("frame must be a whole number from 1");
    // Reads on from where the stream stands, so names with spaces such as "Left Shift" stay whole.
    auto rest_of_line = [&]() {
      std::string r;
      std::getline(ls, r);
      size_t a = r.find_first_not_of(" \t"), b = r.find_last_not_of(" \t");
      return a == std::string::npos ? std::string() : r.substr(a, b - a + 1);
    };
    // Adds the events of a key or button press and returns false for any other word. It works on
    // its own copy of the event, so a tap can move the frame for its release: "5 tap Z" gives down
    // at 5 and up at 6.
    auto push_press = [&](const std::string& how, KeyEvent base) {
      if (how == "down" || how == "up") {
        base.down = how == "down";
        out.push_back(base);
      } else if (how == "tap") {
        base.down = true;
        out.push_back(base);
        base.down = false;
        base.frame += 1;
        out.push_back(base);
      } else {
        return false;
      }
      return true;
    };
    if (verb == "down" || verb == "up" || verb == "tap") {
      std::string name = rest_of_line();
      int vk = eng::vk_from_sdl_name(name);
      if (vk < 0) return bad("unknown key name '" + name + "'");
      e.kind = KeyEvent::key;
      e.code = vk;
      // The result can be ignored, as the verb is already known to be one of the three.
      push_press(verb, e);
    } else if (verb == "pad") {
      std::string how;
      ls >> how;
      if (how == "connect" || how == "disconnect") {
        e.kind = KeyEvent::pad_connect;
        e.down = how == "connect";
        out.push_back(e);
      } else if (how == "axis") {
        std::string axis, val;
        ls >> axis >> val;
        double v;
        if (axis != "leftx" && axis != "lefty") return bad("axis must be leftx or lefty");
        if (!eng::parse_number(val, v) || v < -1 || v > 1) return bad("axis value must be -1 to 1");
        e.kind = KeyEvent::pad_axis;
        e.code = axis == "leftx" ? 0 : 1;
        // The vertical axis is stored with its sign turned: a script's "lefty 1", which is down
        // for SDL, becomes -1.
        e.value = axis == "leftx" ? v : -v;
        out.push_back(e);
      } else {
        std::string name = rest_of_line();
        int b = eng::pad_button_from_sdl_name(name);
        if (b < 0) return bad("unknown pad button '" + name + "'");
        e.kind = KeyEvent::pad_button;
        e.code = b;
        if (!push_press(how, e)) return bad("pad needs down, up, tap, axis, connect or disconnect");
      }
    } else if (verb == "touch") {
      std::string how, ns, xs, ys, extra;
      ls >> how >> ns >> xs >> ys >> extra;
      long n;
      double x, y;
      if (how != "down" && how != "move" && how != "up") return bad("touch needs down, move or up");
      // whole() accepts digits only, so a negative point is refused as well.
      if (!whole(ns, n) || n >= eng::kTouchPoints) return bad("touch point must be 0 to 3");
      if (!eng::parse_number(xs, x) || !eng::parse_number(ys, y)) return bad("touch needs X and Y");
      if (!extra.empty()) return bad("extra text");
      e.kind = KeyEvent::touch;
      e.code = static_cast<int>(n);
      // A move counts as touching, so it also puts the finger down if no "down" came before it.
      e.down = how != "up";
      e.x = x;
      e.y = y;
      out.push_back(e);
    } else {
      return bad("expected down, up, tap, pad or touch");
    }
  }
  // Must be stable, because equal frames have to keep the order they were written in. For "5 tap
  // Z" followed by "6 down Z", the release of frame 6 stays ahead of the new press, and the key
  // ends up held.
  std::stable_sort(out.begin(), out.end(), [](const KeyEvent& a, const KeyEvent& b) { return a.frame < b.frame; });
  result = std::move(out);
  return true;
}

bool load_key_script(const std::string& path, std::vector<KeyEvent>& out, std::string& error) {
  out.clear();
  std::string text;
  // Not only regular files: a pipe may feed the script. A folder is refused.
  eng::ReadStatus s = eng::read_file(path, kMaxKeyScriptBytes, text, false);
  if (s != eng::ReadStatus::ok) {
    error = "cannot read key script " + path + ": it " + eng::read_status_text(s);
    return false;
  }
  return parse_key_script(text, out, error);
}

// Events for frames already past are fed too, so a skipped frame number loses nothing. Within one
// call the script's events go first and the added ones after them, even if an added one has an
// earlier frame.
void KeyFeed::apply(long frame) {
  while (cursor_ < script_.size() && script_[cursor_].frame <= frame) feed(script_[cursor_++]);
  while (!added_.empty() && added_.begin()->first <= frame) {
    feed(added_.begin()->second);
    // Erased once fed, so added_pending() counts only events still to come.
    added_.erase(added_.begin());
  }
}

void KeyFeed::feed(const KeyEvent& e) {
  // An unplugged pad sends nothing: its lines are dropped, not kept for its return.
  auto plugged = [this] {
    // Runs before the connection test, so a script without any connect line can use the pad
    // straight away.
    if (!pad_told_) eng::input_set_pad_connected(0, true);
    return eng::gamepad_is_connected(0);
  };
  switch (e.kind) {
    case KeyEvent::key: eng::input_set_physical_key(e.code, e.down); break;
    case KeyEvent::pad_button:
      if (plugged()) eng::input_set_pad_button(0, e.code, e.down);
      break;
    case KeyEvent::pad_axis:
      if (plugged()) eng::input_set_pad_axis(0, e.code, e.value);
      break;
    case KeyEvent::pad_connect:
      // Set by a disconnect as well: after "pad disconnect", button and axis lines are dropped
      // until "pad connect", instead of plugging the pad in by themselves.
      pad_told_ = true;
      eng::input_set_pad_connected(0, e.down);
      break;
    case KeyEvent::touch:
      // A scripted finger, like a real one, shows the machine has a touch screen.
      eng::input_set_touch_screen();
      eng::input_set_touch(e.code, e.down, e.x, e.y);
      break;
  }
}

}  // namespace app
