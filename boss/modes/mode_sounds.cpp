/*
 * Holds the modes' sounds as text recipes, built at compile time, and hands the table to the core
 * sound list in one call. A recipe is one or more layers separated by a bar, each a wave or noise
 * with its own settings. The short laughs are assembled from one shared macro, repeated at rising
 * start times and pitches.
 */
#include "boss/modes/mode_sounds.h"

#include <span>

#include "core/sound.h"

namespace boss {
namespace {

// A bony "ha": a hollow, crushed buzz over a dry rattle of clicks.
#define BONE(at, f, to)                                                       \
  "square f=" #f " to=" #to " at=" #at                                        \
  " len=0.12 a=0.005 d=0.05 s=0.5 r=0.04 duty=0.3 crush=4 lp=2200 vol=0.2 | " \
  "noise at=" #at " len=0.06 a=0.001 r=0.04 hp=4000 crush=3 vol=0.12"

// A row is the sound's number, its name and its recipe. The numbers are used elsewhere as plain
// values: 47 and 55 in ChaosChaos, 62 to 71 in kVoicePairs, so renumbering a row means changing
// those too. BONE turns its arguments into text exactly as written, so they must be plain numbers:
// BONE(0, 440, 300) begins "square f=440 to=300 at=0". Neighbouring literals join without a
// separator, which is why a " | " has to stand between two BONE calls.
const core::SoundRow kRows[] = {
    // The repeating shake of chaos mode: a low rumble with grit.
    {47, "snd_chaos_rumble",
     "noise len=0.22 a=0.005 d=0.1 s=0.5 r=0.08 lp=500 vol=0.3 | sine f=70 to=45 len=0.22 a=0.005 r=0.08 vol=0.3"},
    // A bright swell and ring: the picture changes, the soul powers up.
    {55, "snd_chaos_flash",
     "noise len=0.35 a=0.01 d=0.2 s=0.2 r=0.1 hp=3000 vol=0.12 | "
     "sine f=880 to=1760 len=0.3 a=0.005 r=0.1 vib=20:0.8 vol=0.16 | "
     "sine f=2637 at=0.12 len=0.4 a=0.002 d=0.35 s=0 r=0.05 vol=0.1"},

    // The skeleton's voices: the jester's lines as a rattling, hollow croak.
    {62, "snd_gusk_metamorphosis",
     "square f=160 to=80 len=0.7 a=0.02 d=0.3 s=0.6 r=0.2 duty=0.3 vib=7:3 crush=4 lp=1600 vol=0.2 | "
     "noise len=0.7 a=0.05 r=0.2 hp=3500 crush=3 vol=0.06 | "
     "sine f=1320 at=0.55 len=0.5 a=0.002 d=0.45 s=0 r=0.05 vol=0.12"},
    {63, "snd_gusk_laugh0",
     BONE(0, 380, 280) " | " BONE(0.13, 410, 300) " | " BONE(0.26, 440, 310) " | " BONE(0.39, 470, 330)},
    {64, "snd_gusk_laugh1",
     BONE(0, 220, 300) " | " BONE(0.16, 250, 330) " | " BONE(0.32, 280, 360) " | " BONE(0.48, 320, 400) " | " BONE(
         0.64, 380, 500)},
    {65, "snd_gusk_oh",
     "square f=190 to=380 len=0.35 a=0.02 d=0.1 s=0.7 r=0.12 duty=0.3 vib=6:1 crush=4 lp=1600 vol=0.2"},
    {66, "snd_gusk_chaos",
     "square f=240 to=160 len=0.22 a=0.01 r=0.06 duty=0.3 vib=9:1.5 crush=4 lp=1800 vol=0.2 | "
     "square f=285 to=190 at=0.24 len=0.22 a=0.01 r=0.06 duty=0.3 vib=9:1.5 crush=4 lp=1800 vol=0.2 | "
     "noise len=0.05 a=0.002 r=0.03 hp=4000 vol=0.08 | noise at=0.24 len=0.05 a=0.002 r=0.03 hp=4000 vol=0.08"},
    {67, "snd_gusk_anything",
     "square f=320 to=480 len=0.18 a=0.01 r=0.05 duty=0.3 crush=4 lp=2000 vol=0.18 | "
     "square f=480 to=640 at=0.2 len=0.18 a=0.01 r=0.05 duty=0.3 crush=4 lp=2000 vol=0.18 | "
     "square f=640 to=380 at=0.4 len=0.3 a=0.01 r=0.12 duty=0.3 crush=4 lp=2000 vol=0.18"},
    {68, "snd_gusk_byebye",
     "square f=360 to=300 len=0.16 a=0.01 r=0.05 duty=0.3 crush=4 lp=1800 vol=0.2 | "
     "square f=450 to=220 at=0.2 len=0.36 a=0.01 r=0.15 duty=0.3 vib=8:2 crush=4 lp=1800 vol=0.2"},
    {69, "snd_gusk_ha0", BONE(0, 440, 300)},
    {70, "snd_gusk_ha1", BONE(0, 510, 350) " | " BONE(0.12, 550, 380)},
    {71, "snd_gusk_neochaos",
     "square f=130 to=65 len=0.7 a=0.02 d=0.2 s=0.7 r=0.2 duty=0.3 vib=5:3 crush=4 lp=1300 vol=0.22 | "
     "noise len=0.6 a=0.2 r=0.2 hp=2500 crush=3 vol=0.07"},
};

#undef BONE

}  // namespace

// Passes the whole table, so a row added above needs no change here.
void mode_sounds_add() { core::sounds_add_new(kRows); }

}  // namespace boss
