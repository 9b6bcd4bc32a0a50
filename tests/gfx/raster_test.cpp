// The rasteriser's fast paths against its pixel rule taken one pixel at a time: every span
// boundary, texel lookup and blend must come out the same.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/gfx_raster.h"

namespace {
using eng::Image;
using eng::raster::Affine;
using eng::raster::Paint;

// A repeatable noise of colours and alphas.
struct Noise {
  uint32_t s;
  uint32_t next() {
    s = s * 1664525u + 1013904223u;
    return s ^ (s >> 15);
  }
};

// Opaque, translucent and clear texels, and a block of one colour (the single-texel path).
Image test_sprite() {
  Image im(13, 9);
  Noise n{7};
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      uint32_t c = n.next() & 0xFFFFFF;
      int kind = int(n.next() % 4);
      uint32_t a = kind == 0 ? 0 : kind == 1 ? (n.next() % 254) + 1 : 255;
      im.at(x, y) = c | a << 24;
    }
  for (int y = 5; y < 9; ++y)
    for (int x = 9; x < 13; ++x) im.at(x, y) = 0xFF3366CCu;
  return im;
}

Image background(bool opaque) {
  Image im(96, 64);
  Noise n{opaque ? 11u : 12u};
  for (uint32_t& p : im.px) p = (n.next() & 0xFFFFFF) | (opaque ? 0xFF000000u : (n.next() & 0xFF) << 24);
  return im;
}

int round_div(int64_t a, int64_t b) { return int((2 * a + b) / (2 * b)); }  // a, b > 0: a / b, halves up

// Straight-alpha "over", from its definition.
uint32_t ref_over(uint32_t d, uint32_t rgb, int sa) {
  if (sa == 0) return d;
  int da = int(d >> 24);
  int64_t oa255 = int64_t(sa) * 255 + int64_t(da) * (255 - sa);
  uint32_t out = 0;
  for (int sh = 0; sh < 24; sh += 8) {
    int64_t dc = (d >> sh) & 255, sc = (rgb >> sh) & 255;
    out |= uint32_t(round_div(sc * sa * 255 + dc * da * (255 - sa), oa255)) << sh;
  }
  return out | uint32_t(round_div(oa255, 255)) << 24;
}

int64_t fixed32(double v) { return std::llround(v * 4294967296.0); }

// The blit pixel by pixel: the pixel's centre taken back into the part in 32.32 fixed point,
// the nearest texel shaded by the paint, then laid over the pixel.
void ref_blit(Image& dst, const Image& src, int sx, int sy, int sw, int sh, const Affine& m, const Paint& p) {
  Affine inv;
  ASSERT_TRUE(m.invert(inv));
  const int64_t u0 = fixed32(inv.a * 0.5 + inv.b * 0.5 + inv.e), udx = fixed32(inv.a), udy = fixed32(inv.b);
  const int64_t v0 = fixed32(inv.c * 0.5 + inv.d * 0.5 + inv.f), vdx = fixed32(inv.c), vdy = fixed32(inv.d);
  for (int py = 0; py < dst.h; ++py)
    for (int px = 0; px < dst.w; ++px) {
      int64_t u = u0 + px * udx + py * udy, v = v0 + px * vdx + py * vdy;
      if (u < 0 || v < 0 || u >= int64_t(sw) << 32 || v >= int64_t(sh) << 32) continue;
      uint32_t t = src.at(sx + int(u >> 32), sy + int(v >> 32));
      uint32_t rgb = 0;
      for (int s = 0; s < 24; s += 8)
        rgb |= uint32_t(p.mode == Paint::silhouette ? (p.c[0] >> s) & 255
                                                    : round_div(((t >> s) & 255) * ((p.c[0] >> s) & 255), 255))
               << s;
      dst.at(px, py) = ref_over(dst.at(px, py), rgb, round_div(int64_t(t >> 24) * p.alpha, 255));
    }
}

