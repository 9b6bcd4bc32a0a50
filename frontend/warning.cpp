/*
 * Shows a warning text and counts `timer_max` down once per step, starting a fade-out near the
 * end. Both the end of the count and a key press lead to the room that warning_next_room() picks.
 */
#include "frontend/warning.h"

#include "core/effects/fade.h"
#include "core/globals.h"
#include "engine/font.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/runtime.h"

namespace frontend {

namespace {
constexpr const char* kWarning = "警告：# #此游戏包含#可能引发光敏性癫痫#或晕动病的图像。";
constexpr const char* kAuthor = "Made by Quillmark7";
}  // namespace

const char* warning_next_room() { return core::g().idiot_baby_mode == 1 ? "heh_idiot_baby" : "PLACE_LOGO"; }

void PROCESS_MESSAGE::on_create() {
  timer_max = kFrames;
  eng::rt().create<core::FadeIn>(0, 0);
}

void PROCESS_MESSAGE::on_step() {
  eng::Runtime& r = eng::rt();
  // The step that brings the timer to 0 doesn't leave yet; the following one does.
  if (timer_max > 0) timer_max -= 1;
  else r.room_goto(warning_next_room());
  // The timer falls by one each step, so it equals kFadeAt just once and a single fade is made.
  if (timer_max == kFadeAt) r.create<core::FadeOut>(0, 0);
  if (eng::keyboard_check_pressed(eng::vk_anykey)) r.room_goto(warning_next_room());
}

void PROCESS_MESSAGE::on_draw() {
  eng::Runtime& r = eng::rt();
  eng::draw_set_colour(0xFFFFFF);
  eng::draw_set_alpha(1);
  eng::draw_set_font(eng::font_find("fnt_main"));
  eng::draw_set_halign(eng::fa_center);
  eng::draw_set_valign(eng::fa_middle);
  eng::draw_text(r.room_width / 2.0, r.room_height / 2.0, kWarning);

  eng::draw_set_font(eng::font_find("fnt_small"));
  eng::draw_set_halign(eng::fa_left);
  eng::draw_set_valign(eng::fa_bottom);
  eng::draw_set_alpha(0.1);
  eng::draw_text(1, r.room_height + 1, kAuthor);
  // Alpha and vertical alignment are put back so that later drawing doesn't inherit the faint,
  // bottom-aligned settings.
  eng::draw_set_alpha(1);
  eng::draw_set_valign(eng::fa_top);
}

void PROCESS_MESSAGE::fields(eng::FieldSink& f) const { f("timer_max", timer_max); }

}  // namespace frontend
