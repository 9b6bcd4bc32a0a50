#include "battle/soul/soul_sounds.h"

#include "core/sound.h"

namespace battle {
namespace {

// The hurt is a sharp downward zap with a crack of noise; the taunts are three short
// mocking laughs, each a wobbling vowel-like buzz at its own register.
const core::SoundRow kRows[] = {
    {240, "snd_hurt1",
     "square f=520 to=130 len=0.22 a=0.001 d=0.15 s=0.3 r=0.05 duty=0.5 lp=3000 vol=0.24 | "
     "noise len=0.08 a=0.001 r=0.04 hp=1500 vol=0.22"},
    {89, "snd_taunt1",
     "saw f=300 len=0.14 a=0.005 r=0.04 vib=9:0.5 lp=2000 vol=0.2 | "
     "saw f=280 at=0.18 len=0.14 a=0.005 r=0.04 vib=9:0.5 lp=2000 vol=0.2 | "
     "saw f=250 at=0.36 len=0.22 a=0.005 r=0.08 vib=9:0.5 lp=2000 vol=0.2"},
    {90, "snd_taunt2",
     "square f=620 to=480 len=0.12 a=0.003 r=0.03 duty=0.25 lp=2600 vol=0.15 | "
     "square f=600 to=440 at=0.15 len=0.12 a=0.003 r=0.03 duty=0.25 lp=2600 vol=0.15 | "
     "square f=560 to=380 at=0.3 len=0.2 a=0.003 r=0.06 duty=0.25 lp=2600 vol=0.15"},
    {91, "snd_taunt3",
     "tri f=180 to=240 len=0.3 a=0.01 r=0.08 vib=14:1.2 vol=0.35 | "
     "saw f=360 to=480 len=0.3 a=0.01 r=0.08 vib=14:1.2 lp=1500 vol=0.1"},
};

}  // namespace

void soul_sounds() { core::sounds_add(kRows); }

}  // namespace battle
