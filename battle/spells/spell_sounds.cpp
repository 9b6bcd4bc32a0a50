#include "battle/spells/spell_sounds.h"

#include "core/sound.h"

namespace battle {
namespace {

// The throw is a rising whoosh with a bright edge; the burst a heavy crack over a falling
// tone; the timing cue a quick two-note chime above both, so it is heard through the burst.
const core::SoundRow kRows[] = {
    {2170, "snd_rudebuster_swing",
     "noise len=0.3 a=0.03 d=0.2 s=0.3 r=0.07 lp=2600 hp=900 vol=0.3 | "
     "saw f=180 to=720 len=0.28 a=0.01 d=0.2 s=0.2 r=0.06 lp=2400 vol=0.12"},
    {2171, "snd_rudebuster_hit",
     "noise len=0.45 a=0.001 d=0.3 s=0.15 r=0.12 lp=3000 vol=0.42 | "
     "square f=160 to=40 len=0.4 a=0.001 d=0.3 s=0.1 r=0.08 duty=0.5 lp=1600 vol=0.2 | "
     "sine f=880 to=220 len=0.25 a=0.001 d=0.2 s=0 r=0.04 vol=0.12"},
    {2172, "snd_rudebuster_bonus",
     "sine f=1568 len=0.08 a=0.002 d=0.05 s=0.4 r=0.03 vol=0.18 | "
     "sine f=2349 at=0.07 len=0.16 a=0.002 d=0.12 s=0.2 r=0.05 vol=0.18"},
};

}  // namespace

void spell_sounds() { core::sounds_add(kRows); }

}  // namespace battle
