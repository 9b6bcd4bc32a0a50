#include "core/dialogue/box.h"

#include <algorithm>
#include <cmath>

#include "core/dialogue/dialoguer.h"
#include "core/globals.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace dialogue {

namespace {

struct Rect {
  double x1, y1, x2, y2;
};

// The light-world box: a white rectangle and a black one inside it.
struct LightBox {
  Rect white, black;
};
constexpr LightBox kLight[2] = {
    {{16, 5, 304, 80}, {19, 8, 301, 77}},        // top
    {{16, 160, 304, 235}, {19, 163, 301, 232}},  // bottom
};

// The dark-world box: a black rectangle and the frame around it.
struct DarkBox {
  Rect black, frame;
};
constexpr DarkBox kDark[2] = {
    {{38, 16, 602, 154}, {24, 2, 616, 168}},     // top
    {{38, 326, 602, 464}, {24, 312, 616, 478}},  // bottom
};

void fill(const Rect& r, double vx, double vy, uint32_t colour) {
  eng::draw_set_colour(colour);
  eng::draw_rectangle(vx + r.x1, vy + r.y1, vx + r.x2, vy + r.y2, false);
}

// The picture at (x, y) scaled to `w` x `h` pixels; a negative size mirrors it back from (x, y).
void stretch(int spr, double frame, double x, double y, double w, double h) {
  const eng::Sprite* s = eng::sprite_get(spr);
  if (!s || s->width <= 0 || s->height <= 0) return;
  eng::draw_sprite_ext(spr, frame, x, y, w / s->width, h / s->height, 0, 0xFFFFFF, 1);
}

// The frame's drawn border begins 18 px inside its right end (the edge piece at twice its size).
constexpr double kDarkBorder = 18;

}  // namespace

double dbox_inner_right() { return core::g().darkzone == 1 ? kDark[0].frame.x2 - kDarkBorder : kLight[0].black.x2; }

void dbox(Dialoguer& d) {
  const eng::View& v = eng::rt().view;
  const size_t side = d.side == 0 ? 0 : 1;
  const uint32_t colour = eng::draw_get_colour();
  const double alpha = eng::draw_get_alpha();
  eng::draw_set_alpha(1);
  if (core::g().darkzone == 1) {
    const DarkBox& b = kDark[side];
    fill(b.black, v.x, v.y, 0x000000);
    darkbox(d.cur_jewel, v.x + b.frame.x1, v.y + b.frame.y1, v.x + b.frame.x2, v.y + b.frame.y2);
  } else {
    const LightBox& b = kLight[side];
    fill(b.white, v.x, v.y, 0xFFFFFF);
    fill(b.black, v.x, v.y, 0x000000);
  }
  eng::draw_set_colour(colour);
  eng::draw_set_alpha(alpha);
}

void darkbox(double& cur_jewel, double x1, double y1, double x2, double y2) {
  cur_jewel += 1;
  // 63, not 64: the mirrored pieces start one pixel past the far corner.
  const double w = std::max(0.0, x2 - x1 - 63);
  const double h = std::max(0.0, y2 - y1 - 63);
  const int edge = eng::sprite_find("spr_textbox_top");
  const int side = eng::sprite_find("spr_textbox_left");
  const int corner = eng::sprite_find("spr_textbox_topleft");
  if (w > 0) {
    stretch(edge, 0, x1 + 32, y1, w, 32);
    stretch(edge, 0, x1 + 32, y2 + 1, w, -32);
  }
  if (h > 0) {
    const eng::Sprite* s = eng::sprite_get(side);
    const double thick = s ? 2.0 * s->width : 32;
    stretch(side, 0, x1, y1 + 32, thick, h);
    stretch(side, 0, x2 + 1, y1 + 32, -thick, h);
  }
  const double frame = core::at_or(core::g().flag, 8, 0) == 1 ? 0 : std::floor(cur_jewel / 10);
  eng::draw_sprite_ext(corner, frame, x1, y1, 2, 2, 0, 0xFFFFFF, 1);
  eng::draw_sprite_ext(corner, frame, x2 + 1, y1, -2, 2, 0, 0xFFFFFF, 1);
  eng::draw_sprite_ext(corner, frame, x1, y2 + 1, 2, -2, 0, 0xFFFFFF, 1);
  eng::draw_sprite_ext(corner, frame, x2 + 1, y2 + 1, -2, -2, 0, 0xFFFFFF, 1);
}

}  // namespace dialogue
