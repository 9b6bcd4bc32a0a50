#pragma once
// Texts are stored as UTF-8 but the writer counts characters, so a message is worked on as
// a string of code points (the runtime's decoder: a malformed byte becomes U+FFFD).
#include <string>

#include "engine/font.h"

namespace text {

using eng::utf8_decode;
using eng::utf8_encode;

// Character i of s counted from 1, or 0 when i lies outside the text.
inline char32_t char_at(const std::u32string& s, double i) {
  if (!(i >= 1) || i > static_cast<double>(s.size())) return 0;
  return s[static_cast<size_t>(i) - 1];
}

}  // namespace text
