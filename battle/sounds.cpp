#include "battle/sounds.h"

#include "core/sound.h"

namespace battle {
namespace {

// The landing is a low thump under a burst of grit; drawing weapons a bright metallic ring.
// The graze is a thin hiss, the hit a short crunch; the squeaks are toy-like chirps at three
// registers so a random pick still sounds of one family.
const core::SoundRow kRows[] = {
    {170, "snd_impact",
     "sine f=110 to=45 len=0.35 a=0.002 d=0.25 s=0.2 r=0.08 vol=0.5 | "
     "noise len=0.18 a=0.001 d=0.12 s=0.2 r=0.05 lp=2200 vol=0.25"},
    {171, "snd_weaponpull",
     "noise len=0.16 a=0.01 d=0.1 s=0.3 r=0.05 hp=3000 vol=0.16 | "
     "square f=1760 at=0.06 len=0.3 a=0.002 d=0.25 s=0 r=0.05 duty=0.125 vol=0.07 | "
     "sine f=2637 at=0.06 len=0.4 a=0.002 d=0.35 s=0 r=0.05 vol=0.12"},
    {172, "snd_graze", "noise len=0.12 a=0.004 d=0.08 s=0.2 r=0.03 hp=5000 vol=0.2"},
    {173, "snd_damage",
     "square f=220 to=70 len=0.16 a=0.001 d=0.1 s=0.3 r=0.04 duty=0.5 lp=2500 vol=0.22 | "
     "noise len=0.1 a=0.001 r=0.05 lp=3500 vol=0.25"},
    {174, "snd_squeak1", "sine f=1400 to=2100 len=0.12 a=0.003 r=0.04 vib=30:0.8 vol=0.28"},
    {175, "snd_squeak2", "sine f=1700 to=1200 len=0.14 a=0.003 r=0.05 vib=26:0.7 vol=0.28"},
    {176, "snd_squeak3",
     "sine f=1100 to=1900 len=0.08 a=0.002 r=0.03 vol=0.26 | "
     "sine f=1900 to=1500 at=0.08 len=0.08 a=0.002 r=0.03 vol=0.22"},
};

}  // namespace

void battle_sounds() { core::sounds_add(kRows); }

}  // namespace battle
