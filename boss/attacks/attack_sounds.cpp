#include "boss/attacks/attack_sounds.h"

#include <span>

#include "boss/joker/joker.h"
#include "core/sound.h"
#include "engine/runtime.h"

namespace boss {
namespace {

const core::SoundRow kRows[] = {
    // The scythes' whirl: a low swoop of air with a thin steel ring on top.
    {22, "snd_scythe",
     "noise len=0.35 a=0.03 d=0.2 s=0.3 r=0.1 hp=600 lp=3500 vol=0.22 | "
     "sine f=180 to=520 len=0.3 a=0.02 r=0.1 vol=0.2 | "
     "sine f=2200 to=1900 at=0.05 len=0.3 a=0.002 d=0.25 s=0 r=0.05 vol=0.07"},
    // The dog's clone barks instead.
    {111, "snd_wyndog_yip",
     "square f=700 to=420 len=0.09 a=0.003 r=0.03 duty=0.3 lp=3000 vol=0.2 | "
     "noise len=0.06 a=0.002 r=0.03 hp=1500 lp=5000 vol=0.08"},
};

}  // namespace

void attack_sounds_add() { core::sounds_add_new(kRows); }

void bomb_noise(bool burst) {
  eng::rt().with<Joker>([burst](Joker& j) {
    if (burst) j.burstnoise = 1;
    else j.beepnoise = 1;
  });
}

}  // namespace boss
