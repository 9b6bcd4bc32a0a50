/*
 * Parses a complete JSON text by recursive descent into a tree of nodes that own their children by
 * value. The parse entry point hands a cursor by reference to the private helpers, and each leaves
 * it just past what it consumed, which is how nested values resume in the right place. Text the
 * reader cannot follow ends in an exception, while a lookup that misses in the finished tree gives
 * a null node.
 */
#pragma once
// A small JSON reader for tests over the state dump.
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace testsupport {

// The type tag says which value field counts. The others keep their defaults, so reading a string
// node with num() gives 0 and not an error.
struct Json {
  enum Type { null_t, bool_t, num_t, str_t, arr_t, obj_t } type = null_t;
  bool b = false;
  double n = 0;
  std::string s;
  std::vector<Json> a;
  std::map<std::string, Json> o;

  bool is_null() const { return type == null_t; }
  bool has(const std::string& k) const { return type == obj_t && o.count(k); }
  // A miss returns a shared null node, so a chain of lookups through an absent key still ends in 0
  // or "". Use has() to tell an absent key from a stored null. A found reference points into this
  // node and lives only as long as it does.
  const Json& operator[](const std::string& k) const {
    static const Json none;
    auto it = o.find(k);
    return it == o.end() ? none : it->second;
  }
  const Json& operator[](size_t i) const {
    static const Json none;
    return i < a.size() ? a[i] : none;
  }
  // Scalars and null count as 0, because their object map is empty.
  size_t size() const { return type == arr_t ? a.size() : o.size(); }
  double num() const { return n; }
  const std::string& str() const { return s; }
  // Elements that are not numbers contribute 0, so positions match those of the array.
  std::vector<double> nums() const {
    std::vector<double> v;
    for (const Json& j : a) v.push_back(j.n);
    return v;
  }

  static Json parse(const std::string& text) {
    size_t p = 0;
    Json j = value(text, p);
    ws(text, p);
    // Only whitespace may follow the single top-level value: "1 2" leaves p at 2 of 3 and throws.
    if (p != text.size()) throw std::runtime_error("trailing JSON text");
    return j;
  }

 private:
  static void ws(const std::string& t, size_t& p) {
    while (p < t.size() && (t[p] == ' ' || t[p] == '\n' || t[p] == '\r' || t[p] == '\t')) ++p;
  }
  static std::string string_lit(const std::string& t, size_t& p) {
    std::string out;
    ++p;  // opening quote
    while (p < t.size() && t[p] != '"') {
      if (t[p] == '\\') {
        ++p;
        char c = t.at(p);
        if (c == 'n') out += '\n';
        else if (c == 't') out += '\t';
        else if (c == 'r') out += '\r';
        else if (c == 'u') {
          unsigned cp = std::stoul(t.substr(p + 1, 4), nullptr, 16);
          // Stops on the last hex digit; the shared ++p below steps past it.
          p += 4;
          if (cp < 0x80) out += char(cp);
          else if (cp < 0x800) {
            // Two-byte UTF-8: 0xE9 becomes 0xC3 0xA9.
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 63));
          } else {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 63));
            out += char(0x80 | (cp & 63));
          }
        } else out += c;
        ++p;
      } else {
        out += t[p++];
      }
    }
    if (p >= t.size()) throw std::runtime_error("unterminated JSON string");
    ++p;
    return out;
  }
  static Json value(const std::string& t, size_t& p) {
    ws(t, p);
    if (p >= t.size()) throw std::runtime_error("unexpected end of JSON");
    Json j;
    char c = t[p];
    if (c == '{') {
      j.type = obj_t;
      ++p;
      ws(t, p);
      // at() throws std::out_of_range if the text ends here, so a cut-off object cannot run past
      // the end.
      if (t.at(p) == '}') {
        ++p;
        return j;
      }
      for (;;) {
        ws(t, p);
        std::string k = string_lit(t, p);
        ws(t, p);
        if (t.at(p) != ':') throw std::runtime_error("expected ':'");
        ++p;
        // A repeated key overwrites the earlier value.
        j.o[k] = value(t, p);
        ws(t, p);
        if (t.at(p) == ',') {
          ++p;
          continue;
        }
        if (t.at(p) == '}') {
          ++p;
          return j;
        }
        throw std::runtime_error("expected ',' or '}'");
      }
    }
    if (c == '[') {
      j.type = arr_t;
      ++p;
      ws(t, p);
      if (t.at(p) == ']') {
        ++p;
        return j;
      }
      for (;;) {
        j.a.push_back(value(t, p));
        ws(t, p);
        if (t.at(p) == ',') {
          ++p;
          continue;
        }
        if (t.at(p) == ']') {
          ++p;
          return j;
        }
        throw std::runtime_error("expected ',' or ']'");
      }
    }
    if (c == '"') {
      j.type = str_t;
      j.s = string_lit(t, p);
      return j;
    }
    // compare() clips to the text that is left, so a short tail simply fails to match.
    if (t.compare(p, 4, "true") == 0) {
      j.type = bool_t;
      j.b = true;
      p += 4;
      return j;
    }
    if (t.compare(p, 5, "false") == 0) {
      j.type = bool_t;
      p += 5;
      return j;
    }
    if (t.compare(p, 4, "null") == 0) {
      p += 4;
      return j;
    }
    char* end = nullptr;
    j.n = std::strtod(t.c_str() + p, &end);
    // strtod consumed nothing, so no number starts here; otherwise end marks where parsing goes
    // on.
    if (end == t.c_str() + p) throw std::runtime_error("bad JSON value");
    j.type = num_t;
    p = size_t(end - t.c_str());
    return j;
  }
};

}  // namespace testsupport
