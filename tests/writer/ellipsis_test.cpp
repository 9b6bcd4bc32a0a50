// The Chinese ellipsis "…" in every text font: three round dots at mid-height, evenly spaced.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/font.h"
#include "fonts_baked.h"

namespace {

struct Dot {
  int x1, y1, x2, y2;  // lit columns and rows, both included
};

// The glyph's lit pixels grouped into the runs of columns they stand in.
std::vector<Dot> dots(const eng::Glyph& g) {
  std::vector<Dot> out;
  bool in = false;
  for (int x = 0; x <= g.img.w; ++x) {
    int top = g.img.h, bottom = -1;
    for (int y = 0; x < g.img.w && y < g.img.h; ++y)
      if (g.img.at(x, y) >> 24) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    if (bottom >= 0 && !in) out.push_back({x, top, x, bottom});
    if (bottom >= 0) {
      Dot& d = out.back();
      d.x2 = x;
      d.y1 = std::min(d.y1, top);
      d.y2 = std::max(d.y2, bottom);
    }
    in = bottom >= 0;
  }
  return out;
}

TEST(Ellipsis, ThreeRoundDotsAtMidHeightInEveryFont) {
  assets::register_fonts();
  for (const char* name : {"fnt_main", "fnt_mainbig", "fnt_balloon", "fnt_small", "fnt_extra", "fnt_mid"}) {
    const eng::Font* f = eng::font_get(eng::font_find(name));
    ASSERT_NE(f, nullptr) << name;
    const eng::Glyph* g = f->find(U'…');
    ASSERT_NE(g, nullptr) << name;
    std::vector<Dot> d = dots(*g);
    ASSERT_EQ(d.size(), 3u) << name;
    for (const Dot& p : d) {
      EXPECT_EQ(p.x2 - p.x1, p.y2 - p.y1) << name << ": a dot is not round but a dash";
      EXPECT_GE(p.x2 - p.x1, 1) << name << ": a dot of one pixel";
    }
    EXPECT_EQ(d[1].x1 - d[0].x2, d[2].x1 - d[1].x2) << name << ": uneven gaps";
    // Mid-height: the dots' centre lies in the middle third of the line.
    const double centre = g->yoff + (d[0].y1 + d[0].y2 + 1) / 2.0;
    EXPECT_GT(centre, f->line_height / 3.0) << name;
    EXPECT_LT(centre, f->line_height * 2 / 3.0) << name;
    // The three dots fill a full-width cell, as the Chinese ellipsis does.
    EXPECT_GE(d[2].x2 - d[0].x1 + 1, g->advance * 2 / 3) << name;
  }
}

}  // namespace
