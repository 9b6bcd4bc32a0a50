/*
 * Animates two logos through converging, holding and radiating, each with its own LogoClock. The
 * clocks advance in the draw handlers, and equal starting values and steps keep the two together
 * without any link. PROCESS_LOGO creates the second logo, sets the room speed and is the one that
 * leaves the room, either when its fade has run well past zero or 30 steps after a skip.
 */
#include "frontend/logo.h"

#include <algorithm>
#include <cmath>

#include "core/colours.h"
#include "core/effects/fade.h"
#include "core/input_slots.h"
#include "core/sound.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace frontend {

namespace {
using namespace core::colours;
constexpr int kLogoSound = 75;

double sprite_w(int spr) {
  const eng::Sprite* s = eng::sprite_get(spr);
  return s ? s->width : 0;
}
double sprite_h(int spr) {
  const eng::Sprite* s = eng::sprite_get(spr);
  return s ? s->height : 0;
}
}  // namespace

// ---- clocks

void LogoClock::converge() {
  siner += 1;
  // The decrement grows with siner, so the picture settles ever faster: after 39 frames factor is
  // about 0.016, and the 40th takes it below zero.
  factor -= 0.003 + siner / 900;
  if (factor < 0) {
    factor = 0;
    PHASE = 1;
  }
}

void LogoClock::hold() {
  PHASETIMER += 1;
  if (PHASETIMER >= kHoldFrames) {
    siner = 0;
    factor = 0;
    PHASE = 2;
  }
}

void LogoClock::radiate() {
  if (PHASEPLUS == 0) siner += 0.5;
  if (siner >= 20) PHASEPLUS = 1;
  if (PHASEPLUS == 1) {
    // siner reaches 20 on the 40th call, which then takes the first fade step too. AB is used up
    // after 13 such steps, AA after 50.
    siner += 0.5;
    AA -= 0.02;
    AB -= 0.08;
  }
}

double LogoClock::mina() const { return std::min(siner / 30, 0.14); }

void LogoClock::fields(eng::FieldSink& f) const {
  f("PHASE", PHASE);
  f("siner", siner);
  f("factor", factor);
  f("PHASETIMER", PHASETIMER);
  f("PHASEPLUS", PHASEPLUS);
  f("AA", AA);
  f("AB", AB);
  f("factor2", factor2);
}

void draw_logo_strips(int sprite, double x, double y, const LogoClock& c) {
  int w = static_cast<int>(sprite_w(sprite)), h = static_cast<int>(sprite_h(sprite));
  // Strips are two rows high but one row apart and drawn three times, so below the first row six
  // layers overlap; at nearly 0.5 each they cover about 98%.
  double alpha = (1 - c.factor) / 2;
  for (int i = 0; i < h; ++i)
    for (int k = 0; k < 3; ++k) {
      double d = 40 * std::sin(c.siner / 5 + i / 3.0 + 0.6 * k) * c.factor;
      eng::draw_sprite_part_ext(sprite, 0, 0, i, w, 2, x + d, y + i, 1, 1, kWhite, alpha);
    }
}