// Every row kernel this processor has, each chosen in turn; the fastest again afterwards.
struct EachPath {
  std::vector<eng::raster::RowPath> paths;
  EachPath() {
    for (auto p : {eng::raster::RowPath::plain, eng::raster::RowPath::sse2, eng::raster::RowPath::avx2})
      if (eng::raster::row_path_available(p)) paths.push_back(p);
  }
  ~EachPath() { eng::raster::use_row_path(eng::raster::fastest_row_path()); }
  static std::string name(eng::raster::RowPath p) {
    return p == eng::raster::RowPath::plain ? "plain" : p == eng::raster::RowPath::sse2 ? "sse2" : "avx2";
  }
};

std::string first_difference(const Image& got, const Image& want) {
  for (int y = 0; y < got.h; ++y)
    for (int x = 0; x < got.w; ++x)
      if (got.at(x, y) != want.at(x, y)) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "first difference at (%d, %d): %08X, want %08X", x, y, got.at(x, y),
                      want.at(x, y));
        return buf;
      }
  return "";
}

// Where a blit lands, and which part of the picture it draws.
struct Place {
  const char* what;
  Affine m;
};
struct Part {
  int sx, sy, sw, sh;
};

TEST(Raster, BlitMatchesThePixelRuleForEveryPaintAndPlacement) {
  const Image sprite = test_sprite();
  const Place places[] = {
      {"as it is", Affine::translate(20, 10)},
      {"fractional position", Affine::translate(20.37, 10.61)},
      {"stretched", Affine::translate(3.2, 2.9) * Affine::scale(3, 2.5)},
      {"stretched far", Affine::translate(-1, 0) * Affine::scale(7.3, 6.9)},
      {"shrunk", Affine::translate(30.5, 20.25) * Affine::scale(0.7, 0.45)},
      {"mirrored", Affine::translate(60, 40) * Affine::scale(-2, 1.5)},
      {"turned", Affine::translate(48, 30) * Affine::rotate(30) * Affine::scale(2.2, 2.2)},
      {"quarter turn", Affine::translate(48.5, 30) * Affine::rotate(90) * Affine::scale(1.5, 3)},
      {"turned, mirrored", Affine::translate(40, 33) * Affine::rotate(200) * Affine::scale(-1.3, 2.6)},
      // Magnified seven times and more: eight pixels of a row touch at most two texels each way.
      {"turned, magnified seven times", Affine::translate(50, -20) * Affine::rotate(-40) * Affine::scale(7, 7)},
      {"turned, magnified, clipped", Affine::translate(-30.4, -8.2) * Affine::rotate(15) * Affine::scale(9.3, 8.1)},
      {"clipped at every edge", Affine::translate(-10.5, -7.25) * Affine::scale(9.1, 8.3)},
      {"sheared", Affine{2.1, 0.7, -0.4, 1.8, 30.3, 12.6}},
      // Steps of whole binary fractions: span bounds land exactly on whole pixels, row after row.
      {"sheared by halves", Affine{2, 1, 0, 2, 10.25, 5}},
      {"sheared by halves, turned", Affine{0, -2, 2, 1, 40.75, 30}},
  };
  const Part parts[] = {{0, 0, 13, 9}, {2, 1, 5, 6}, {9, 5, 4, 4} /* one colour */};
  const Paint paints[] = {
      Paint::solid(0xFFFFFF, 255),
      Paint::solid(0xFFFFFF, 128),
      Paint::solid(0x4080FF, 255),
      Paint::solid(0x4080FF, 77),
      {Paint::silhouette, {0x20C0E0, 0x20C0E0, 0x20C0E0, 0x20C0E0}, 255},
      {Paint::silhouette, {0x20C0E0, 0x20C0E0, 0x20C0E0, 0x20C0E0}, 153},
  };
  EachPath each;
  for (eng::raster::RowPath path : each.paths)
    for (bool opaque : {true, false})
      for (const Place& pl : places)
        for (const Part& pt : parts) {
          eng::raster::use_row_path(path);
          // A part placed once (a still copy) draws in every paint what the blit draws.
          eng::raster::Placed placed;
          const Image bg = background(opaque);
          const bool was_placed = eng::raster::place(placed, sprite, pt.sx, pt.sy, pt.sw, pt.sh, pl.m, bg.w, bg.h);
          EXPECT_EQ(was_placed, pt.sw != 4) << "only the part of one colour keeps its own path";
          for (size_t k = 0; k < std::size(paints); ++k) {
            Image got = bg, want = bg, again = bg;
            eng::raster::blit(got, sprite, pt.sx, pt.sy, pt.sw, pt.sh, pl.m, paints[k]);
            ref_blit(want, sprite, pt.sx, pt.sy, pt.sw, pt.sh, pl.m, paints[k]);
            const std::string where =
                std::string(pl.what) + ", part " + std::to_string(pt.sx) + "," + std::to_string(pt.sy) + " " +
                std::to_string(pt.sw) + "x" + std::to_string(pt.sh) + ", paint " + std::to_string(k) +
                (opaque ? ", opaque" : ", translucent") + " destination, " + EachPath::name(path) + " rows";
            EXPECT_EQ(first_difference(got, want), "") << where;
            if (!was_placed) continue;
            eng::raster::draw_placed(again, placed, paints[k]);
            EXPECT_EQ(first_difference(again, want), "") << "placed: " << where;
          }
        }
}

