/*
 * Advances two clocks kept in the shared globals and draws them with a panel of battle numbers.
 * on_step() moves the clocks and the two fades, and on_draw_end() then draws from those values,
 * changing nothing but the drawing state. The panel's alpha follows `active`, while the clocks'
 * alpha2 follows whether a Heart exists. As the clock values are globals, the text functions work
 * without an instance.
 */
#include "boss/modes/speedrunner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "battle/soul/heart.h"
#include "boss/joker/joker.h"
#include "core/colours.h"
#include "core/globals.h"
#include "engine/font.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace boss {

namespace {

using core::colours::kBlack;
using core::colours::kWhite;
using core::colours::kYellow;
// Height of a panel line: 17 lines, the most draw_panel() makes, take 204 pixels of its 207-pixel
// box.
constexpr double kLine = 12;

// Cuts the fraction off and pads to two digits: 5.9 gives "05".
std::string two(double v) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d", static_cast<int>(v));
  return b;
}

}  // namespace

// 12 gives "12" and 12.5 gives "12.50". Infinities, NaN and huge values take the second format,
// where snprintf cuts the text to fit the buffer.
std::string speedrun_number(double v) {
  char b[48];
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) std::snprintf(b, sizeof b, "%.0f", v);
  else std::snprintf(b, sizeof b, "%.2f", v);
  return b;
}

// 1 minute, 5 seconds and 42 milliseconds read "01:05:042".
std::string speedrun_real_text() {
  const core::Global& gl = core::g();
  char b[16];
  std::snprintf(b, sizeof b, "%03d", static_cast<int>(gl.timer_mili));
  return two(gl.timer_minutes) + ":" + two(gl.timer_seconds) + ":" + b;
}

std::string speedrun_frame_text() {
  const core::Global& gl = core::g();
  return two(gl.f_timer_minutes) + ":" + two(gl.f_timer_seconds) + ":" + two(gl.f_timer_frames);
}

void check_best_time() {
  core::Global& gl = core::g();
  gl.firstreached = 1;
  gl.bestreached = 1;
}

// Starts above the view and slides down while friction wears the speed off; draw_clocks() uses y
// as the clocks' offset.
void Speedrunner::on_create() {
  y = -80;
  set_vspeed(13);
  friction = 1;
}

void Speedrunner::run_clocks() {
  core::Global& gl = core::g();
  // Counts whole milliseconds: a frame of 33,333 microseconds adds 33.
  gl.timer_mili += std::floor(static_cast<double>(eng::delta_time_us()) * 0.001);
  // A loop, since one long frame may span several seconds: 2,500 ms carries two and leaves 500.
  while (gl.timer_mili > 999) {
    gl.timer_mili -= 1000;
    if (gl.timer_seconds < 59) {
      gl.timer_seconds += 1;
    } else {
      gl.timer_seconds = 0;
      // The minutes stay at 99 here, while the frame clock's minutes go from 99 back to 0.
      if (gl.timer_minutes < 99) gl.timer_minutes += 1;
    }
  }
  // The frame clock's second lasts as many frames as the room runs per second.
  if (gl.f_timer_frames < eng::rt().room_speed - 1) {
    gl.f_timer_frames += 1;
  } else {
    gl.f_timer_frames = 0;
    if (gl.f_timer_seconds < 59) {
      gl.f_timer_seconds += 1;
    } else {
      gl.f_timer_seconds = 0;
      gl.f_timer_minutes = gl.f_timer_minutes < 99 ? gl.f_timer_minutes + 1 : 0;
    }
  }
}

void Speedrunner::on_step() {
  // While inactive both clocks stand still and the panel fades out, but the clocks stay drawn.
  // Fading in to 0.75 takes 19 steps.
  if (active == 1) {
    alpha = std::min(kPanelAlpha, alpha + kPanelFade);
    run_clocks();
  } else {
    alpha = std::max(0.0, alpha - kPanelFade);
  }
  // Dims the clocks to 0.3 in 9 steps while the soul is out, and brightens them again afterwards.
  if (eng::rt().exists<battle::Heart>()) alpha2 = std::max(kClockDim, alpha2 - kClockFade);
  else alpha2 = std::min(1.0, alpha2 + kClockFade);
}

