#include "boss/scythes/scythe_sounds.h"

#include "core/sound.h"

namespace boss {
namespace {

const core::SoundRow kRows[] = {
    // A heavy whoosh that rises and falls as the red blade flies past.
    {2, "snd_scythe_sweep",
     "noise len=0.45 a=0.12 d=0.2 s=0.4 r=0.12 hp=400 lp=3000 vol=0.3 | "
     "saw f=160 to=90 len=0.4 a=0.08 r=0.15 lp=900 vol=0.12"},
    // The burst: a crack, a sizzling column of light and a falling tone.
    {250, "snd_scytheburst",
     "noise len=0.06 a=0.001 r=0.04 hp=2000 vol=0.32 | "
     "square f=1600 to=300 len=0.28 a=0.001 d=0.2 s=0.3 r=0.06 duty=0.25 lp=6000 vol=0.1 | "
     "noise at=0.03 len=0.35 a=0.01 d=0.3 s=0.1 r=0.05 hp=5000 vol=0.12 | "
     "sine f=880 to=220 len=0.3 a=0.002 r=0.1 vol=0.14"},
    // A low, grinding rumble that loops without a seam: steady, no attack or release to hear.
    {251, "snd_rumble",
     "noise len=2.0 a=0 r=0 lp=140 vol=0.7 | "
     "sine f=41 len=2.0 a=0 r=0 vib=3:0.5 vol=0.28 | "
     "saw f=55 len=2.0 a=0 r=0 lp=220 vib=2:0.3 vol=0.1"},
};

}  // namespace

void scythe_sounds_add() { core::sounds_add_new(kRows); }

}  // namespace boss