// Narrow parts drawn wide and unturned, as the arena's band draws its columns: every row reads
// the same texel columns, which the fast paths work out once for all rows.
TEST(Raster, NarrowPartsDrawnWideMatchThePixelRule) {
  // Rows all opaque (copied), with translucent texels, with clear ones, and of one colour.
  Image strip(9, 8);
  Noise n{31};
  for (int y = 0; y < strip.h; ++y)
    for (int x = 0; x < strip.w; ++x) {
      const uint32_t a = y % 4 == 1 ? (n.next() % 254) + 1 : y % 4 == 2 && x % 3 == 0 ? 0 : 255;
      strip.at(x, y) = (y == 3 ? 0x123456u : n.next() & 0xFFFFFF) | a << 24;
    }
  const Affine places[] = {
      Affine::translate(10, 3) * Affine::scale(1, 1),       Affine::translate(4, 0) * Affine::scale(2, 1),
      Affine::translate(7.6, 2.3) * Affine::scale(3, 1),    Affine::translate(-6.25, 1) * Affine::scale(5, 1),
      Affine::translate(80.5, 0.5) * Affine::scale(9, 2.5), Affine::translate(70, 8) * Affine::scale(-4, 1),
      Affine::translate(1, 1) * Affine::scale(11.3, 7),
  };
  const Paint paints[] = {Paint::solid(0xFFFFFF, 255),
                          Paint::solid(0xFFFFFF, 140),
                          Paint::solid(0x4080FF, 200),
                          {Paint::silhouette, {0x20C0E0, 0x20C0E0, 0x20C0E0, 0x20C0E0}, 99}};
  EachPath each;
  for (eng::raster::RowPath path : each.paths)
    for (bool opaque : {true, false})
      for (int sw = 1; sw <= strip.w; ++sw)
        for (size_t i = 0; i < std::size(places); ++i)
          for (size_t k = 0; k < std::size(paints); ++k) {
            eng::raster::use_row_path(path);
            Image got = background(opaque), want = got;
            eng::raster::blit(got, strip, 0, 0, sw, strip.h, places[i], paints[k]);
            ref_blit(want, strip, 0, 0, sw, strip.h, places[i], paints[k]);
            EXPECT_EQ(first_difference(got, want), "")
                << "width " << sw << ", place " << i << ", paint " << k << (opaque ? ", opaque" : ", translucent")
                << " destination, " << EachPath::name(path) << " rows";
          }
}

// Mostly clear, as a large turned picture often is: a ring with translucent texels, a lone
// texel, a thin line and a corner texel, with clear runs of every length between them.
Image sparse_sprite() {
  Image im(21, 17);
  Noise n{31};
  for (int y = 0; y < im.h; ++y)
    for (int x = 0; x < im.w; ++x) {
      const int dx = x - 12, dy = y - 8, r2 = dx * dx + dy * dy;
      const uint32_t c = n.next() & 0xFFFFFF;
      if (r2 >= 9 && r2 <= 20) im.at(x, y) = c | (n.next() % 3 == 0 ? (n.next() % 254 + 1) << 24 : 0xFF000000u);
    }
  im.at(2, 3) = 0xFF40C020u;
  for (int y = 10; y < 16; ++y) im.at(3, y) = 0x80FFFFFFu;
  im.at(20, 16) = 0xFF2040FFu;
  return im;
}

