#include "battle/combat/combat_sounds.h"

#include "core/sound.h"

namespace battle {
namespace {

// The heal is a rising sparkle; the fatal hit a heavy falling blow; the taunt a nasal
// two-note jeer; the crack a sharp snap, the shatter a spray of bright glassy noise.
const core::SoundRow kRows[] = {
    {230, "snd_power",
     "sine f=660 to=1320 len=0.35 a=0.005 d=0.2 s=0.4 r=0.1 vol=0.22 | "
     "sine f=1320 to=2640 at=0.08 len=0.3 a=0.005 d=0.2 s=0.2 r=0.08 vol=0.1 | "
     "tri f=990 to=1980 at=0.15 len=0.25 a=0.005 r=0.08 vol=0.1"},
    {231, "snd_hurt_final",
     "square f=180 to=40 len=0.5 a=0.001 d=0.3 s=0.3 r=0.15 duty=0.5 lp=1800 vol=0.26 | "
     "noise len=0.25 a=0.001 d=0.2 s=0.1 r=0.05 lp=1500 vol=0.3"},
    {232, "snd_jeer",
     "saw f=420 len=0.18 a=0.005 r=0.04 vib=9:0.6 lp=2400 vol=0.2 | "
     "saw f=315 at=0.2 len=0.3 a=0.005 r=0.08 vib=9:0.6 lp=2400 vol=0.2"},
    {233, "snd_break1",
     "noise len=0.08 a=0.001 d=0.06 s=0 r=0.02 hp=2500 vol=0.35 | "
     "square f=900 to=300 len=0.1 a=0.001 r=0.04 duty=0.25 vol=0.12"},
    {234, "snd_break2",
     "noise len=0.5 a=0.001 d=0.4 s=0.1 r=0.1 hp=4000 vol=0.3 | "
     "sine f=2400 to=1800 len=0.3 a=0.001 d=0.25 s=0 r=0.05 vol=0.1 | "
     "sine f=3100 to=2600 at=0.05 len=0.3 a=0.001 d=0.25 s=0 r=0.05 vol=0.08"},
};

}  // namespace

void combat_sounds() { core::sounds_add(kRows); }

}  // namespace battle
