/*
 * Runs a banner off one step counter: it waits left of the screen, slides in with a sound, stays,
 * slides back and destroys itself. The whole banner is dropped at creation if firstreached is 1.
 */
#include "frontend/exit_message.h"

#include "core/effects/move_to_point.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace frontend {

namespace {
double width_of(int spr) {
  const eng::Sprite* s = eng::sprite_get(spr);
  return s ? s->width : 0;
}
}  // namespace

void ExitMessage::on_create() {
  if (core::g().firstreached == 1) {
    eng::rt().destroy(this);
    return;
  }
  sprite_index = eng::sprite_find("spr_exitmessage");
  depth = -10000;  // over the battle, under the fades
  x = -width_of(sprite_index);
  y = 0;
  image_speed = 0;
  timer = 0;
  hue = 0;
}

void ExitMessage::on_step() {
  // The tests come before the increment and timer grows by one per step, so each slide starts
  // once; the one out begins 120 steps after the one in.
  if (timer == kIn) {
    core::move_to_point_over_time(*this, 0, 0, kSlide);
    core::snd_play(kSound);
  }
  if (timer == kOut) core::move_to_point_over_time(*this, -width_of(sprite_index), 0, kSlide);
  if (timer > kGone) eng::rt().destroy(this);
  timer += 1;
  hue = hue < 255 ? hue + 1 : 0;
  image_blend = eng::make_colour_hsv(hue, 255, 255);
}

void ExitMessage::on_draw() {
  eng::draw_sprite_ext(sprite_index, 1, x, y, 1, 1, 0, 0xFFFFFF, 0.5);
  eng::draw_sprite_ext(sprite_index, 0, x, y, 1, 1, 0, image_blend, image_alpha);
}

void ExitMessage::fields(eng::FieldSink& f) const {
  f("timer", timer);
  f("hue", hue);
}

}  // namespace frontend