// Rows magnified and turned far enough for a group of pixels to read its few texels once, in
// groups of eight and of sixteen, in every paint and from the shaded picture too, give every
// pixel the pixel rule gives.
TEST(Raster, MagnifiedTurnedBlitsKeepThePixelRule) {
  const Image sprite = sparse_sprite();
  const Place places[] = {
      {"16 times, turned 160 degrees", Affine::translate(240, 180) * Affine::rotate(160) * Affine::scale(16, 16)},
      {"15 times, turned 35 degrees", Affine::translate(60.3, -40.7) * Affine::rotate(35) * Affine::scale(15, 15)},
      {"7.5 times, turned -100 degrees, mirrored",
       Affine::translate(130.5, 20.2) * Affine::rotate(-100) * Affine::scale(-7.5, 7.5)},
      {"quarter turn, 24 times", Affine::translate(300.25, -30) * Affine::rotate(90) * Affine::scale(24, 20)},
      {"18 times, turned -60 degrees, mirrored",
       Affine::translate(100.1, 250.9) * Affine::rotate(-60) * Affine::scale(18, -17)},
      {"40 times, turned 3 degrees", Affine::translate(-200.6, -250.1) * Affine::rotate(3) * Affine::scale(40, 41)},
  };
  const Part parts[] = {{0, 0, 21, 17}, {5, 2, 14, 13}};
  const Paint paints[] = {
      Paint::solid(0xFFFFFF, 255),
      Paint::solid(0xFFFFFF, 20),
      Paint::solid(0x4080FF, 140),
      {Paint::silhouette, {0x20C0E0, 0x20C0E0, 0x20C0E0, 0x20C0E0}, 90},
  };
  EachPath each;
  for (eng::raster::RowPath path : each.paths)
    for (bool opaque : {true, false})
      for (const Place& pl : places)
        for (const Part& pt : parts)
          for (size_t k = 0; k < std::size(paints); ++k) {
            eng::raster::use_row_path(path);
            Image want(320, 240);
            Noise n{5};
            for (uint32_t& p : want.px) p = (n.next() & 0xFFFFFF) | (opaque ? 0xFF000000u : (n.next() % 256) << 24);
            Image got = want, from_shaded = want;
            ref_blit(want, sprite, pt.sx, pt.sy, pt.sw, pt.sh, pl.m, paints[k]);
            eng::raster::blit(got, sprite, pt.sx, pt.sy, pt.sw, pt.sh, pl.m, paints[k]);
            Image shaded;
            eng::raster::shade_picture(sprite, paints[k], shaded);
            eng::raster::blit(from_shaded, sprite, pt.sx, pt.sy, pt.sw, pt.sh, pl.m, paints[k], nullptr, &shaded);
            const std::string where = std::string(pl.what) + ", part " + std::to_string(pt.sx) + "," +
                                      std::to_string(pt.sy) + ", paint " + std::to_string(k) +
                                      (opaque ? ", opaque" : ", translucent") + " destination, " +
                                      EachPath::name(path) + " rows";
            EXPECT_EQ(first_difference(got, want), "") << where;
            EXPECT_EQ(first_difference(from_shaded, want), "") << "shaded: " << where;
          }
}

