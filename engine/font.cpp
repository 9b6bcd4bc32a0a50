// The font registry, sprite fonts and UTF-8.
#include "engine/font.h"

#include <algorithm>

#include "engine/sprite.h"

namespace eng {
namespace {
// A font's number is its index in `list`; nothing is ever removed, so numbers stay valid. Unnamed
// fonts are missing from `by_name` and can be reached by number only.
struct Registry {
  std::vector<Font> list;
  std::map<std::string, int> by_name;
};
Registry& reg() {
  static Registry r;
  return r;
}

// First and last column with a visible pixel; {0, -1} for an empty picture.
std::pair<int, int> visible_columns(const Image& im) {
  // Starts from an inverted range, so the first visible pixel sets both ends.
  int l = im.w, r = -1;
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x)
      if (alpha_of(im.at(x, y))) {
        l = std::min(l, x);
        r = std::max(r, x);
      }
  return r < 0 ? std::pair{0, -1} : std::pair{l, r};
}
}  // namespace

int font_add(Font f) {
  Registry& r = reg();
  if (!f.name.empty()) {
    auto it = r.by_name.find(f.name);
    if (it != r.by_name.end()) {
      // A known name is replaced in place, so numbers handed out earlier now lead to the new font.
      r.list[it->second] = std::move(f);
      return it->second;
    }
  }
  int idx = static_cast<int>(r.list.size());
  if (!f.name.empty()) r.by_name[f.name] = idx;
  r.list.push_back(std::move(f));
  return idx;
}

int font_add_sprite(int sprite, std::string_view chars, bool proportional, int sep) {
  const Sprite* s = sprite_get(sprite);
  if (!s || s->frames.empty()) return -1;
  Font f;
  f.line_height = s->height;
  f.spacing = sep;
  std::u32string cps = utf8_decode(chars);
  // Characters and frames pair up by position and the surplus of either is ignored; a repeated
  // character keeps its last frame.
  for (size_t i = 0; i < cps.size() && i < s->frames.size(); ++i) {
    const Image& fr = s->frames[i];
    Glyph g;
    auto [l, r] = proportional ? visible_columns(fr) : std::pair{0, fr.w - 1};
    if (r < l) {  // an empty frame keeps the sprite's width
      l = 0;
      r = fr.w - 1;
    }
    g.img = Image(r - l + 1, fr.h);
    for (int y = 0; y < fr.h; ++y)
      for (int x = l; x <= r; ++x) g.img.at(x - l, y) = fr.at(x, y);
    // With visible columns 2 to 5 and `sep` 1, a proportional glyph is 4 wide and advances 5; a
    // fixed one advances the sprite's width plus 1.
    g.advance = (proportional ? r - l + 1 : s->width) + sep;
    f.glyphs[cps[i]] = std::move(g);
  }
  return font_add(std::move(f));
}

int font_find(const std::string& name) {
  auto it = reg().by_name.find(name);
  return it == reg().by_name.end() ? -1 : it->second;
}

// The pointer lasts only until a font is appended, which may move the whole list; keep the number
// instead.
const Font* font_get(int f) {
  Registry& r = reg();
  return f >= 0 && f < static_cast<int>(r.list.size()) ? &r.list[f] : nullptr;
}

int font_count() { return static_cast<int>(reg().list.size()); }

std::u32string utf8_decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // `n` is the count of continuation bytes the lead byte asks for, or -1 when it cannot start a
    // character.
    int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    char32_t cp = n == 0 ? c : n == 1 ? c & 0x1F : n == 2 ? c & 0x0F : c & 0x07;
    bool ok = n >= 0;
    for (int k = 1; ok && k <= n; ++k) {
      if (i + k >= s.size()) {
        ok = false;
        break;
      }
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d >> 6) != 2) ok = false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // Smallest code point for each length, to refuse overlong forms: C1 81 decodes to 0x41, below
    // 0x80.
    static constexpr char32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (ok && (cp < kMin[n > 0 ? n : 0] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    // Skips just one byte, so a valid character right after a broken one is still found. A cut-off
    // E2 82 gives two replacement characters.
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += size_t(n) + 1;
  }
  return out;
}

// The lead byte carries the length and the top bits, each later byte six more: 0x20AC becomes E2
// 82 AC.
std::string utf8_encode(std::u32string_view s) {
  std::string out;
  for (char32_t c : s) {
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xF0 | (c >> 18));
      out += char(0x80 | ((c >> 12) & 0x3F));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace eng
