#include "boss/modes/speeder.h"

#include "boss/modes/voices.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/runtime.h"

namespace boss {

void Speeder::on_create() { visible = false; }

void Speeder::on_end_step() {
  eng::Runtime& r = eng::rt();
  const core::Global& gl = core::g();
  // The pitch is taken from the rate before this frame's change: 1 at a rate of 40.
  const double p = r.room_speed / 40;
  r.room_speed = r.room_speed < kTop ? r.room_speed + 1 : kTop;
  if (core::snd_is_playing(gl.batmusic[1]) == 1) core::snd_pitch(gl.batmusic[1], p);
  if (gl.chaos_mode == 1)
    for (size_t i : {3u, 5u})
      if (core::snd_is_playing(gl.batmusic[i]) == 1) core::snd_pitch(gl.batmusic[i], p);
  boss::voices_pitch(p);
}

void Speeder::on_destroy() {
  eng::rt().room_speed = kNormal;
  boss::voices_pitch(1);
}

// A game over leaves the room at whatever rate it ran.
void Speeder::on_room_end() { boss::voices_pitch(1); }

}  // namespace boss