// Placed runs of every length from 1 to 40, with clear texels at their ends and between
// them, drawn on every path: at the top-left corner, and with the last run ending on the
// picture's last pixel and the others cut by its right edge.
TEST(Raster, PlacedRunsOfEveryLengthDrawWhatTheBlitDraws) {
  Image sprite(44, 40);
  Noise n{5};
  for (int y = 0; y < sprite.h; ++y)
    for (int x = y % 3; x <= y % 3 + y; ++x) {
      const uint32_t a = (x - y % 3 == 2 && y >= 5) ? 0 : n.next() % 2 ? 255 : (n.next() % 254) + 1;
      sprite.at(x, y) = (n.next() & 0xFFFFFF) | a << 24;
    }
  const Paint paints[] = {Paint::solid(0xFFFFFF, 255),
                          Paint::solid(0xFFFFFF, 100),
                          Paint::solid(0x4080FF, 201),
                          {Paint::silhouette, {0x20C0E0, 0x20C0E0, 0x20C0E0, 0x20C0E0}, 153}};
  EachPath each;
  for (eng::raster::RowPath path : each.paths)
    for (bool opaque : {true, false})
      for (const Affine& m : {Affine::translate(0, 0), Affine::translate(24, 8)}) {
        eng::raster::use_row_path(path);
        Image bg = background(opaque);
        bg.w = 64;
        bg.h = 48;
        bg.px.resize(size_t(bg.w) * size_t(bg.h));
        eng::raster::Placed placed;
        ASSERT_TRUE(eng::raster::place(placed, sprite, 0, 0, sprite.w, sprite.h, m, bg.w, bg.h));
        for (size_t k = 0; k < std::size(paints); ++k) {
          Image got = bg, want = bg;
          eng::raster::draw_placed(got, placed, paints[k]);
          ref_blit(want, sprite, 0, 0, sprite.w, sprite.h, m, paints[k]);
          EXPECT_EQ(first_difference(got, want), "")
              << "at " << m.e << "," << m.f << ", paint " << k << (opaque ? ", opaque" : ", translucent")
              << " destination, " << EachPath::name(path) << " rows";
        }
      }
}

// A shape pixel by pixel: a pixel is covered when the crossings of its row's centre line at
// or left of its centre wind to non-zero; each crossing in 16.16 fixed point, truncated.
void ref_fill(Image& dst, const std::vector<eng::raster::Contour>& shape, uint32_t colour, int alpha) {
  auto fix = [](double v) { return std::llround(v * 65536.0); };
  for (int py = 0; py < dst.h; ++py) {
    const int64_t yc = (int64_t(py) << 16) + 32768;
    for (int px = 0; px < dst.w; ++px) {
      const int64_t xc = (int64_t(px) << 16) + 32768;
      int wind = 0;
      for (const auto& c : shape)
        for (size_t i = 0; i < c.size(); ++i) {
          int64_t ax = fix(c[i].x), ay = fix(c[i].y), bx = fix(c[(i + 1) % c.size()].x),
                  by = fix(c[(i + 1) % c.size()].y);
          int dir = 1;
          if (ay > by) {
            std::swap(ax, bx);
            std::swap(ay, by);
            dir = -1;
          }
          if (!(ay <= yc && yc < by)) continue;
          int64_t x = ax + int64_t(__int128(yc - ay) * (bx - ax) / (by - ay));
          if (x <= xc) wind += dir;
        }
      if (wind != 0) dst.at(px, py) = ref_over(dst.at(px, py), colour, alpha);
    }
  }
}

TEST(Raster, FillMatchesThePixelRuleForEveryShape) {
  using Shape = std::vector<eng::raster::Contour>;
  struct Case {
    const char* what;
    Shape shape;
  };
  const Case cases[] = {
      {"triangle", {{{3.3, 2.1}, {80.7, 17.9}, {20.2, 60.6}}}},
      {"edges through pixel centres", {{{10.5, 4.5}, {50.5, 4.5}, {30.5, 44.5}, {10.5, 44.5}}}},
      {"long, nearly flat edges", {{{-5, 20.01}, {101, 23.99}, {101, 24.2}, {-5, 21.3}}}},
      {"steep sliver", {{{40.1, -3}, {40.9, 70}, {41.2, 70}}}},
      // Crossings that land exactly on whole fixed-point values every third row.
      {"corners on whole pixels", {{{20, 10}, {21, 13}, {5, 13}}, {{30, 5}, {33, 6}, {31, 12}}}},
      {"self-crossing star", {{{48, 2}, {60, 58}, {14, 22}, {82, 22}, {36, 58}}}},
      {"ring", {{{10, 10}, {70, 10}, {70, 50}, {10, 50}}, {{20.5, 20.5}, {20.5, 40.2}, {60.3, 40.2}, {60.3, 20.5}}}},
      {"overlapping, same turn", {{{5, 5}, {40, 5}, {40, 40}, {5, 40}}, {{20, 20}, {60, 20}, {60, 60}, {20, 60}}}},
      {"beyond the picture", {{{-300, -200}, {900.5, 30.25}, {40, 700}}}},
  };
  EachPath each;
  for (eng::raster::RowPath path : each.paths)
    for (int alpha : {255, 100})
      for (const Case& c : cases) {
        eng::raster::use_row_path(path);
        Image got = background(true), want = got;
        eng::raster::fill(got, c.shape, Paint::solid(0x30D060, alpha));
        ref_fill(want, c.shape, 0x30D060, alpha);
        EXPECT_EQ(first_difference(got, want), "") << c.what << ", alpha " << alpha << ", " << EachPath::name(path);
      }
}

