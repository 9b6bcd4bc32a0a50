// Bakes the game's text fonts into a C++ source of 1-bit glyph pictures.
//
//   font_bake OUT.cpp FONT_DIR SOURCE_DIR...
//
// Every printable ASCII character and every non-ASCII character that appears in a .cpp or .h
// file under the SOURCE_DIRs is baked, so a new text gets its glyphs at the next build. The
// glyphs come from the WenQuanYi Bitmap Song strikes in FONT_DIR (Debian's xfonts-wqy: a
// hand-drawn bitmap font, GPL-2 with the font embedding exception). A character missing from
// a strike is taken from the nearest strike that has it, and reported.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Strikes by pixel size.
struct Strike {
  const char* id;
  const char* file;
};
constexpr Strike kStrikes[] = {
    {"wqy12", "wenquanyi_9pt.pcf"},
    {"wqy13", "wenquanyi_10pt.pcf"},
    {"wqy14", "wenquanyi_13px.pcf"},
    {"wqy16", "wenquanyi_12pt.pcf"},
};

// The game's font list, in font-number order: name, strike, whole-number scale.
struct FontRow {
  const char* name;
  int strike;
  int scale;
};
constexpr FontRow kFonts[] = {
    {"fnt_main", 0, 1},     // 0: small text font of the light-world styles and menus
    {"fnt_mainbig", 0, 2},  // 1: large text font of the dark-world and battle styles
    {"fnt_balloon", 2, 1},  // 2: the black text of speech balloons
    {"fnt_small", 0, 1},    // 3: narrow font
    {"fnt_extra", 0, 1},    // 4
    {"fnt_mid", 1, 1},      // 5
};

// Characters the texts may need even when no source spells them yet.
constexpr char32_t kAlways[] = {U'，', U'。', U'！', U'？', U'：', U'；', U'（',
                                U'）', U'、', U'“',  U'”',  U'…',  U'—',  U'　'};

std::vector<char32_t> decode(const std::string& s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (n < 0 || i + size_t(n) >= s.size()) {
      ++i;
      continue;
    }
    char32_t cp = n == 0 ? c : n == 1 ? (c & 0x1F) : n == 2 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k <= n; ++k) {
      unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d >> 6) != 2) ok = false;
      cp = (cp << 6) | (d & 0x3F);
    }
    if (!ok) {
      ++i;
      continue;
    }
    out.push_back(cp);
    i += size_t(n) + 1;
  }
  return out;
}

struct GlyphOut {
  char32_t cp;
  int w, h, xoff, yoff, advance;
  size_t bits;  // offset into the strike's bit array
};

struct StrikeOut {
  int line_height = 0;
  std::vector<GlyphOut> glyphs;
  std::vector<uint8_t> bits;
};

bool load(FT_Library lib, const fs::path& path, FT_Face& face) {
  if (FT_New_Face(lib, path.c_str(), 0, &face)) {
    std::fprintf(stderr, "font_bake: cannot open %s\n", path.c_str());
    return false;
  }
  if (face->num_fixed_sizes > 0) FT_Select_Size(face, 0);
  return true;
}

// Renders cp from `face` into `out`, the glyph placed against `ascent` of the line top.
bool bake(FT_Face face, int ascent, char32_t cp, StrikeOut& out) {
  if (!FT_Get_Char_Index(face, cp)) return false;
  if (FT_Load_Char(face, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME)) return false;
  const FT_GlyphSlot g = face->glyph;
  const FT_Bitmap& b = g->bitmap;
  GlyphOut o{
      cp, int(b.width), int(b.rows), g->bitmap_left, ascent - g->bitmap_top, int(g->advance.x >> 6), out.bits.size()};
  int stride = (o.w + 7) / 8;
  for (int y = 0; y < o.h; ++y)
    for (int x = 0; x < stride; ++x) {
      uint8_t v = 0;
      for (int k = 0; k < 8; ++k) {
        int px = x * 8 + k;
        bool on = false;
        if (px < o.w) {
          if (b.pixel_mode == FT_PIXEL_MODE_MONO) on = (b.buffer[y * b.pitch + px / 8] >> (7 - px % 8)) & 1;
          else on = b.buffer[y * b.pitch + px] >= 128;
        }
        v = uint8_t(v | (on ? 0x80 >> k : 0));
      }
      out.bits.push_back(v);
    }
  out.glyphs.push_back(o);
  return true;
}

