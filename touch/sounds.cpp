/*
 * Describes the touch layer's sound effects as rows of an id, a name and a text that spells out
 * the tones and noise to produce. touch_sounds hands the whole table to the core sound code, and
 * play_sound finds a sound there again by its name. The rows have to be added before the first
 * play, which touch_setup sees to by calling touch_sounds right after it registers the classes.
 */
#include "touch/sounds.h"

#include "core/sound.h"

namespace touch {
namespace {

// Short interface cues: the layer switching on, the editor opening and saving, picking and
// dropping a control, a value stepped down or up, and a refusal.
const core::SoundRow kRows[] = {
    {5100, "snd_save_sup",
     "square f=523.25 len=0.09 a=0.002 r=0.03 duty=0.25 vol=0.12 | "
     "square f=783.99 at=0.07 len=0.09 a=0.002 r=0.03 duty=0.25 vol=0.12 | "
     "sine f=1046.5 at=0.14 len=0.3 a=0.002 d=0.2 s=0.3 r=0.08 vol=0.18"},
    {5101, "snd_mercyadd_mobile",
     "tri f=660 to=990 len=0.18 a=0.003 d=0.1 s=0.5 r=0.05 vol=0.3 | "
     "sine f=1980 at=0.06 len=0.16 a=0.002 d=0.1 s=0 r=0.04 vol=0.1"},
    {5102, "snd_spearappear_mobile",
     "saw f=220 to=880 len=0.22 a=0.005 d=0.1 s=0.6 r=0.06 lp=3000 vol=0.16 | "
     "noise len=0.12 a=0.002 r=0.08 hp=4000 vol=0.06"},
    {5103, "snd_egg_mobile",
     "sine f=880 len=0.1 a=0.002 r=0.04 vol=0.25 | "
     "sine f=1318.5 at=0.08 len=0.22 a=0.002 d=0.15 s=0.2 r=0.06 vol=0.22"},
    {5104, "snd_noise_mobile", "noise len=0.06 a=0.001 r=0.04 lp=2500 vol=0.22"},
    {5105, "snd_menu_confirm_mobile",
     "square f=990 len=0.05 a=0.001 r=0.02 duty=0.25 vol=0.12 | "
     "square f=1480 at=0.04 len=0.06 a=0.001 r=0.03 duty=0.25 vol=0.1"},
    {5106, "snd_equip_mobile", "square f=700 to=520 len=0.07 a=0.001 r=0.03 duty=0.5 lp=4000 vol=0.14"},
    {5107, "snd_coin_mobile",
     "square f=988 len=0.05 a=0.001 r=0.02 duty=0.5 vol=0.12 | "
     "square f=1319 at=0.05 len=0.12 a=0.001 d=0.08 s=0.3 r=0.04 duty=0.5 vol=0.12"},
    {5108, "snd_hurt_mobile",
     "square f=180 to=120 len=0.12 a=0.002 r=0.04 duty=0.5 lp=1500 vol=0.2 | "
     "noise len=0.06 r=0.04 lp=1800 vol=0.1"},
};

}  // namespace

void touch_sounds() { core::sounds_add(kRows); }

// The name is looked up again on each call, so callers keep no index and must pass a name already
// added.
void play_sound(const char* name) { core::snd_play(core::sound_index(name)); }

}  // namespace touch
