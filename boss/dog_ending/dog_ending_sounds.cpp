#include "boss/dog_ending/dog_ending_sounds.h"

#include "core/sound.h"

namespace boss {

namespace {
// A thin falling whine with a catch in it; then a long airy hiss over a falling shimmer.
const core::SoundRow kRows[] = {
    {109, "snd_dog_whimper",
     "sine f=880 to=520 len=0.55 a=0.03 d=0.1 s=0.7 r=0.2 vol=0.2 vib=9:0.6 | "
     "sine f=700 to=460 at=0.6 len=0.7 a=0.04 d=0.1 s=0.6 r=0.3 vol=0.16 vib=7:0.8 | "
     "noise at=0.6 len=0.6 a=0.05 r=0.3 lp=1500 vol=0.02"},
    {126, "snd_dog_vaporise",
     "noise len=1.6 a=0.02 d=0.3 s=0.5 r=1.0 hp=2500 vol=0.14 | "
     "sine f=2093 to=523 len=1.4 a=0.01 d=0.4 s=0.3 r=0.8 vol=0.08 vib=11:0.4 | "
     "tri f=1568 to=392 at=0.1 len=1.3 a=0.01 d=0.4 s=0.3 r=0.8 vol=0.06 detune=15"},
};
}  // namespace

void dog_ending_sounds() { core::sounds_add(kRows); }

}  // namespace boss
