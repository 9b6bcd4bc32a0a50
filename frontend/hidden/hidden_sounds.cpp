#include "frontend/hidden/hidden_sounds.h"

#include "core/sound.h"

namespace frontend {

namespace {
const core::SoundRow kRows[] = {
    // Crushed noise and a buzzing square, as if the sound card had choked.
    {123, "snd_glitch_burst",
     "noise len=0.5 a=0.001 d=0.1 s=0.8 r=0.1 vol=0.22 crush=4 | "
     "square f=97 to=61 len=0.5 a=0.001 r=0.05 duty=0.3 vol=0.12 crush=3"},
    // A flat, stuck hum that loops without a seam.
    {124, "snd_glitch_drone",
     "square f=110 len=1.0 a=0.001 r=0.001 duty=0.5 lp=900 vol=0.08 | "
     "sine f=220 len=1.0 a=0.001 r=0.001 vol=0.05"},
    // A low, cold wind over a deep hum, looped after the voice falls silent.
    {82, "snd_closing_wind",
     "noise len=2.0 a=0.001 r=0.001 lp=400 vol=0.12 | "
     "sine f=55 len=2.0 a=0.001 r=0.001 vol=0.08"},
};
}  // namespace

void hidden_sounds() { core::sounds_add(kRows); }

}  // namespace frontend
