#include "boss/fun/fun_sounds.h"

#include <span>

#include "core/sound.h"

namespace boss {
namespace {

const core::SoundRow kRows[] = {
    {50, "snd_power_thud",
     "sine f=95 to=40 len=0.25 a=0.002 r=0.1 vol=0.45 | noise len=0.1 a=0.002 r=0.05 lp=600 vol=0.2"},
    // The gun: a click and slide, the shot's crack and boom.
    {51, "snd_gun_cock",
     "noise len=0.03 a=0.001 r=0.02 hp=3000 vol=0.25 | noise at=0.12 len=0.05 a=0.001 r=0.03 hp=2000 lp=6000 vol=0.2 | "
     "square f=1800 at=0.12 len=0.02 r=0.01 duty=0.5 vol=0.06"},
    {52, "snd_gun_shot",
     "noise len=0.35 a=0.001 d=0.1 s=0.3 r=0.15 lp=5000 vol=0.4 | sine f=160 to=40 len=0.3 a=0.001 r=0.1 vol=0.45 | "
     "noise len=0.03 a=0.001 r=0.02 hp=5000 vol=0.3"},
    // The hammer meets the ground: a heavy clang and a thump.
    {54, "snd_hammer_smash",
     "sine f=70 to=35 len=0.35 a=0.001 r=0.15 vol=0.5 | square f=330 to=280 len=0.25 a=0.001 d=0.1 s=0.3 r=0.1 "
     "duty=0.3 lp=2500 vol=0.14 | "
     "sine f=1250 len=0.4 a=0.001 d=0.35 s=0 r=0.05 vol=0.1 | noise len=0.15 a=0.001 r=0.06 lp=1500 vol=0.25"},
    // A yellow shot: a quick bright zap; a bullet burst by one: a soft pop.
    {56, "snd_yellow_shot",
     "square f=1400 to=2200 len=0.06 a=0.001 r=0.02 duty=0.25 vol=0.13 | sine f=2800 len=0.04 r=0.02 vol=0.08"},
    {57, "snd_yellow_pop",
     "noise len=0.12 a=0.001 d=0.05 s=0.3 r=0.05 hp=800 lp=4000 vol=0.22 | sine f=700 to=250 len=0.1 r=0.04 vol=0.15"},
    // The dog: a bark to get going, the run's whoosh, its arrival and the hit.
    {76, "snd_dog_dash",
     "noise len=0.4 a=0.05 d=0.2 s=0.5 r=0.15 hp=800 lp=6000 vol=0.2 | sine f=300 to=900 len=0.35 a=0.02 r=0.1 "
     "vol=0.08"},
    {77, "snd_power_crash",
     "noise len=0.4 a=0.001 d=0.2 s=0.2 r=0.15 lp=3000 vol=0.35 | square f=200 to=80 len=0.25 a=0.001 r=0.1 duty=0.4 "
     "lp=1500 vol=0.15"},
    {78, "snd_dog_arf",
     "square f=620 to=300 len=0.12 a=0.004 d=0.05 s=0.4 r=0.04 duty=0.35 lp=2400 vol=0.2 | "
     "noise len=0.07 a=0.002 r=0.04 lp=3000 hp=400 vol=0.12 | "
     "square f=700 to=340 at=0.16 len=0.12 a=0.004 d=0.05 s=0.4 r=0.04 duty=0.35 lp=2400 vol=0.2"},
    {79, "snd_dog_bonk",
     "sine f=520 to=180 len=0.2 a=0.001 r=0.08 vol=0.3 | noise len=0.06 a=0.001 r=0.03 lp=2500 vol=0.2"},
    // The throw: a heave and a rising whistle.
    {80, "snd_power_throw",
     "noise len=0.2 a=0.01 d=0.1 s=0.3 r=0.08 hp=1500 lp=5000 vol=0.2 | sine f=400 to=1400 at=0.05 len=0.35 a=0.01 "
     "r=0.1 vol=0.1"},
    // The TNT: the boom, the toss and the hissing fuse.
    {83, "snd_tnt_boom",
     "noise len=1.2 a=0.001 d=0.5 s=0.3 r=0.5 lp=2500 vol=0.45 | sine f=90 to=30 len=0.9 a=0.001 r=0.4 vol=0.5 | "
     "noise len=0.08 a=0.001 r=0.04 hp=4000 vol=0.3"},
    {84, "snd_tnt_toss",
     "noise len=0.15 a=0.01 r=0.06 hp=1200 lp=5000 vol=0.2 | sine f=500 to=900 len=0.12 a=0.005 r=0.05 vol=0.08"},
    {85, "snd_tnt_fuse",
     "noise len=3.8 a=0.05 d=0.1 s=0.8 r=0.3 hp=4500 vib=35:0.3 vol=0.1 | noise len=3.8 a=0.05 r=0.3 hp=2000 lp=4000 "
     "crush=3 vol=0.04"},
};

}  // namespace

double snd_blow() { return core::sound_index("snd_impact"); }

void fun_sounds_add() { core::sounds_add_new(kRows); }

}  // namespace boss