void draw_logo_copies(int centre, double x, double y, double w, double h, const LogoClock& c) {
  static constexpr double kSigns[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  double alpha = c.mina() * c.AA;
  for (int i = 0; i < 10; ++i) {
    // Ring i sits i * factor2 px out, half a radian on from the one inside it, and ring 0 stays at
    // the centre. With factor2 at 2 the outermost is 18 px away.
    double a = c.siner / 8 + i / 2.0;
    for (const auto& s : kSigns)
      eng::draw_sprite_ext(centre, 0, x + w / 2 + s[0] * std::sin(a) * i * c.factor2,
                           y + h / 2 + s[1] * std::cos(a) * i * c.factor2, s[0], s[1], 0, kWhite, alpha);
  }
}

void radiate_frame(int picture, int centre, double x, double y, double spread, LogoClock& c) {
  c.radiate();
  eng::draw_sprite_ext(picture, 0, x, y, 1, 1, 0, kWhite, c.AB);
  c.factor2 += spread;
  draw_logo_copies(centre, x, y, sprite_w(picture), sprite_h(picture), c);
}

// ---- the logo

void PROCESS_LOGO::on_create() {
  eng::Runtime& r = eng::rt();
  logo_ = eng::sprite_find("IMAGE_LOGO");
  centre_ = eng::sprite_find("IMAGE_LOGO_CENTER");
  heart_ = eng::sprite_find("IMAGE_LOGO_CENTER_HEART");
  sprite_index = logo_;
  NOISE = core::snd_play(kLogoSound);
  x = 320 - sprite_w(logo_) / 2;
  y = 240 - sprite_h(logo_) / 2 - 10;
  r.room_speed = kSpeed;
  r.create<PROCESS_CHAOS>(0, 0);
}

void PROCESS_LOGO::on_step() {
  if (core::button1_p() && skipped == 0) {
    core::FadeOut* f = eng::rt().create<core::FadeOut>(0, 0);
    f->fadespeed = kSkipFade;
    core::snd_volume(NOISE, 0, 20);
    skipped = 1;
  }
  if (skipped == 1) {
    skiptimer += 1;
    if (skiptimer == kSkipSpeedBack) eng::rt().room_speed = 30;
    if (skiptimer == kSkipLeave) eng::rt().room_goto("room_DARKempty");
  }
}

void PROCESS_LOGO::on_draw() {
  LogoClock& c = clock;
  if (c.PHASE == 0) {
    c.converge();
    // The frame that finishes converging goes straight on to the hold below, so it still shows a
    // picture.
    if (c.PHASE == 0) draw_logo_strips(logo_, x, y, c);
  }
  if (c.PHASE == 1) {
    eng::draw_sprite_ext(logo_, 0, x, y, 1, 1, 0, kWhite, 1);
    c.hold();
  }
  if (c.PHASE == 2) {
    radiate_frame(logo_, centre_, x, y, 0.05, c);
    eng::draw_sprite_ext(heart_, 0, x, y, 1, 1, 0, kWhite, c.AA);
  }
  // AA keeps falling below zero as a timer after the heart has vanished: 73 steps reach -0.46 and
  // 75 reach -0.5. approx_le absorbs the rounding of the repeated 0.02.
  if (eng::approx_le(c.AA, -0.46)) eng::rt().room_speed = 30;
  // A skip leaves through on_step instead, so the check on skipped prevents a second room change.
  if (eng::approx_le(c.AA, -0.5) && skipped == 0) eng::rt().room_goto("room_DARKempty");
}

void PROCESS_LOGO::fields(eng::FieldSink& f) const {
  clock.fields(f);
  f("skipped", skipped);
  f("skiptimer", skiptimer);
  f("NOISE", NOISE);
}

// ---- the second logo

void PROCESS_CHAOS::on_create() {
  sprite_index = eng::sprite_find("IMAGE_CHAOS");
  centre_ = eng::sprite_find("IMAGE_CHAOS_CENTER");
  x = 320 - sprite_w(sprite_index) / 2;
  y = 240 + overall_yoff - 10 - sprite_h(sprite_index) / 2;
}

void PROCESS_CHAOS::on_step() {
  // Fades in over the first ten or so steps of the hold, since this logo draws nothing while
  // converging.
  if (clock.PHASE == 1) logo_alpha = std::min(1.0, logo_alpha + 0.1);
}

void PROCESS_CHAOS::on_draw() {
  LogoClock& c = clock;
  if (c.PHASE == 0) c.converge();
  if (c.PHASE == 1) {
    eng::draw_sprite_ext(sprite_index, 0, x, y, 1, 1, image_angle, image_blend, logo_alpha);
    c.hold();
  }
  if (c.PHASE == 2) radiate_frame(sprite_index, centre_, x, y, 0.1, c);
}

void PROCESS_CHAOS::fields(eng::FieldSink& f) const {
  clock.fields(f);
  f("logo_alpha", logo_alpha);
  f("overall_yoff", overall_yoff);
}

}  // namespace frontend
