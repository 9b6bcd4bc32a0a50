#include "frontend/sounds.h"

#include "core/sound.h"

namespace frontend {

namespace {
// A rising major arpeggio over a soft pad with a breath of air, long enough to carry the
// logo's hold; and a short swish with a ping for the banner sliding in.
const core::SoundRow kRows[] = {
    {75, "snd_logo",
     "tri f=131 len=3.4 a=0.6 d=0.8 s=0.6 r=1.6 vol=0.16 detune=5 | "
     "sine f=523 len=2.8 a=0.01 d=0.5 s=0.35 r=1.4 vol=0.16 detune=7 | "
     "sine f=659 at=0.14 len=2.7 a=0.01 d=0.5 s=0.35 r=1.4 vol=0.14 detune=7 | "
     "sine f=784 at=0.28 len=2.6 a=0.01 d=0.5 s=0.35 r=1.4 vol=0.13 detune=7 | "
     "sine f=1047 at=0.42 len=2.5 a=0.01 d=0.5 s=0.3 r=1.4 vol=0.12 vib=5:0.1 | "
     "sine f=2093 at=0.56 len=1.6 a=0.01 d=0.3 s=0.2 r=1.0 vol=0.05 | "
     "noise len=1.8 a=0.5 d=0.2 s=0.5 r=1.0 hp=5000 vol=0.025"},
    {53, "snd_swish",
     "noise len=0.22 a=0.03 d=0.05 s=0.6 r=0.12 hp=1200 lp=7000 vol=0.18 | "
     "sine f=1175 to=1568 at=0.07 len=0.2 a=0.003 d=0.08 s=0.4 r=0.1 vol=0.14 | "
     "square f=2350 at=0.09 len=0.08 a=0.002 r=0.05 duty=0.25 vol=0.03"},
};
}  // namespace

void frontend_sounds() { core::sounds_add(kRows); }

}  // namespace frontend
