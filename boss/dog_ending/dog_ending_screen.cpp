/*
 * Draws a night picture, a sleeping dog and a line of text, all driven by one frame counter.
 * on_step() advances timer, and on_draw() works out the fade, the dog's frame and the text's
 * brightness from it.
 */
#include "boss/dog_ending/dog_ending_screen.h"

#include <algorithm>

#include "engine/font.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace boss {

namespace {
constexpr const char* kHowToLeave = "按住 Esc 键退出游戏";
}

void DogEndingScreen::on_step() { timer += 1; }

void DogEndingScreen::on_draw() {
  const double a = std::min(1.0, timer / kFadeIn);
  const int sky = eng::sprite_find("spr_dog_ending"), dog = eng::sprite_find("spr_dog_sleep");
  eng::draw_sprite_ext(sky, 0, 64, 80, 8, 8, 0, 0xFFFFFF, a);
  // The dog sleeps on the floor of the picture, breathing through its frames.
  eng::draw_sprite_ext(dog, timer / 15, 230, 246, 6, 6, 0, 0xFFFFFF, a);
  eng::draw_set_font(eng::font_find("fnt_main"));
  eng::draw_set_halign(eng::fa_center);
  // Hidden until the fade ends, then 0.75 and 0.55 by turns of 40 steps: 61 / 40 is 1, odd, so
  // 0.75.
  const double blink = timer > kFadeIn ? 0.55 + 0.2 * ((static_cast<int>(timer) / 40) % 2) : 0;
  eng::draw_text_colour(320, 420, kHowToLeave, 0x808080, 0x808080, 0x808080, 0x808080, blink);
  eng::draw_set_halign(eng::fa_left);
}

void DogEndingScreen::fields(eng::FieldSink& f) const { f("timer", timer); }

}  // namespace boss
