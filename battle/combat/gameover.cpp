#include "battle/combat/gameover.h"

#include "battle/combat/combat_sounds.h"
#include "core/flags.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/gfx.h"
#include "engine/runtime.h"
#include "engine/sprite.h"
#include "engine/system.h"

namespace battle {

void gameover() {
  core::Global& gl = core::g();
  core::snd_stop_all();
  core::snd_play(kSndGameover);
  const double answer = gl.flag[core::flags::kPhoneAnswer];  // 0 and 2 bring the taunt
  if (gl.idiot_baby_mode == 1 && (answer == 0 || answer == 2) && eng::irandom(5) == 5)
    core::snd_play(kSndGameoverTaunt);
  eng::Runtime& r = eng::rt();
  // A second loss in the same frame keeps the first picture.
  if (gl.screenshot < 0 || !eng::sprite_get(gl.screenshot))
    gl.screenshot = eng::sprite_create_from_screen(0, 0, static_cast<int>(r.view.w), static_cast<int>(r.view.h), 0, 0);
  core::snd_free_all();
  r.room_goto("room_gameover");
}

}  // namespace battle
