/*
 * Makes the party menu available to the engine: its controller, writers and phone event are
 * registered with the runtime, and its sound table is handed to the core. Each sound row holds a
 * number, a name and a text of voices parted by bars, with `at` delaying a voice so that one row
 * can play a short sequence.
 */
#include "frontend/party_menu/setup.h"

#include "core/sound.h"
#include "engine/runtime.h"
#include "frontend/party_menu/dark_controller.h"
#include "frontend/party_menu/dark_phone_event.h"
#include "frontend/party_menu/menu_writers.h"

namespace frontend {

namespace {
// The menu's own feedback: the equip clink, the egg's crack, the phone's dial tones, the
// volume tick and the reset chime.
const core::SoundRow kRows[] = {
    {73, "snd_equip",
     "square f=1568 len=0.06 a=0.001 r=0.03 duty=0.25 vol=0.12 | "
     "sine f=2349 at=0.03 len=0.18 a=0.001 d=0.15 s=0 r=0.03 vol=0.16 | "
     "noise len=0.03 hp=6000 vol=0.08"},
    {59, "snd_egg",
     "noise len=0.05 a=0.001 r=0.02 hp=2500 lp=7000 vol=0.2 | "
     "noise at=0.07 len=0.04 a=0.001 r=0.02 hp=3000 vol=0.16 | "
     "sine f=420 to=260 len=0.12 a=0.002 r=0.05 vol=0.12"},
    {74, "snd_phone_dial",
     "sine f=697 len=0.09 a=0.002 r=0.01 vol=0.14 | sine f=1209 len=0.09 a=0.002 r=0.01 vol=0.14 | "
     "sine f=852 at=0.14 len=0.09 a=0.002 r=0.01 vol=0.14 | sine f=1336 at=0.14 len=0.09 a=0.002 r=0.01 vol=0.14 | "
     "sine f=941 at=0.28 len=0.09 a=0.002 r=0.01 vol=0.14 | sine f=1477 at=0.28 len=0.09 a=0.002 r=0.01 vol=0.14"},
    {60, "snd_noise", "square f=1200 len=0.03 a=0.001 r=0.015 duty=0.5 lp=5000 vol=0.14"},
    {81, "snd_reset",
     "sine f=784 len=0.1 a=0.002 r=0.04 vol=0.16 | sine f=587 at=0.08 len=0.1 a=0.002 r=0.04 vol=0.16 | "
     "sine f=392 at=0.16 len=0.22 a=0.002 d=0.15 s=0.3 r=0.06 vol=0.16"},
};
}  // namespace

// Called from frontend_setup() after frontend_sounds(), which adds a table through the same
// sounds_add(). The numbers in the two tables don't overlap, and a new row here should keep it so.
void party_menu_setup() {
  eng::Runtime& r = eng::rt();
  r.register_class<DarkController>();
  r.register_class<MenuWriter>();
  r.register_class<HealWriter>();
  r.register_class<DarkPhoneEvent>();
  core::sounds_add(kRows);
}

}  // namespace frontend
