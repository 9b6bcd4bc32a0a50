/*
 * Walks the message by index, counting cells and putting breaks and indents into the same string,
 * so an insertion has to move the index past what it added. Codes are charged negative cells up
 * front, and the plus one for each of their characters brings the sum back to zero.
 */
#include "core/text/format.h"

#include <algorithm>

#include "core/text/utf8.h"

namespace text {

FormatResult format_message(std::u32string s, FormatState& st, const FaceCodeHook& hook) {
  FormatResult out;
  // Indices below are 0-based; the message's own numbering starts at 1.
  auto at = [&s](size_t j) -> char32_t { return j < s.size() ? s[j] : 0; };
  double count = 0;
  size_t space = 0;
  bool have_space = false;
  double space_count = 0;
  double longest = 0;
  // A wrapped line of a "*" message starts with two blank cells.
  auto asterskip = [&](size_t line_start, size_t& j) {
    if (st.aster && st.autoaster) {
      s.insert(line_start, U"||");
      count += 2;
      j += 2;
    }
  };
  size_t j = 0;
  while (j < s.size()) {
    char32_t ch = s[j];
    if (ch == U'/' || ch == U'%') {
      count -= 1;
    } else if (ch == U'^') {
      count -= 2;
    } else if (ch == U'\\') {
      // The three characters of a code such as \E1 then add 3, so it takes no cells.
      count -= 3;
      char32_t letter = at(j + 1), arg = at(j + 2);
      // The hook may change st.charline, which the wrap test below reads in this same pass.
      if (st.dialoguer && (letter == U'E' || letter == U'F') && hook) hook(letter, arg);
      if (letter == U'a') out.align = arg;
    }
    if (ch == U'&') {
      longest = std::max(longest, count);
      count = 0;
      have_space = false;
      if (st.aster && st.autoaster && at(j + 1) != U'*') {
        s.insert(j + 1, U"||");
        count = 2;
        j += 3;
      } else {
        j += 1;
      }
      continue;
    }
    if (ch == U' ') {
      space = j;
      space_count = count;
      have_space = true;
    }
    if (ch == U'*') st.aster = true;
    if (count >= st.charline) {
      size_t first;  // the first character of the new line, counted as its first cell
      if (have_space && space >= 2) {
        // The space itself becomes the break, so nothing shifts; counting then restarts after it
        // and covers the word's characters again.
        s[space] = U'&';
        longest = std::max(longest, space_count);
        first = space + 1;
      } else {
        s.insert(j, U"&");
        longest = std::max(longest, count);
        first = j + 1;
      }
      count = 1;
      have_space = false;
      j = first + 1;
      asterskip(first, j);
      continue;
    }
    count += 1;
    j += 1;
  }
  out.longest = std::max(longest, count);
  out.text = std::move(s);
  return out;
}

}  // namespace text
