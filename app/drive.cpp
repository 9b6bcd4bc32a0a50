/*
 * Serves a line-based command pipe between frames and answers from a stored snapshot of the last
 * frame. serve() reads lines and passes them to answer() until a step sets target_; the frames
 * then run, with frame_hook() taking the snapshot and frame_done() sending the step's delayed
 * reply and clearing target_. Queries cut their answers out of the snapshot's JSON text, so they
 * agree with each other however many are asked between two frames. Key, pad and touch commands go
 * through the key-script parser into the caller's KeyFeed.
 */
#include "app/drive.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <sstream>

#include "app/json_split.h"
#include "app/statedump.h"
#include "app/window_sdl.h"
#include "engine/gfx.h"
#include "engine/json.h"
#include "engine/runtime.h"

namespace app {
namespace {
constexpr size_t kMaxLine = 1 << 20;  // a longer command is refused, not buffered without end
constexpr long kMaxStep = 100000000;

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::string trimmed(const std::string& s) {
  // Only the ends are trimmed, so spaces inside a key or file name survive.
  size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// "flag[241]" -> "flag" and {241}; false when the brackets are not whole numbers.
bool split_index(const std::string& name, std::string& base, std::vector<long>& index) {
  // Without a bracket p is npos: base takes the whole name and the loop below never runs.
  size_t p = name.find('[');
  base = name.substr(0, p);
  if (base.empty()) return false;
  while (p < name.size()) {
    size_t close = name.find(']', p);
    // The distance limit allows at most nine digits, so the sum below cannot overflow. Text
    // between or after brackets fails here too, as in "flag[1]x".
    if (name[p] != '[' || close == std::string::npos || close == p + 1 || close - p > 10) return false;
    long v = 0;
    for (size_t i = p + 1; i < close; ++i) {
      if (name[i] < '0' || name[i] > '9') return false;
      v = v * 10 + (name[i] - '0');
    }
    index.push_back(v);
    p = close + 1;
  }
  return true;
}

// The result is a view into obj's own text, and is empty when the key is absent or obj is not an
// object.
std::string_view member(std::string_view obj, const std::string& key) {
  for (const auto& [k, v] : json_members(obj))
    if (k == key) return v;
  return {};
}

// The error text of the key-script reader without its line number and its copy of the line.
std::string event_error(std::string err, const std::string& line) {
  const std::string head = "keys line 1: ";
  if (err.compare(0, head.size(), head) == 0) err.erase(0, head.size());
  const std::string tail = ": " + line;
  if (err.size() >= tail.size() && err.compare(err.size() - tail.size(), tail.size(), tail) == 0)
    err.erase(err.size() - tail.size());
  return err;
}
}  // namespace

Driver::Driver(int in_fd, int out_fd, std::string start_dir, bool windowed)
    : in_fd_(in_fd), out_fd_(out_fd), start_dir_(std::move(start_dir)), windowed_(windowed) {
  // Gives queries sent before the first step a state to answer from.
  take_snapshot();
}

// Returns one line without its line end, keeping whatever was read beyond it in inbuf_ for the
// next call. False means the input is used up or the window was closed.
bool Driver::read_line(std::string& line) {
  bool overlong = false;
  for (;;) {
    size_t nl = inbuf_.find('\n');
    if (nl != std::string::npos) {
      line = overlong ? std::string() : inbuf_.substr(0, nl);
      inbuf_.erase(0, nl + 1);
      // A lone NUL stands for the refused line: answer() rejects any line holding one, so the
      // sender still gets exactly one reply for it.
      if (overlong) line = std::string(1, '\0');  // marks the refused line
      return true;
    }
    if (inbuf_.size() > kMaxLine) {
      // Drops what has been read but keeps looking for the line end, so the rest of the long line
      // is not taken for a new command.
      overlong = true;
      inbuf_.clear();
    }
    if (eof_) {
      if (inbuf_.empty() && !overlong) return false;
      line = overlong ? std::string(1, '\0') : inbuf_;  // a last line without its line end
      inbuf_.clear();
      return true;
    }
    if (windowed_) {
      pollfd p{in_fd_, POLLIN, 0};
      // Waits in slices of 30 ms so that window events are still handled while no command comes.
      // Without a window the read below simply blocks.
      int n = ::poll(&p, 1, 30);
      if (n == 0) {
        if (!window_poll()) return false;
        continue;
      }
    }
    char buf[4096];
    ssize_t n = ::read(in_fd_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) eof_ = true;
    else inbuf_.append(buf, static_cast<size_t>(n));
  }
}

// Called while a step runs, so it must not block: a zero timeout reads only what is already there.
// The bytes stay in inbuf_ for read_line(), and a waiting command, even "quit", makes the result
// false.
bool Driver::input_used_up() {
  while (!eof_ && inbuf_.size() <= kMaxLine) {
    pollfd p{in_fd_, POLLIN, 0};
    // Also stops once the buffer is over the line limit, leaving the rest in the pipe until
    // read_line() makes room.
    if (::poll(&p, 1, 0) <= 0) break;
    char buf[4096];
    ssize_t n = ::read(in_fd_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) eof_ = true;
    else inbuf_.append(buf, static_cast<size_t>(n));
  }
  return eof_ && inbuf_.find_first_not_of(" \t\r\n") == std::string::npos;
}

bool Driver::send(const std::string& line) {
  std::string out = line + "\n";
  size_t done = 0;
  // A pipe may take only part of a long reply, such as a state dump, so writing goes on from where
  // it stopped.
  while (done < out.size()) {
    ssize_t n = ::write(out_fd_, out.data() + done, out.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Ends the loop in serve(), as nobody can receive further answers.
      pipe_gone_ = true;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

bool Driver::serve(KeyFeed& feed) {
  std::string line;
  while (!pipe_gone_ && read_line(line)) {
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
    bool quit = false;
    std::string reply = answer(line, feed, quit);
    if (quit) {
      send(reply);
      return false;
    }
    // An empty reply is reserved for an accepted step, so no other branch of answer() may return
    // one. The true result sends the caller off to run frames.
    if (reply.empty()) return true;  // a step: answered when its last frame ran
    send(reply);
  }
  return false;
}

std::string Driver::answer(const std::string& line, KeyFeed& feed, bool& quit) {
  std::vector<std::string> w = words(line);
  const std::string verb = w.empty() ? std::string() : w[0];
  // Set before the check for an ended game, so that "quit" still ends the run then, though its
  // reply is "end F".
  if (verb == "quit") quit = true;
  if (ended_at_ >= 0) return "end " + std::to_string(ended_at_);
  if (line.find('\0') != std::string::npos) return "error command too long or holding a NUL byte";
  if (w.empty()) return "error empty command";
  const long now = static_cast<long>(eng::rt().frame());
  if (verb == "quit") return "ok";
  if (verb == "step") {
    long n = 1;
    if (w.size() > 2) return "error step takes one frame count";
    if (w.size() == 2) {
      const std::string& s = w[1];
      // Nine digits at most keep stol from throwing; the range check after it then applies
      // kMaxStep.
      if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos)
        return "error step needs a whole number of frames: " + s;
      n = std::stol(s);
      if (n < 1 || n > kMaxStep) return "error step needs 1 to " + std::to_string(kMaxStep) + " frames";
    }
    // At frame 7, "step 3" sets the target to 10, and frame_done() answers once frame 10 has run.
    target_ = now + n;
    return {};
  }
  if (verb == "down" || verb == "up" || verb == "tap" || verb == "pad" || verb == "touch") {
    // Input is stamped for the next frame to run. At frame 7, "tap Z" is parsed as "8 tap Z" and
    // gives a press in frame 8 and a release in frame 9, which waits in the feed if only one frame
    // is stepped.
    const std::string text = std::to_string(now + 1) + " " + trimmed(line);
    std::vector<KeyEvent> parsed;
    std::string err;
    if (!parse_key_script(text, parsed, err)) return "error " + event_error(err, text);
    for (const KeyEvent& e : parsed) feed.add(e);
    return "ok";
  }
  if (verb == "state") {
    if (w.size() > 1) return "error state takes nothing more";
    return snap_.json;
  }
  if (verb == "global") return answer_global({w.begin() + 1, w.end()});
  if (verb == "instances") return answer_instances({w.begin() + 1, w.end()});
  if (verb == "shot") {
    // Takes the rest of the line rather than the second word, so a file name may hold spaces.
    std::string file = trimmed(line.substr(line.find("shot") + 4));
    if (file.empty()) return "error shot needs a file name";
    if (file[0] != '/') file = start_dir_ + "/" + file;
    if (!eng::save_png(eng::presented_picture(), file)) return "error cannot write " + file;
    return "ok";
  }
  return "error unknown command '" + verb + "'";
}

// Looks up each name in the snapshot and applies its indexes from left to right, each one
// narrowing the value's raw JSON text. One bad name turns the whole answer into an error, with no
// partial result.
std::string Driver::answer_global(const std::vector<std::string>& names) const {
  if (names.empty()) return "error global needs a name";
  // The views kept in by_name point into snap_.json, which must not change while the answer is
  // being built.
  std::string_view globals = member(snap_.json, "global");
  std::map<std::string, std::string_view> by_name;
  for (const auto& [k, v] : json_members(globals)) by_name.emplace(k, v);
  std::string out = "{";
  for (const std::string& name : names) {
    std::string base;
    std::vector<long> index;
    if (!split_index(name, base, index)) return "error malformed global name '" + name + "'";
    auto it = by_name.find(base);
    if (it == by_name.end()) return "error no global named '" + base + "'";
    std::string value(it->second);
    for (long i : index) {
      if (!value.empty() && value[0] == '[') {
        auto el = json_elements(value);
        if (i >= static_cast<long>(el.size())) return "error " + name + ": index out of range";
        // The element is a view into value itself, so it is copied out before value is replaced.
        value = std::string(el[static_cast<size_t>(i)]);
      } else if (!value.empty() && value[0] == '{') {
        // A sparse table lists only the entries that are set; the others read as empty.
        auto m = json_members(value);
        std::string found;
        bool texts = false;
        for (const auto& [k, v] : m) {
          if (k == std::to_string(i)) found = std::string(v);
          texts = texts || (!v.empty() && v[0] == '"');
        }
        // The type of an unset entry is taken from the set ones: in {"3":"x"} entry 5 reads as "",
        // in {"3":7} as 0. A table with nothing set gives 0.
        value = !found.empty() ? found : texts ? "\"\"" : "0";
      } else {
        return "error " + base + " is not a table";
      }
    }
    // Longer than the opening brace means a member has already been written, so a comma is due.
    if (out.size() > 1) out += ",";
    out += eng::json_escape(name) + ":" + value;
  }
  return out + "}";
}

// An unknown class is an error, while a known class with no live instances gives "[]".
std::string Driver::answer_instances(const std::vector<std::string>& names) const {
  if (names.empty()) return "error instances needs a class name";
  std::vector<const eng::ClassInfo*> want;
  for (const std::string& n : names) {
    const eng::ClassInfo* c = eng::rt().find_class(n);
    if (!c) return "error no class named '" + n + "'";
    want.push_back(c);
  }
  auto all = json_elements(member(snap_.json, "instances"));
  std::string out = "[";
  // The dump's elements and snap_.classes are matched by position. This relies on state_json()
  // listing instances in the order of live(); the second bound guards the index if the lists
  // differ in length.
  for (size_t i = 0; i < all.size() && i < snap_.classes.size(); ++i) {
    bool match =
        std::any_of(want.begin(), want.end(), [&](const eng::ClassInfo* c) { return snap_.classes[i]->is_a(*c); });
    if (!match) continue;
    if (out.size() > 1) out += ",";
    out += all[i];
  }
  return out + "]";
}

void Driver::take_snapshot() {
  eng::Runtime& r = eng::rt();
  snap_.frame = static_cast<long>(r.frame());
  snap_.room = r.room_name();
  // The line ends after the dump are cut off next, because send() adds the one that closes the
  // reply.
  snap_.json = state_json();
  while (!snap_.json.empty() && snap_.json.back() == '\n') snap_.json.pop_back();
  snap_.classes.clear();
  // Classes are stored instead of instances, so a later query does not touch an instance that may
  // be gone by then.
  for (eng::Instance* i : r.live()) snap_.classes.push_back(&i->klass());
}

void Driver::frame_hook(bool ending) {
  // With no step running target_ is -1, which no frame number equals. Frames in the middle of a
  // step skip the dump.
  if (ending || static_cast<long>(eng::rt().frame()) == target_) {
    take_snapshot();
  } else if (target_ >= 0 && input_used_up()) {
    // The state must be taken here because this becomes the run's last frame; frame_done() then
    // drops the target without a reply.
    cut_short_ = true;
    take_snapshot();
  }
}

void Driver::frame_done(bool ending) {
  long f = static_cast<long>(eng::rt().frame());
  bool step_done = target_ >= 0 && f >= target_;
  // The game can also end in a room's start, after the frame hook: the state is then as it is.
  if ((ending || step_done) && snap_.frame != f) take_snapshot();
  // Comes before the step's own case: a game that ends during a step, even in its last frame,
  // answers "end F" and not "frame F ROOM".
  if (ending) {
    ended_at_ = f;
    target_ = -1;
    send("end " + std::to_string(f));
  } else if (step_done) {
    target_ = -1;
    send("frame " + std::to_string(f) + " " + snap_.room);
  } else if (cut_short_) {
    // serve() then finds the end of input and ends the run with this frame's state.
    target_ = -1;
  }
}

}  // namespace app
