/*
 * Parses, edits and writes INI settings, keeps one settings file open for the ini_ functions, and
 * normalises relative paths. Bytes go from load() through parse() into sections kept in file
 * order, found by an index of names to positions, and serialize() walks the same order back to
 * text. The ini_ functions share one OpenIni: until ini_open() is called, reads give their
 * defaults and writes do nothing. Writes change memory only; ini_close() puts them on disk.
 */
#include "engine/ini.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace eng {
namespace {
// The result views the caller's characters, so it must not outlive them.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}
}  // namespace

// The form is checked by hand because strtod alone would also take hex, "inf", "nan" or a number
// with text after it. On failure `out` is left untouched.
bool parse_number(std::string_view s, double& out) {
  s = trim(s);
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = trim(s.substr(1, s.size() - 2));
  if (s.empty() || s.size() > 64) return false;
  size_t i = 0;
  if (s[i] == '+' || s[i] == '-') ++i;
  bool digits = false;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    ++i;
    digits = true;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      ++i;
      digits = true;
    }
  }
  // "5." and ".5" pass, while "-" and "." have no digit and fail.
  if (!digits) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    size_t k = j;
    while (k < s.size() && s[k] >= '0' && s[k] <= '9') ++k;
    // An exponent needs digits of its own: "1e" and "1e+" are refused.
    if (k == j) return false;
    i = k;
  }
  if (i != s.size()) return false;
  // A view need not end in a zero byte, which strtod needs.
  std::string tmp(s);
  errno = 0;
  double v = std::strtod(tmp.c_str(), nullptr);
  // A well-formed number can still be too large: "1e999" becomes infinity and is refused.
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

IniFile IniFile::parse(std::string_view bytes) {
  IniFile f;
  if (bytes.size() >= 3 && (unsigned char)bytes[0] == 0xEF && (unsigned char)bytes[1] == 0xBB &&
      (unsigned char)bytes[2] == 0xBF)
    bytes.remove_prefix(3);
  std::string clean;
  clean.reserve(bytes.size());
  // Zero bytes are dropped before lines are cut, so they cannot end up in names or values.
  for (char c : bytes)
    if (c != '\0') clean += c;
  Section* cur = nullptr;
  size_t pos = 0;
  while (pos <= clean.size()) {
    size_t end = clean.find_first_of("\r\n", pos);
    // The last line may lack a line end. In CRLF text the gap between the two characters is an
    // empty line, skipped below.
    if (end == std::string::npos) end = clean.size();
    std::string_view line = trim(std::string_view(clean).substr(pos, end - pos));
    pos = end + 1;
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    if (line[0] == '[') {
      // Without a closing bracket the rest of the line is the name: "[video" opens "video".
      size_t close = line.find(']');
      std::string name(trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1)));
      // A name seen before reopens its section, so the keys of both places are merged.
      cur = f.section(name, true);
      continue;
    }
    size_t eq = line.find('=');
    // Lines without "=" and keys ahead of the first section are dropped.
    if (eq == std::string_view::npos || !cur) continue;
    std::string k(trim(line.substr(0, eq)));
    // Only the first "=" splits: "a=b=c" is key "a" with value "b=c". Trimming comes before the
    // quotes are taken off, so blanks inside them survive.
    std::string_view v = trim(line.substr(eq + 1));
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    cur->set(k, std::string(v));  // a later duplicate wins
  }
  return f;
}

// On false the object keeps what it held. A missing file is silent; other failures are reported on
// stderr.
bool IniFile::load(const std::string& path) {
  // Settings files are small; whatever lies past this is read as a truncated file.
  constexpr size_t kMaxBytes = 64 << 20;
  std::string bytes;
  ReadStatus s = read_file(path, kMaxBytes, bytes);
  if (s == ReadStatus::missing) return false;
  if (s != ReadStatus::ok && s != ReadStatus::too_large) {
    std::fprintf(stderr, "settings file %s %s; read as missing\n", path.c_str(), read_status_text(s));
    return false;
  }
  *this = parse(bytes);
  return true;
}

const std::string* IniFile::Section::find(const std::string& key) const {
  auto it = index.find(key);
  return it == index.end() ? nullptr : &keys[it->second].second;
}

void IniFile::Section::set(const std::string& key, std::string value) {
  // The size before the append is the position the new key will get. A known key keeps its place
  // and only its value changes, so the order of the file holds.
  auto [it, added] = index.emplace(key, keys.size());
  if (added) keys.emplace_back(key, std::move(value));
  else keys[it->second].second = std::move(value);
}

