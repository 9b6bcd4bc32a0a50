#include "boss/body_sounds.h"

#include "core/sound.h"

namespace boss {
namespace {

const core::SoundRow kRows[] = {
    // A rising, fluttering swish: the body folds into a line and is gone.
    {23, "snd_joker_teleport",
     "sine f=300 to=1800 len=0.22 a=0.005 r=0.08 vib=30:1.5 vol=0.3 | "
     "noise len=0.18 a=0.01 r=0.1 hp=2500 lp=7000 vol=0.12"},
    // The jester's cackling groan as it stretches into a blade, ending in a metal ring.
    {24, "snd_joker_metamorphosis",
     "saw f=220 to=110 len=0.7 a=0.02 d=0.3 s=0.6 r=0.2 vib=9:2.5 lp=2200 vol=0.22 | "
     "square f=330 to=160 len=0.6 a=0.02 r=0.2 duty=0.3 vib=11:2 lp=1800 vol=0.08 | "
     "sine f=1760 at=0.55 len=0.6 a=0.002 d=0.5 s=0 r=0.08 vol=0.15 | "
     "sine f=2637 at=0.55 len=0.4 a=0.002 d=0.35 s=0 r=0.05 vol=0.06"},
};

}  // namespace

void body_sounds() { core::sounds_add_new(kRows); }

}  // namespace boss
