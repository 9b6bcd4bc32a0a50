/*
 * Shows TP as a number and a fill that follow the real value with a delay. On each draw `apparent`
 * moves toward the global tension in steps of 20, and `current`, the fill, then chases `apparent`,
 * so the difference between them marks what was gained or lost. That animation therefore advances
 * in on_draw(), while on_step() handles only the slide in and out. The global tensionselect,
 * cleared at creation, supplies the cost preview.
 */
#include "battle/panel/tension_bar.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "core/colours.h"
#include "core/globals.h"
#include "engine/font.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace battle {
namespace {

constexpr double kStartX = -40, kStartY = 40;  // from the view's origin
constexpr double kSlide = 13;
using namespace core::colours;

int bar_sprite() { return eng::sprite_find("spr_tensionbar"); }

}  // namespace

double TensionBar::percent(double tp) {
  const double mx = core::g().maxtension;
  // Rounding down keeps 100 for a full bar: 249 of 250 is 99.6 and shows 99.
  return mx > 0 ? std::floor(tp / mx * 100) : 0;
}

double TensionBar::chase(double current, double apparent) {
  // Each test sees the gap the previous one left, so a large gap closes fast and a small one slowly.
  static constexpr struct { double above, step; } kSteps[] = {{0, 2}, {10, 2}, {25, 3}, {50, 4}, {100, 5}};
  // A gap of 120 shrinks by 2, 2, 3, 4 and 5 to 104 in one call; a gap of 5 shrinks to 3, then to
  // 1, which snaps to equal.
  for (const auto& s : kSteps) {
    const double gap = apparent - current;
    if (gap > s.above) current += s.step;
    else if (gap < -s.above) current -= s.step;
  }
  if (std::fabs(apparent - current) < 3) current = apparent;
  return current;
}

void TensionBar::on_create() {
  core::Global& gl = core::g();
  apparent = current = gl.tension;
  gl.tensionselect = 0;
  const eng::View& v = eng::rt().view;
  xx = v.x;
  yy = v.y;
  x = xx + kStartX;
  y = yy + kStartY;
  set_hspeed(kSlide);
  friction = 1;
}

void TensionBar::on_step() {
  // The half values mark a slide as started. Without them the speed would be set again each step
  // and friction could never stop the bar.
  if (disappear == 1) {
    set_hspeed(-kSlide);
    friction = 1;
    disappear = 1.5;
  }
  if (disappear == 2) {
    x = xx + kStartX;
    y = yy + kStartY;
    set_hspeed(kSlide);
    friction = 1;
    disappear = 2.5;
  }
}

void TensionBar::on_alarm(int n) {
  if (n == 5) eng::rt().destroy(this);
}

void TensionBar::on_draw() {
  const core::Global& gl = core::g();
  const double mx = gl.maxtension;
  const int bar = bar_sprite();
  eng::draw_sprite(eng::sprite_find("spr_tplogo"), 0, x - 30, y + 30);
  eng::draw_sprite(bar, 1, x, y);

  const double p = percent(apparent);
  maxed = p >= 100 ? 1 : 0;
  const int font = eng::draw_get_font();
  eng::draw_set_font(eng::font_find("fnt_mainbig"));
  if (maxed == 0) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", p);
    eng::draw_set_colour(0xFFFFFF);
    eng::draw_text(x - 30, y + 70, buf);
    eng::draw_text(x - 25, y + 95, "%");
  } else {
    eng::draw_set_colour(kYellow);
    eng::draw_text(x - 28, y + 70, "M");
    eng::draw_text(x - 24, y + 90, "A");
    eng::draw_text(x - 20, y + 110, "X");
  }
  eng::draw_set_font(font);

  // A rise from 0 to 50 passes through 20 and 40; the snap under 20 prevents overshoot.
  if (std::fabs(apparent - gl.tension) < 20) apparent = gl.tension;
  else apparent += apparent < gl.tension ? 20 : -20;
  if (current != apparent) current = chase(current, apparent);

  const eng::Sprite* s = eng::sprite_get(bar);
  const double w = s ? s->width : 0, h = s ? s->height : 0;
  auto level = [&](double v) { return mx > 0 ? y + h - v / mx * h : y + h; };
  auto fill = [&](double v, uint32_t c) {
    eng::draw_set_colour(c);
    eng::draw_rectangle(x + 3, level(v), x + w - 1, y + h, false);
  };
  if (current > 0) {
    const uint32_t orange = maxed == 1 ? eng::merge_colour(kYellow, kOrange, 0.5) : kOrange;
    // Both fills reach the bottom, so the longer one goes first and only its excess stays visible:
    // red for TP lost, white for TP gained.
    if (apparent < current) {
      fill(current, kRed);
      fill(apparent, kOrange);
    } else if (apparent > current) {
      fill(apparent, 0xFFFFFF);
      fill(current, orange);
    } else {
      fill(current, orange);
    }
  }

  if (gl.tensionselect > 0) {
    tsiner += 1;
    const double top = level(current);
    double bottom = top + (mx > 0 ? gl.tensionselect / mx * h : 0);
    // The preview hangs down from the top of the fill. A cost above the fill's TP would pass the
    // bottom, so it is cut there and turns grey.
    if (bottom > y + h) {
      bottom = y + h;
      eng::draw_set_colour(kDarkGrey);
      eng::draw_set_alpha(0.7);
    } else {
      eng::draw_set_colour(0xFFFFFF);
      eng::draw_set_alpha(std::fabs(std::sin(tsiner / 8) * 0.5) + 0.2);
    }
    eng::draw_rectangle(x + 3, top, x + w - 1, bottom, false);
    eng::draw_set_alpha(1);
  }

  if (apparent > 20 && apparent < mx) eng::draw_sprite(eng::sprite_find("spr_tensionmarker"), 0, x + 3, level(current));
  eng::draw_sprite(bar, 0, x, y);
}

void TensionBar::fields(eng::FieldSink& f) const {
  f("apparent", apparent);
  f("current", current);
  f("tsiner", tsiner);
  f("disappear", disappear);
  f("xx", xx);
  f("yy", yy);
  f("maxed", maxed);
}

}  // namespace battle