// With `make` false an unknown name gives nullptr; otherwise an empty section is added at the end.
IniFile::Section* IniFile::section(const std::string& name, bool make) {
  auto it = section_index_.find(name);
  if (it != section_index_.end()) return &sections_[it->second];
  if (!make) return nullptr;
  section_index_.emplace(name, sections_.size());
  sections_.push_back({name, {}, {}});
  return &sections_.back();
}
const IniFile::Section* IniFile::section(const std::string& name) const {
  auto it = section_index_.find(name);
  return it == section_index_.end() ? nullptr : &sections_[it->second];
}

bool IniFile::has_section(const std::string& sec) const { return section(sec) != nullptr; }

bool IniFile::has(const std::string& sec, const std::string& key) const {
  const Section* s = section(sec);
  return s && s->find(key);
}

std::string IniFile::read_string(const std::string& sec, const std::string& key, const std::string& def) const {
  const Section* s = section(sec);
  const std::string* v = s ? s->find(key) : nullptr;
  return v ? *v : def;
}

// A value that is there but is not a number also gives the default.
double IniFile::read_real(const std::string& sec, const std::string& key, double def) const {
  if (!has(sec, key)) return def;
  double v;
  return parse_number(read_string(sec, key, ""), v) ? v : def;
}

void IniFile::write_string(const std::string& sec, const std::string& key, const std::string& v) {
  section(sec, true)->set(key, v);
}

void IniFile::write_real(const std::string& sec, const std::string& key, double v) {
  char buf[64];
  // Whole numbers below 1e15 are written plainly, 3 as "3"; others get 17 significant digits,
  // enough to read back the same double.
  if (v == std::floor(v) && std::fabs(v) < 1e15) std::snprintf(buf, sizeof buf, "%.0f", v);
  else std::snprintf(buf, sizeof buf, "%.17g", v);
  write_string(sec, key, buf);
}

// Comments and skipped lines of a loaded file were never stored, so they are not written back.
std::string IniFile::serialize() const {
  std::string o;
  for (const auto& s : sections_) {
    o += "[" + s.name + "]\r\n";
    for (const auto& kv : s.keys) o += kv.first + "=\"" + kv.second + "\"\r\n";
    o += "\r\n";
  }
  return o;
}

bool IniFile::save(const std::string& path) const { return write_file_atomic(path, serialize()); }

// Rebuilds the path with "/" between its parts: "a\.\b//c" becomes "a/b/c". An empty result means
// refused, or that no part was left, as with ".".
std::string safe_relative_path(const std::string& p) {
  if (p.empty() || p[0] == '/' || p[0] == '\\' || p.find(':') != std::string::npos) return "";
  std::string out, part;
  auto flush = [&]() -> bool {
    if (part.empty() || part == ".") {
      part.clear();
      return true;
    }
    // Refused anywhere, even in "a/../b", which would stay inside.
    if (part == "..") return false;
    if (!out.empty()) out += '/';
    out += part;
    part.clear();
    return true;
  };
  for (char c : p) {
    if (c == '\0') return "";
    if (c == '/' || c == '\\') {
      if (!flush()) return "";
    } else {
      part += c;
    }
  }
  // The last part has no separator after it to end it.
  if (!flush()) return "";
  return out;
}

namespace {
struct OpenIni {
  bool open = false, dirty = false;
  std::string path;
  IniFile file;
};
OpenIni& cur() {
  static OpenIni o;
  return o;
}
}  // namespace

// A file still open is closed first, which saves its changes. If loading fails, the settings start
// empty under this path, and a write followed by ini_close() saves to it.
void ini_open(const std::string& path) {
  OpenIni& o = cur();
  if (o.open) ini_close();
  o = OpenIni{};
  o.open = true;
  o.path = path;
  o.file.load(path);
}
double ini_read_real(const std::string& s, const std::string& k, double def) {
  return cur().open ? cur().file.read_real(s, k, def) : def;
}
std::string ini_read_string(const std::string& s, const std::string& k, const std::string& def) {
  return cur().open ? cur().file.read_string(s, k, def) : def;
}
void ini_write_real(const std::string& s, const std::string& k, double v) {
  if (!cur().open) return;
  cur().file.write_real(s, k, v);
  cur().dirty = true;
}
void ini_write_string(const std::string& s, const std::string& k, const std::string& v) {
  if (!cur().open) return;
  cur().file.write_string(s, k, v);
  cur().dirty = true;
}
bool ini_section_exists(const std::string& s) { return cur().open && cur().file.has_section(s); }
bool ini_key_exists(const std::string& s, const std::string& k) { return cur().open && cur().file.has(s, k); }
void ini_close() {
  OpenIni& o = cur();
  // Without a write the file on disk is left as it is, not rewritten in this code's own form.
  if (o.open && o.dirty) {
    if (!o.file.save(o.path)) std::fprintf(stderr, "could not write %s\n", o.path.c_str());
  }
  o = OpenIni{};
}

}  // namespace eng
