/*
 * Fills an Options from the command line in one pass from left to right, stopping at the first
 * argument it cannot accept. Values are checked as they are read, but options seen before an error
 * have already been stored, so the result is of use only when parse_options returns true.
 */
#include "app/options.h"

#include <cerrno>
#include <cstdlib>

namespace app {
namespace {
bool parse_long(const std::string& s, long& out) {
  // Eighteen digits always fit a 64-bit long, so strtol needs no overflow check. Signs and blanks
  // are refused below.
  if (s.empty() || s.size() > 18) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  out = std::strtol(s.c_str(), nullptr, 10);
  return true;
}
bool parse_frame_file(const std::string& s, FrameFile& out) {
  // Splits at the first colon, so the file name may hold more: "3:a:b.png" is frame 3 and
  // "a:b.png". "3:" is refused.
  size_t c = s.find(':');
  if (c == std::string::npos || c + 1 >= s.size()) return false;
  long n;
  if (!parse_long(s.substr(0, c), n) || n < 1) return false;
  out = {n, s.substr(c + 1)};
  return true;
}
}  // namespace

bool parse_options(int argc, const char* const* argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument whatever it looks like, so "--keys --drive" names a file "--drive".
    // Moving i keeps the loop from reading the value as an option.
    auto need = [&](std::string& v) {
      if (i + 1 >= argc) {
        error = "option " + a + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--seed") {
      long n;
      if (!need(v)) return false;
      if (!parse_long(v, n)) {
        error = "option --seed: not a whole number: " + v;
        return false;
      }
      o.seed = static_cast<uint64_t>(n);
    } else if (a == "--frames") {
      long n;
      if (!need(v)) return false;
      if (!parse_long(v, n) || n < 1) {
        error = "option --frames: not a frame count: " + v;
        return false;
      }
      o.frames = n;
    } else if (a == "--keys" || a == "--state") {
      // Bound to the field itself, so a repeated option replaces the earlier name, while each
      // --shot or --state-at adds one more entry.
      std::string& file = a == "--keys" ? o.keys : o.state;
      if (!need(file)) return false;
      // An empty name would read or write nothing and say nothing: refused as `N:` is.
      if (file.empty()) {
        error = "option " + a + " needs a file name";
        return false;
      }
    } else if (a == "--shot" || a == "--state-at") {
      FrameFile ff;
      if (!need(v)) return false;
      if (!parse_frame_file(v, ff)) {
        error = "option " + a + ": expected N:FILE, got " + v;
        return false;
      }
      (a == "--shot" ? o.shots : o.state_at).push_back(ff);
    } else if (a == "--dir") {
      if (!need(o.dir)) return false;
    } else if (a == "--room") {
      if (!need(o.room)) return false;
      if (o.room.empty()) {
        error = "option --room needs a room name";
        return false;
      }
    } else if (a == "--drive") {
      o.drive = true;
    } else {
      // Arguments without dashes end here too; there are no positional ones.
      error = "unknown option " + a;
      return false;
    }
  }
  return true;
}

}  // namespace app
