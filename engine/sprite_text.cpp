/*
 * Reads a sprite text in one pass, line by line, and builds a Sprite from it. Words set the header
 * fields, one-character words fill a 256-entry colour table, and `frame` opens an image whose next
 * `height` lines are taken as raw pixel rows. Once those rows are in, the parser goes back to
 * reading words, so another `frame` may follow. A failure stops the parse and puts the line number
 * in `error`.
 */
#include "engine/sprite_text.h"

#include <array>
#include <cstdlib>
#include <sstream>

namespace eng {

bool parse_sprite_text(std::string_view text, Sprite& out, std::string& error) {
  Sprite s;
  std::array<uint32_t, 256> pal{};
  std::array<bool, 256> defined{};
  defined['.'] = defined[' '] = true;  // transparent
  enum { header, palette, frames } mode = header;
  int row = 0;
  Image* frame = nullptr;
  int line_no = 0;
  size_t pos = 0;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(line_no) + ": " + why;
    return false;
  };
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(pos, end - pos));
    pos = end + 1;
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Inside an unfinished frame a blank line or one starting with '#' is picture data, so lines
    // are skipped only outside it.
    if (mode != frames || !frame || row >= s.height) {
      size_t first = line.find_first_not_of(" \t");
      if (first == std::string::npos || line[first] == '#') continue;
    }
    std::istringstream ls(line);
    std::string word;
    if (mode != frames || !frame || row >= s.height) {
      ls >> word;
      if (word == "sprite") {
        ls >> s.name;
        continue;
      }
      if (word == "size") {
        ls >> s.width >> s.height;
        continue;
      }
      if (word == "origin") {
        ls >> s.xorigin >> s.yorigin;
        continue;
      }
      if (word == "precise") {
        s.precise = true;
        continue;
      }
      if (word == "palette") {
        mode = palette;
        continue;
      }
      if (word == "frame") {
        if (s.width <= 0 || s.height <= 0 || s.width > 4096 || s.height > 4096)
          return fail("size missing or out of range");
        mode = frames;
        // Filled with 0, so whatever a short row leaves out stays transparent. Adding a frame can
        // move the earlier ones, hence the pointer is taken afresh.
        s.frames.emplace_back(s.width, s.height, 0);
        frame = &s.frames.back();
        row = 0;
        continue;
      }
      if (mode == palette && word.size() == 1) {
        unsigned char c = static_cast<unsigned char>(word[0]);
        std::string hex;
        ls >> hex;
        if (hex == "transparent") {
          defined[c] = true;
          pal[c] = 0;
          continue;
        }
        if (hex.size() != 6) return fail("colour must be RRGGBB");
        char* e = nullptr;
        unsigned long rgb = std::strtoul(hex.c_str(), &e, 16);
        if (*e) return fail("bad colour " + hex);
        int a = 255;
        // A missing alpha leaves 255, and 300 is cut to 255.
        if (ls >> a) a = a < 0 ? 0 : (a > 255 ? 255 : a);
        pal[c] = make_colour((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255) | (uint32_t(a) << 24);
        defined[c] = true;
        continue;
      }
      return fail("unexpected '" + word + "'");
    }
    // A frame row.
    for (int x = 0; x < s.width && x < static_cast<int>(line.size()); ++x) {
      unsigned char c = static_cast<unsigned char>(line[x]);
      if (!defined[c]) return fail(std::string("colour '") + char(c) + "' not in the palette");
      frame->at(x, row) = pal[c];
    }
    ++row;
  }
  if (s.name.empty()) return fail("no sprite name");
  if (s.frames.empty()) return fail("no frames");
  if (row < s.height) return fail("last frame is short");
  // Handed over only here, so a failed parse leaves the caller's sprite as it was.
  out = std::move(s);
  return true;
}

}  // namespace eng
