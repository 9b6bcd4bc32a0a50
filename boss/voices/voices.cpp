/*
 * Holds the fight's sounds as text recipes and hands them to the sound list under fixed numbers.
 * Each recipe is one or more layers joined by " | ", each layer naming a wave or noise and its
 * settings, with `at` delaying its start. The HA, BARK and YAPS3 macros build recipes from
 * adjacent string literals, which the compiler joins into one. They turn their arguments into text
 * with #, so pass plain numbers: the name of a constant would end up in the recipe as a name. They
 * are undefined again after the table.
 */
#include "boss/voices/voices.h"

#include <span>

#include "core/sound.h"

namespace boss {
namespace {

// A jester's "ha" syllable: a nasal buzz that falls, starting `at` seconds in.
#define HA(at, f, to)                                                   \
  "saw f=" #f " to=" #to " at=" #at                                     \
  " len=0.12 a=0.01 d=0.05 s=0.5 r=0.04 vib=14:1.2 lp=2600 vol=0.22 | " \
  "square f=" #f " to=" #to " at=" #at " len=0.1 a=0.01 r=0.04 duty=0.25 lp=1800 vol=0.07"

// A bark: a short noisy yap over a falling tone.
#define BARK(at, f)                                                    \
  "square f=" #f " to=180 at=" #at                                     \
  " len=0.13 a=0.004 d=0.06 s=0.4 r=0.04 duty=0.35 lp=2400 vol=0.2 | " \
  "noise at=" #at " len=0.08 a=0.002 r=0.05 lp=3000 hp=400 vol=0.12"

// A dog's speaking clip: `n` yaps in a rhythm, the pitch rising with `f`.
#define YAPS3(f) BARK(0, f) " | " BARK(0.16, f) " | " BARK(0.3, f)

// The numbers must match the constants in voices.h, as nothing ties the two together. A dog clip's
// number is kSndDogLine0 plus its script position, so position 15 is 3135, and the gaps at 3124,
// 3129 and 3134 have to stay. Timing is by hand: a BARK lasts 0.13 s and the last of YAPS3 starts
// at 0.3, ending at 0.43, so a fourth yap is placed at 0.44 or 0.46. HA(0.13, 560, 400) yields a
// saw and a square layer, both starting at 0.13 and gliding from 560 to 400.
const core::SoundRow kRows[] = {
    {3100, "snd_joker_laugh0",
     HA(0, 520, 380) " | " HA(0.13, 560, 400) " | " HA(0.26, 600, 420) " | " HA(0.39, 640, 440)},
    {3101, "snd_joker_laugh1",
     HA(0, 300, 420) " | " HA(0.16, 340, 460) " | " HA(0.32, 380, 500) " | " HA(0.48, 440, 560) " | " HA(0.64, 520,
                                                                                                         700)},
    {3102, "snd_joker_oh", "saw f=260 to=520 len=0.35 a=0.02 d=0.1 s=0.7 r=0.12 vib=7:1 lp=2000 vol=0.24"},
    {3103, "snd_joker_chaos",
     "saw f=330 to=220 len=0.22 a=0.01 r=0.06 vib=10:1.5 lp=2400 vol=0.22 | "
     "saw f=392 to=262 at=0.24 len=0.22 a=0.01 r=0.06 vib=10:1.5 lp=2400 vol=0.22 | "
     "noise at=0.0 len=0.05 a=0.002 r=0.03 hp=3000 vol=0.05 | noise at=0.24 len=0.05 a=0.002 r=0.03 hp=3000 vol=0.05"},
    {3104, "snd_joker_anything",
     "saw f=440 to=660 len=0.18 a=0.01 r=0.05 vib=12:1 lp=2600 vol=0.2 | "
     "saw f=660 to=880 at=0.2 len=0.18 a=0.01 r=0.05 vib=12:1 lp=2600 vol=0.2 | "
     "saw f=880 to=520 at=0.4 len=0.3 a=0.01 r=0.12 vib=12:2 lp=2600 vol=0.2"},
    {3105, "snd_joker_byebye",
     "saw f=500 to=420 len=0.16 a=0.01 r=0.05 vib=9:1 lp=2400 vol=0.22 | "
     "saw f=620 to=300 at=0.2 len=0.36 a=0.01 r=0.15 vib=9:2 lp=2400 vol=0.22"},
    {3106, "snd_joker_ha0", HA(0, 600, 420)},
    {3107, "snd_joker_ha1", HA(0, 700, 480) " | " HA(0.12, 760, 520)},
    {3108, "snd_joker_neochaos",
     "saw f=180 to=90 len=0.7 a=0.02 d=0.2 s=0.7 r=0.2 vib=6:3 lp=1600 vol=0.26 | "
     "square f=360 to=720 len=0.7 a=0.05 r=0.2 duty=0.2 vib=11:2 lp=2000 vol=0.08 | "
     "noise len=0.6 a=0.2 r=0.2 lp=900 vol=0.08"},

    // The dog's clips: one per line of the turn script.
    {3120, "snd_dog_line0", YAPS3(620)},
    {3121, "snd_dog_line1", BARK(0, 700) " | " BARK(0.2, 520)},
    {3122, "snd_dog_line2", YAPS3(560) " | " BARK(0.46, 760)},
    {3123, "snd_dog_line3", BARK(0, 800) " | " BARK(0.1, 820) " | " BARK(0.2, 840) " | " BARK(0.3, 880)},
    {3125, "snd_dog_line5", BARK(0, 540) " | " BARK(0.24, 660)},
    {3126, "snd_dog_line6", BARK(0, 480) " | " BARK(0.18, 480)},
    {3127, "snd_dog_line7", YAPS3(760)},
    {3128, "snd_dog_line8", YAPS3(680) " | " BARK(0.46, 700) " | " BARK(0.6, 720)},
    {3130, "snd_dog_line10", BARK(0, 420) " | " BARK(0.3, 460)},
    {3131, "snd_dog_line11",
     "sine f=900 to=560 len=0.7 a=0.05 d=0.2 s=0.6 r=0.25 vib=5:1.5 vol=0.2 | "
     "square f=450 to=280 len=0.7 a=0.05 r=0.25 duty=0.2 lp=1200 vol=0.06"},
    {3132, "snd_dog_line12", BARK(0, 600) " | " BARK(0.14, 560) " | " BARK(0.28, 520)},
    {3133, "snd_dog_line13", YAPS3(640) " | " BARK(0.44, 640)},
    {3135, "snd_dog_line15",
     BARK(0, 900) " | " BARK(0.08, 940) " | " BARK(0.16, 980) " | " BARK(0.24, 1020) " | " BARK(0.32, 1060)},
    {3136, "snd_dog_line16", YAPS3(580) " | " BARK(0.46, 600)},
    {3137, "snd_dog_line17", BARK(0, 380) " | " BARK(0.3, 420)},
    {3138, "snd_dog_line18", "sine f=700 to=500 len=0.5 a=0.03 r=0.2 vib=6:1 vol=0.18 | " BARK(0.5, 820)},
    {3140, "snd_dog_cry0", BARK(0, 860)},
    {3141, "snd_dog_cry1", BARK(0, 760) " | " BARK(0.12, 820)},
    {3142, "snd_dog_bark", BARK(0, 640)},
    {3143, "snd_dog_bark2", BARK(0, 540) " | " BARK(0.18, 600)},
    {3144, "snd_dog_yelp0", "sine f=1400 to=900 len=0.16 a=0.003 r=0.06 vib=20:1 vol=0.2"},
    {3145, "snd_dog_yelp1", "sine f=1600 to=1000 len=0.2 a=0.003 r=0.08 vib=18:1 vol=0.2"},
    {3146, "snd_dog_yelp2", "sine f=1250 to=800 len=0.14 a=0.003 r=0.05 vib=22:1 vol=0.2"},

    // The cut-scenes and the acts.
    {3160, "snd_scythe_whoosh",
     "noise len=0.45 a=0.08 d=0.2 s=0.5 r=0.15 hp=600 lp=5000 vol=0.2 | sine f=180 to=620 len=0.4 a=0.05 r=0.15 "
     "vol=0.08"},
    {3161, "snd_weaponstance",
     "noise len=0.12 a=0.002 r=0.08 hp=2500 vol=0.16 | sine f=1568 at=0.03 len=0.35 a=0.002 d=0.3 s=0 r=0.05 vol=0.12 "
     "| "
     "sine f=2349 at=0.06 len=0.3 a=0.002 d=0.25 s=0 r=0.05 vol=0.08"},
    {3162, "snd_scythe_impact",
     "noise len=0.3 a=0.001 d=0.2 s=0.2 r=0.08 lp=1800 vol=0.32 | sine f=140 to=50 len=0.3 a=0.001 r=0.1 vol=0.3"},
    {3163, "snd_fall",
     "noise len=0.25 a=0.002 d=0.15 s=0.3 r=0.08 lp=700 vol=0.3 | sine f=110 to=60 len=0.22 vol=0.25"},
    {3164, "snd_powerup",
     "square f=392 to=784 len=0.35 a=0.005 r=0.1 duty=0.3 vib=14:0.5 lp=4000 vol=0.14 | "
     "sine f=784 to=1568 at=0.1 len=0.3 a=0.005 r=0.1 vol=0.12"},
    {3165, "snd_thud", "sine f=90 to=45 len=0.2 a=0.002 r=0.1 vol=0.4 | noise len=0.08 a=0.002 r=0.05 lp=500 vol=0.2"},
    {3166, "snd_pirouette",
     "sine f=600 to=1400 len=0.3 a=0.01 r=0.05 vib=18:2 vol=0.16 | sine f=1400 to=600 at=0.3 len=0.3 a=0.01 r=0.1 "
     "vib=18:2 vol=0.16"},
    {3167, "snd_joke_honk",
     "square f=330 to=300 len=0.25 a=0.005 r=0.06 duty=0.4 lp=1400 vol=0.18 | "
     "square f=280 to=250 at=0.28 len=0.3 a=0.005 r=0.08 duty=0.4 lp=1400 vol=0.18"},
    {3168, "snd_joke_boing", "sine f=180 to=720 len=0.35 a=0.005 r=0.1 vib=12:3 vol=0.22"},
    {3169, "snd_joke_slide", "sine f=900 to=200 len=0.5 a=0.01 r=0.1 vib=6:1 vol=0.18"},
    {3170, "snd_statchange",
     "square f=523 len=0.08 a=0.003 r=0.02 duty=0.5 lp=3000 vol=0.12 | "
     "square f=392 at=0.09 len=0.08 a=0.003 r=0.02 duty=0.5 lp=3000 vol=0.12 | "
     "square f=262 at=0.18 len=0.16 a=0.003 r=0.06 duty=0.5 lp=3000 vol=0.12"},
    {3171, "snd_badnews",
     "saw f=220 to=110 len=0.6 a=0.01 d=0.3 s=0.6 r=0.2 lp=900 vol=0.2 | "
     "saw f=233 to=116 len=0.6 a=0.01 r=0.2 lp=900 vol=0.12"},
    {3172, "snd_hush",
     "noise len=0.8 a=0.3 d=0.2 s=0.6 r=0.3 hp=3000 lp=8000 vol=0.08 | "
     "sine f=1046 len=0.8 a=0.2 r=0.4 vib=4:0.2 vol=0.06"},
    {3173, "snd_bird",
     "sine f=2400 to=3200 len=0.08 a=0.002 r=0.02 vol=0.14 | sine f=2600 to=3400 at=0.12 len=0.08 a=0.002 r=0.02 "
     "vol=0.14 | "
     "sine f=2200 to=3000 at=0.24 len=0.1 a=0.002 r=0.03 vol=0.14"},
    {3174, "snd_fanfare",
     "square f=523 len=0.12 a=0.003 r=0.02 duty=0.4 lp=3500 vol=0.12 | "
     "square f=659 at=0.12 len=0.12 a=0.003 r=0.02 duty=0.4 lp=3500 vol=0.12 | "
     "square f=784 at=0.24 len=0.12 a=0.003 r=0.02 duty=0.4 lp=3500 vol=0.12 | "
     "square f=1046 at=0.36 len=0.5 a=0.003 d=0.1 s=0.7 r=0.2 duty=0.4 vib=6:0.3 lp=3500 vol=0.14"},
    {3175, "snd_hypnosis",
     "sine f=440 len=1.0 a=0.2 r=0.4 vib=3:4 vol=0.14 | sine f=554 len=1.0 a=0.3 r=0.4 vib=2.5:4 vol=0.1 | "
     "sine f=659 len=1.0 a=0.4 r=0.4 vib=2:4 vol=0.08"},
    {3176, "snd_bombburst",
     "noise len=0.35 a=0.001 d=0.25 s=0.1 r=0.08 lp=2500 vol=0.3 | sine f=200 to=60 len=0.3 a=0.001 r=0.1 vol=0.25"},
};

#undef HA
#undef BARK
#undef YAPS3

}  // namespace

// A number the list already holds keeps its present row, so editing a recipe above has no effect
// on a sound that was added earlier under the same number, and a second call changes nothing.
// kSndChime has no row in this table and has to come from the core list.
void voices_add() { core::sounds_add_new(kRows); }

}  // namespace boss