// fill()'s shortcuts (a triangle, a rectangle along the axes, a contour falling from one top
// to one bottom on both sides) against its general path, on random shapes of every kind.
TEST(Raster, FillShortcutsGiveTheGeneralPathsPixels) {
  using eng::raster::Contour;
  using eng::raster::Pt;
  Noise n{23};
  auto unit = [&] { return double(n.next() % 1000000) / 1000000.0; };
  // Mostly on the picture at sub-pixel positions, sometimes on whole or half pixels, off the
  // picture, huge, or beyond the fixed-point range.
  auto coord = [&](double size) {
    switch (n.next() % 12) {
      case 0: return double(int(unit() * size));
      case 1: return int(unit() * size) + 0.5;
      case 2: return -size + unit() * 3 * size;
      case 3: return (unit() - 0.5) * 1e6;
      case 4: return (unit() - 0.5) * 1e13;
      default: return -4 + unit() * (size + 8);
    }
  };
  auto point = [&] { return Pt{coord(96), coord(64)}; };
  // A convex polygon (an ellipse's points, turned, either way round, from any point).
  auto convex = [&] {
    int k = 4 + int(n.next() % 40);
    double cx = coord(96), cy = coord(64), rx = unit() * 60, ry = unit() * 40, turn = unit() * 6.3;
    bool back = n.next() % 2;
    Contour c;
    for (int i = 0; i < k; ++i) {
      double a = turn + (back ? -1 : 1) * 6.283185307179586 * i / k;
      c.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return c;
  };
  const Affine local = Affine::scale(1 / 90.0, 1 / 60.0) * Affine::rotate(20) * Affine::translate(-3, -2);
  Paint gradient = Paint::solid(0, 180);
  const uint32_t corners[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
  std::copy(corners, corners + 4, gradient.c);
  const Paint paints[] = {Paint::solid(0x30D060, 255), Paint::solid(0xC02050, 100), gradient};
  for (int i = 0; i < 3000; ++i) {
    Contour c;
    const char* what = "";
    switch (i % 5) {
      case 0:
      case 1:
        what = "triangle";
        c = {point(), point(), point()};
        if (n.next() % 8 == 0) c[2] = c[n.next() % 2];                                 // two points the same
        if (n.next() % 8 == 0) c[2] = {(c[0].x + c[1].x) / 2, (c[0].y + c[1].y) / 2};  // in a line
        break;
      case 2: {
        what = "rectangle";
        Pt a = point(), b = point();
        if (n.next() % 8 == 0) b.y = a.y;  // no height
        c = {a, {b.x, a.y}, b, {a.x, b.y}};
        break;
      }
      case 3:
        what = "convex";
        c = convex();
        break;
      default:
        what = "any polygon";
        for (int k = 3 + int(n.next() % 6); k > 0; --k) c.push_back(point());
    }
    const bool opaque = n.next() % 4 != 0;
    const Paint& p = paints[n.next() % 3];
    Image want = background(opaque);
    eng::raster::fill_general(want, {c}, p, local);
    Image got = background(opaque);
    eng::raster::fill(got, {c}, p, local);
    EXPECT_EQ(first_difference(got, want), "") << what << " " << i;
    got = background(opaque);
    eng::raster::fill_polygon(got, c.data(), c.size(), p, local);
    EXPECT_EQ(first_difference(got, want), "") << what << " as points " << i;
    if (i % 5 == 2 && !p.gradient()) {
      got = background(opaque);
      eng::raster::fill_box(got, c[0], c[2], p);
      EXPECT_EQ(first_difference(got, want), "") << "box " << i;
    }
    if (HasFailure()) return;
  }
}

}  // namespace
