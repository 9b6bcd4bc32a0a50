/*
 * Builds JSON text by appending to one string. Keys, values and opening brackets first pass
 * through sep(), which picks the comma from two flags shared by all the calls. Callers must pair
 * begin and end calls and write a key before each object member, since nesting is not tracked.
 */
#include "engine/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace eng {

std::string json_number(double v) {
  // JSON has no NaN or infinity, so both become null; the zero test below also turns -0.0 into 0.
  if (!std::isfinite(v)) return "null";
  if (v == 0) return "0";
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

std::string json_escape(const std::string& s) {
  std::string o = "\"";
  // Unsigned, so bytes of 0x80 and up are not taken for control characters and pass through
  // unchanged.
  for (unsigned char c : s) {
    switch (c) {
      case '"': o += "\\\""; break;
      case '\\': o += "\\\\"; break;
      case '\n': o += "\\n"; break;
      case '\r': o += "\\r"; break;
      case '\t': o += "\\t"; break;
      default:
        if (c < 0x20) {
          char b[8];
          std::snprintf(b, sizeof b, "\\u%04x", c);
          o += b;
        } else {
          o += static_cast<char>(c);
        }
    }
  }
  return o + "\"";
}

void JsonWriter::sep() {
  // The value after a key takes no comma: in "a":1,"b":2 the one comma comes from the second
  // key().
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (need_comma_) out_ += ',';
}
void JsonWriter::begin_object() {
  sep();
  out_ += '{';
  need_comma_ = false;
}
void JsonWriter::end_object() {
  out_ += '}';
  need_comma_ = true;
}
void JsonWriter::begin_array() {
  sep();
  out_ += '[';
  need_comma_ = false;
}
void JsonWriter::end_array() {
  out_ += ']';
  need_comma_ = true;
}
void JsonWriter::key(const std::string& k) {
  sep();
  out_ += json_escape(k);
  out_ += ':';
  after_key_ = true;
}
void JsonWriter::value(double v) {
  sep();
  out_ += json_number(v);
  need_comma_ = true;
}
void JsonWriter::value(const std::string& s) {
  sep();
  out_ += json_escape(s);
  need_comma_ = true;
}
void JsonWriter::value_bool(bool b) {
  sep();
  out_ += b ? "true" : "false";
  need_comma_ = true;
}
void JsonWriter::null() {
  sep();
  out_ += "null";
  need_comma_ = true;
}

}  // namespace eng