// The strikes draw "…" as short dashes, which the double-size font turns into a dashed line.
// Chinese text wants three round dots at mid-height: three 2 x 2 dots across the cell, on the
// row where the strike's own dashes sit.
void redraw_ellipsis(StrikeOut& out) {
  GlyphOut& g = out.glyphs.back();
  if (g.cp != U'\u2026') return;
  static constexpr uint8_t kRow[] = {0xCC, 0xC0};  // ##..##..##
  g.w = 10;
  g.h = 2;
  g.xoff = (g.advance - g.w) / 2;
  out.bits.resize(g.bits);
  for (int y = 0; y < g.h; ++y) out.bits.insert(out.bits.end(), std::begin(kRow), std::end(kRow));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: font_bake OUT.cpp FONT_DIR SOURCE_DIR...\n");
    return 2;
  }
  std::set<char32_t> chars(std::begin(kAlways), std::end(kAlways));
  for (char32_t c = 0x20; c < 0x7F; ++c) chars.insert(c);
  for (int a = 3; a < argc; ++a) {
    std::error_code ec;
    if (!fs::is_directory(argv[a], ec)) continue;
    for (const auto& e : fs::recursive_directory_iterator(argv[a], ec)) {
      std::string ext = e.path().extension().string();
      if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      std::ifstream in(e.path(), std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      for (char32_t c : decode(ss.str()))
        if (c >= 0xA0 && c != 0xFEFF) chars.insert(c);
    }
  }

  FT_Library lib;
  if (FT_Init_FreeType(&lib)) return 1;
  constexpr size_t n = std::size(kStrikes);
  FT_Face faces[n];
  int ascents[n];
  StrikeOut strikes[n];
  for (size_t i = 0; i < n; ++i) {
    if (!load(lib, fs::path(argv[2]) / kStrikes[i].file, faces[i])) return 1;
    ascents[i] = int(faces[i]->size->metrics.ascender >> 6);
    strikes[i].line_height = int((faces[i]->size->metrics.ascender - faces[i]->size->metrics.descender) >> 6);
  }
  bool used[n] = {};
  for (const FontRow& f : kFonts) used[f.strike] = true;
  for (size_t i = 0; i < n; ++i)
    for (char32_t c : used[i] ? chars : std::set<char32_t>{}) {
      if (bake(faces[i], ascents[i], c, strikes[i])) {
        redraw_ellipsis(strikes[i]);
        continue;
      }
      // The nearest other strike that has it.
      bool found = false;
      for (size_t d = 1; d < n && !found; ++d)
        for (size_t j : {i + d, i - d})
          if (!found && j < n && bake(faces[j], ascents[i], c, strikes[i])) found = true;
      std::fprintf(stderr, "font_bake: %s lacks U+%04X%s\n", kStrikes[i].id, unsigned(c),
                   found ? ", taken from another size" : ", left out");
    }
  for (size_t i = 0; i < n; ++i) FT_Done_Face(faces[i]);
  FT_Done_FreeType(lib);

  std::ostringstream o;
  o << "// Generated by tools/font_bake from the WenQuanYi Bitmap Song strikes. Do not edit.\n"
       "#include \"fonts_baked.h\"\n\n#include <cstdint>\n\n#include \"engine/font.h\"\n\n"
       "namespace assets {\nnamespace {\n"
       "struct G { char32_t cp; int16_t w, h, xoff, yoff, advance; uint32_t bits; };\n"
       "struct S { int line_height; const G* glyphs; int count; const uint8_t* bits; };\n";
  for (size_t i = 0; i < n; ++i) {
    const StrikeOut& s = strikes[i];
    o << "const uint8_t " << kStrikes[i].id << "_bits[] = {";
    for (size_t k = 0; k < s.bits.size(); ++k) o << (k % 24 ? "" : "\n") << int(s.bits[k]) << ",";
    o << "0};\nconst G " << kStrikes[i].id << "_glyphs[] = {\n";
    for (const GlyphOut& g : s.glyphs)
      o << "{" << uint32_t(g.cp) << "," << g.w << "," << g.h << "," << g.xoff << "," << g.yoff << "," << g.advance
        << "," << g.bits << "},\n";
    o << "};\n";
  }
  o << "const S strikes[] = {\n";
  for (size_t i = 0; i < n; ++i)
    o << "{" << strikes[i].line_height << "," << kStrikes[i].id << "_glyphs," << strikes[i].glyphs.size() << ","
      << kStrikes[i].id << "_bits},\n";
  o << "};\nstruct F { const char* name; int strike; int scale; };\nconst F fonts[] = {\n";
  for (const FontRow& f : kFonts) o << "{\"" << f.name << "\"," << f.strike << "," << f.scale << "},\n";
  o << R"(};

eng::Font make(const F& f) {
  const S& s = strikes[f.strike];
  const int k = f.scale;
  eng::Font out;
  out.name = f.name;
  out.line_height = s.line_height * k;
  for (int i = 0; i < s.count; ++i) {
    const G& g = s.glyphs[i];
    eng::Glyph e;
    e.img = eng::Image(g.w * k, g.h * k, 0);
    const int stride = (g.w + 7) / 8;
    for (int y = 0; y < g.h * k; ++y)
      for (int x = 0; x < g.w * k; ++x) {
        int sx = x / k, sy = y / k;
        if ((s.bits[g.bits + size_t(sy * stride + sx / 8)] >> (7 - sx % 8)) & 1) e.img.at(x, y) = 0xFFFFFFFFu;
      }
    e.xoff = g.xoff * k;
    e.yoff = g.yoff * k;
    e.advance = g.advance * k;
    out.glyphs.emplace(g.cp, std::move(e));
  }
  return out;
}
}  // namespace

void register_fonts() {
  for (const F& f : fonts) eng::font_add(make(f));
}

}  // namespace assets
)";
  std::string text = o.str();
  std::ifstream old(argv[1], std::ios::binary);
  std::string before((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
  if (before == text) return 0;
  std::ofstream out(argv[1], std::ios::binary);
  out << text;
  return out ? 0 : 1;
}
