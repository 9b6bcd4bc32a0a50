#include "battle/heroes/hero_sounds.h"

#include "core/sound.h"

namespace battle {
namespace {

const core::SoundRow kRows[] = {
    // A short airy whoosh, pitched per hero by the actor.
    {2150, "snd_laz",
     "noise len=0.16 a=0.01 d=0.1 s=0.2 r=0.05 hp=1200 lp=4000 vol=0.22 | "
     "sine f=900 to=300 len=0.12 a=0.005 r=0.04 vol=0.08"},
    // A bright ring over the swing.
    {2151, "snd_criticalswing",
     "square f=1320 to=1760 len=0.18 a=0.002 d=0.1 s=0.4 r=0.06 duty=0.25 vol=0.12 | "
     "sine f=2640 at=0.04 len=0.2 a=0.002 r=0.1 vol=0.1"},
    // A low thud with a crunch.
    {2152, "snd_heavyswing",
     "sine f=120 to=50 len=0.22 a=0.002 d=0.15 s=0.2 r=0.05 vol=0.45 | "
     "noise len=0.1 a=0.001 r=0.05 lp=1800 crush=4 vol=0.2"},
};

}  // namespace

void hero_sounds() { core::sounds_add(kRows); }

}  // namespace battle
