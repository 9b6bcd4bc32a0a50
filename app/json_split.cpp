/*
 * Splits JSON text by scanning for where each value ends, without decoding the values. items()
 * walks one level of an object or array and uses json_value_end() to step over nested ones, while
 * json_members() and json_elements() collect what it reports. The values returned are views into
 * the caller's text, which must outlive them.
 */
#include "app/json_split.h"

namespace app {
namespace {
bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
size_t skip_blanks(std::string_view t, size_t p) {
  while (p < t.size() && blank(t[p])) ++p;
  return p;
}
// From the opening quote to just past the closing one.
size_t string_end(std::string_view t, size_t p) {
  for (++p; p < t.size(); ++p) {
    // Steps over the escaped character, so the quote in \" does not end the string.
    if (t[p] == '\\') ++p;
    else if (t[p] == '"') return p + 1;
  }
  return std::string_view::npos;
}
std::string unescape(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 1 < s.size()) ++i;
    out += s[i];
  }
  return out;
}
// Calls f(start, end) for each item between the brackets of an object or array; false when
// the text is malformed.
template <class F>
bool items(std::string_view t, char open, F&& f) {
  size_t p = skip_blanks(t, 0);
  if (p >= t.size() || t[p] != open) return false;
  char close = open == '{' ? '}' : ']';
  p = skip_blanks(t, p + 1);
  // Empty brackets succeed without a call to f.
  if (p < t.size() && t[p] == close) return true;
  for (;;) {
    size_t start = p;
    if (open == '{') {
      if (p >= t.size() || t[p] != '"') return false;
      p = string_end(t, p);
      if (p == std::string_view::npos) return false;
      p = skip_blanks(t, p);
      if (p >= t.size() || t[p] != ':') return false;
      ++p;
    }
    p = json_value_end(t, p);
    if (p == std::string_view::npos) return false;
    // For an object the range starts at the key's quote, not at the value. Earlier items are
    // already reported when a later one proves malformed, so callers must discard them on false.
    f(start, p);
    p = skip_blanks(t, p);
    if (p >= t.size()) return false;
    if (t[p] == close) return true;
    if (t[p] != ',') return false;
    // After a trailing comma the next round finds the closing bracket where an item should start,
    // and fails.
    p = skip_blanks(t, p + 1);
  }
}
}  // namespace

size_t json_value_end(std::string_view t, size_t p) {
  p = skip_blanks(t, p);
  if (p >= t.size()) return std::string_view::npos;
  if (t[p] == '"') return string_end(t, p);
  if (t[p] == '{' || t[p] == '[') {
    int depth = 0;
    for (; p < t.size(); ++p) {
      char c = t[p];
      if (c == '"') {
        p = string_end(t, p);
        if (p == std::string_view::npos) return p;
        // string_end() points past the closing quote and the loop adds one more, so step back to
        // avoid skipping a bracket.
        --p;
      } else if (c == '{' || c == '[') {
        ++depth;
      } else if (c == '}' || c == ']') {
        // Brackets are only counted; a closing one of either kind lowers the depth.
        if (--depth == 0) return p + 1;
      }
    }
    return std::string_view::npos;
  }
  size_t start = p;
  while (p < t.size() && !blank(t[p]) && t[p] != ',' && t[p] != '}' && t[p] != ']') ++p;
  // No characters before a delimiter means the value is absent, as in "[,1]".
  return p > start ? p : std::string_view::npos;
}

std::vector<std::pair<std::string, std::string_view>> json_members(std::string_view t) {
  std::vector<std::pair<std::string, std::string_view>> out;
  bool ok = items(t, '{', [&](size_t a, size_t b) {
    size_t kend = string_end(t, a);
    // The search starts after the key, so a colon inside the key is not mistaken for the
    // separator.
    size_t v = skip_blanks(t, t.find(':', kend) + 1);
    // For "ab":1 at a = 0, kend is 4, and the key is the 4 - 0 - 2 = 2 characters after the quote.
    out.emplace_back(unescape(t.substr(a + 1, kend - a - 2)), t.substr(v, b - v));
  });
  if (!ok) out.clear();
  return out;
}

std::vector<std::string_view> json_elements(std::string_view t) {
  std::vector<std::string_view> out;
  bool ok = items(t, '[', [&](size_t a, size_t b) {
    size_t v = skip_blanks(t, a);
    out.push_back(t.substr(v, b - v));
  });
  if (!ok) out.clear();
  return out;
}

}  // namespace app
