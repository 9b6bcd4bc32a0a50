/*
 * Keeps the best time in an ini file between runs. Saving multiplies each number by
 * kTimeMultiplier, prints it and stores it as base64; loading undoes the steps in reverse and
 * accepts only whole numbers within each field's range. Both directions work on the timer fields
 * of core::g() and must agree on section, keys and multiplier.
 */
#include "boss/modes/best_time.h"

#include <cmath>
#include <cstdio>

#include "core/globals.h"
#include "engine/ini.h"

namespace boss {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet: 'a' gives 26, '0' gives 52, and a character outside the alphabet gives
// -1.
int sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// A stored value within [0, top], else 0.
double in_range(double v, double top) { return v >= 0 && v <= top && v == std::floor(v) ? v : 0; }

// Saving and loading share these names. Changing one makes the entry in an existing file look
// absent, so that field loads from the default.
constexpr const char* kSecondsKey = "iJC3SnE_";
constexpr const char* kReachedKey = "XYgJHE_";
constexpr const char* kMinutesKey = "nnA7BwC_";
constexpr const char* kMiliKey = "lVhWWV_";
constexpr const char* kZero = "MA==";

}  // namespace

std::string base64_encode(std::string_view bytes) {
  std::string out;
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // The casts to unsigned char stop bytes above 127 from being sign-extended into the other
    // bytes of the group.
    const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16) | (static_cast<unsigned char>(bytes[i + 1]) << 8) |
                       static_cast<unsigned char>(bytes[i + 2]);
    for (int s : {18, 12, 6, 0}) out += kAlphabet[(v >> s) & 63];
  }
  const size_t rest = bytes.size() - i;
  // One byte left over gives two characters and "==", two bytes give three characters and "=".
  if (rest > 0) {
    unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string base64_decode(std::string_view text) {
  std::string out;
  unsigned acc = 0;
  int bits = 0;
  for (char c : text) {
    if (c == '=') break;
    const int v = sextet(c);
    // Characters outside the alphabet are skipped and not treated as an error; only '=' ends the
    // text.
    if (v < 0) continue;
    acc = ((acc << 6) | static_cast<unsigned>(v)) & 0xFFFFFF;
    bits += 6;
    // Each character adds 6 bits and a byte leaves once 8 are there, so at most 6 bits wait
    // between rounds and the 24-bit mask never cuts off a bit still needed.
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((acc >> bits) & 0xFF);
    }
  }
  return out;
}

std::string encrypt(double n) {
  const double v = n * kTimeMultiplier;
  char b[64];
  // Whole numbers are printed without a decimal point. A value that is not finite is written as
  // 0.00, whose digits decrypt reads as 000, that is 0.
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) std::snprintf(b, sizeof b, "%.0f", v);
  else std::snprintf(b, sizeof b, "%.2f", std::isfinite(v) ? v : 0.0);
  return base64_encode(b);
}

// Gives 0 when there is nothing usable, so a damaged entry loads as zero instead of failing.
double decrypt(std::string_view s) {
  std::string digits;
  for (char c : base64_decode(s))
    if (c >= '0' && c <= '9') digits += c;
  // Beyond this many digits no stored time makes sense and a double loses the value.
  if (digits.empty() || digits.size() > 15) return 0;
  double v = 0;
  if (!eng::parse_number(digits, v)) return 0;
  // A stored number that is not a multiple of the multiplier leaves a fraction here, which
  // in_range then turns into 0.
  return v / kTimeMultiplier;
}

BestTime best_time_from(const eng::IniFile& f) {
  auto read = [&](const char* key, double top) {
    // Each field is checked alone: seconds of 75 load as 0 while valid minutes are kept.
    return in_range(decrypt(f.read_string(kTimeSection, key, kZero)), top);
  };
  BestTime t;
  t.seconds = read(kSecondsKey, 59);
  t.reached = read(kReachedKey, 1);
  t.minutes = read(kMinutesKey, 99);
  t.mili = read(kMiliKey, 999);
  return t;
}

void savetime() {
  const core::Global& gl = core::g();
  // The file is written from scratch, so it holds just the four entries below.
  if (eng::file_exists(kTimeFile)) std::remove(kTimeFile);
  eng::IniFile f;
  f.write_string(kTimeSection, kSecondsKey, encrypt(gl.timer_seconds_max));
  f.write_string(kTimeSection, kReachedKey, encrypt(gl.firstreached));
  f.write_string(kTimeSection, kMinutesKey, encrypt(gl.timer_minutes_max));
  f.write_string(kTimeSection, kMiliKey, encrypt(gl.timer_mili_max));
  f.save(kTimeFile);
}

void loadtime() {
  core::Global& gl = core::g();
  eng::IniFile f;
  // With no file to load, the globals keep the values they had.
  if (!f.load(kTimeFile)) return;
  const BestTime t = best_time_from(f);
  gl.timer_mili_max = t.mili;
  gl.timer_seconds_max = t.seconds;
  gl.timer_minutes_max = t.minutes;
  gl.firstreached = t.reached;
}

}  // namespace boss
