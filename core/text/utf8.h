#pragma once
// Texts are stored as UTF-8 but the writer counts characters, so a message is worked on as
// a string of code points. Bytes that are not valid UTF-8 each become U+FFFD.
#include <string>
#include <string_view>

namespace text {

std::u32string utf8_decode(std::string_view s);
std::string utf8_encode(std::u32string_view s);
std::string utf8_encode(char32_t c);

// Character i of s counted from 1, or 0 when i lies outside the text.
inline char32_t char_at(const std::u32string& s, double i) {
  if (!(i >= 1) || i > static_cast<double>(s.size())) return 0;
  return s[static_cast<size_t>(i) - 1];
}

}  // namespace text