void Speedrunner::draw_clocks(double vx, double vy) const {
  const core::Global& gl = core::g();
  const uint32_t colour = gl.bestreached == 1 ? kYellow : kWhite;
  eng::draw_sprite_ext(eng::sprite_find("spr_time_box"), 0, vx + 258, vy + y, 1, 1, 0, kWhite, alpha2);
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_middle);
  eng::draw_set_font(eng::font_find("fnt_mainbig"));
  eng::draw_text_colour(vx + 266, vy + y + 28, speedrun_real_text(), colour, colour, colour, colour, alpha2);
  eng::draw_set_font(eng::font_find("fnt_main"));
  eng::draw_text_colour(vx + 311, vy + y + 49, speedrun_frame_text(), colour, colour, colour, colour, alpha2);
}

void Speedrunner::draw_panel(double vx, double vy) const {
  const core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  eng::draw_set_colour(kBlack);
  // The box is 0.2 fainter than its text: 0.55 against 0.75 when fully shown.
  eng::draw_set_alpha(alpha - 0.2);
  eng::draw_rectangle(vx + 520, vy, vx + r.room_width, vy + 207, false);
  // The alpha is shared drawing state, so it goes back to 1 before anything else is drawn.
  eng::draw_set_alpha(1);
  auto set = [&](int h) {
    return speedrun_number(gl.charweapon[h]) + ", " + speedrun_number(gl.chararmor1[h]) + ", " +
           speedrun_number(gl.chararmor2[h]);
  };
  // The party's numbers are at indices 1 to 3. The labels read attack, defence and, for the last
  // entry, maximum HP.
  std::vector<std::string> lines = {"Tarn攻击力： " + speedrun_number(gl.at[1]),
                                    "Tarn防御力： " + speedrun_number(gl.df[1]),
                                    "Tarn SET: " + set(1),
                                    "Wenda攻击力： " + speedrun_number(gl.at[2]),
                                    "Wenda防御力 " + speedrun_number(gl.df[2]),
                                    "Wenda SET: " + set(2),
                                    "Oberin攻击力： " + speedrun_number(gl.at[3]),
                                    "Oberin防御力 " + speedrun_number(gl.df[3]),
                                    "Oberin SET: " + set(3),
                                    "Zorbo攻击力： " + speedrun_number(zor_at),
                                    "Zorbo防御力 " + speedrun_number(zor_df),
                                    "Zorbo  HP: " + speedrun_number(zor_hp),
                                    "Zorbo 最大HP: " + speedrun_number(zor_mhp)};
  // Without a Joker the panel ends after 13 lines. These four show pirouette rounds, pirouettes,
  // hypnoses and battle turns.
  if (const Joker* b = r.first<Joker>()) {
    lines.push_back("单足旋转回合数： " + speedrun_number(b->chaosdance));
    lines.push_back("单足旋转次数： " + speedrun_number(b->pirouettecounter));
    lines.push_back("催眠次数： " + speedrun_number(b->hypnosiscounter));
    lines.push_back("战斗回合数： " + speedrun_number(b->turns));
  }
  eng::draw_set_font(eng::font_find("fnt_main"));
  eng::draw_set_halign(eng::fa_right);
  eng::draw_set_valign(eng::fa_top);
  for (size_t i = 0; i < lines.size(); ++i)
    eng::draw_text_colour(vx + r.room_width - 3, vy + kLine * static_cast<double>(i), lines[i], kWhite, kWhite, kWhite,
                          kWhite, alpha);
  eng::draw_set_halign(eng::fa_left);
}

void Speedrunner::on_draw_end() {
  // Adding the view's corner keeps the overlay in place on screen when the view moves.
  const eng::View& v = eng::rt().view;
  draw_clocks(v.x, v.y);
  draw_panel(v.x, v.y);
  eng::draw_set_valign(eng::fa_top);
}

void Speedrunner::fields(eng::FieldSink& f) const {
  f("active", active);
  f("alpha", alpha);
  f("alpha2", alpha2);
  f("zor_at", zor_at);
  f("zor_df", zor_df);
  f("zor_hp", zor_hp);
  f("zor_mhp", zor_mhp);
}

}  // namespace boss
