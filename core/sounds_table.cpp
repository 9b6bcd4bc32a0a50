/*
 * Holds the core's own sound effects as constant rows of number, name and recipe, and hands the
 * table out through one accessor. sound_setup passes the rows to sounds_add, which refuses a row
 * whose number or name is already taken, so both must stay unique across tables. No row names a
 * group, so each gets kEffectsGroup from the default in SoundRow. Layers of a recipe are divided
 * by a bar; where a recipe spans several string literals, the language joins them with nothing
 * between, so the bar has to be written inside the literals, as in the two layers of snd_menumove.
 */
#include "core/sounds_table.h"

namespace core {
namespace {

// Voice blips are short (40-80 ms) so a blip per revealed character never smears; each
// speaker has its own timbre and register.
const SoundRow kRows[] = {
    // Voices of the text styles.
    {0, "snd_txtsoft", "sine f=620 len=0.05 a=0.002 r=0.03 vol=0.3"},
    {3, "snd_text", "square f=640 len=0.05 a=0.001 d=0.02 s=0.6 r=0.02 duty=0.5 lp=4500 vol=0.2"},
    {4, "snd_txtwen",
     "square f=920 len=0.05 a=0.001 d=0.015 s=0.5 r=0.02 duty=0.25 vol=0.15 | "
     "tri f=1840 len=0.03 r=0.02 vol=0.08"},
    {5, "snd_txtobe", "tri f=470 len=0.06 a=0.003 r=0.03 vol=0.38 | sine f=940 len=0.04 r=0.03 vol=0.1"},
    {6, "snd_txtdeep", "square f=210 len=0.06 a=0.002 r=0.03 duty=0.5 lp=1400 vol=0.26"},
    {8, "snd_txtrough", "saw f=260 len=0.06 a=0.001 r=0.03 crush=5 vol=0.2"},
    {9, "snd_txtjoker",
     "saw f=360 to=300 len=0.07 a=0.002 r=0.03 vib=28:1.2 lp=3200 vol=0.24 | "
     "square f=720 to=600 len=0.04 r=0.02 duty=0.125 vol=0.05"},
    {10, "snd_txtlow", "tri f=300 len=0.06 a=0.002 r=0.03 vol=0.4"},
    {11, "snd_txthigh", "square f=1150 len=0.04 a=0.001 r=0.02 duty=0.125 vol=0.13"},
    {12, "snd_txtthin", "sine f=1320 len=0.04 a=0.001 r=0.02 vol=0.26"},
    {38, "snd_textcue",
     "sine f=1320 to=1760 len=0.12 a=0.002 d=0.08 s=0.3 r=0.03 vol=0.25 | "
     "sine f=1980 at=0.05 len=0.14 a=0.002 d=0.1 s=0 r=0.03 vol=0.15"},
    {48, "snd_txtsys", "square f=480 len=0.04 a=0.001 r=0.015 duty=0.25 lp=3000 vol=0.18"},
    {61, "snd_cantselect",
     "square f=140 len=0.14 a=0.002 r=0.04 duty=0.5 lp=1800 vol=0.2 | "
     "square f=147 len=0.14 a=0.002 r=0.04 duty=0.5 lp=1800 vol=0.15"},
    {72, "snd_txtgusk",
     "square f=170 len=0.06 a=0.001 r=0.03 duty=0.3 crush=3 vol=0.18 | "
     "noise len=0.02 hp=3500 vol=0.1"},
    {96, "snd_txtdog",
     "sine f=880 to=1400 len=0.06 a=0.002 r=0.02 vol=0.3 | "
     "square f=440 to=700 len=0.05 a=0.002 r=0.02 duty=0.25 vol=0.06"},
    {145, "snd_txtswirl", "sine f=500 to=720 len=0.08 a=0.004 r=0.03 vib=12:0.6 vol=0.28"},

    // Menu feedback.
    {18, "snd_menumove",
     "square f=880 len=0.04 a=0.001 r=0.02 duty=0.25 vol=0.14 | "
     "square f=1320 at=0.02 len=0.035 r=0.02 duty=0.25 vol=0.1"},
    {20, "snd_select",
     "square f=660 to=990 len=0.08 a=0.001 r=0.03 duty=0.5 lp=5000 vol=0.16 | "
     "sine f=1320 at=0.03 len=0.1 a=0.002 r=0.05 vol=0.16"},

    // The phone's ring: two bursts of a warbling bell.
    {58, "snd_phone",
     "sine f=1250 len=0.9 a=0.01 r=0.05 vib=18:1.4 vol=0.22 | "
     "sine f=2500 len=0.9 a=0.01 r=0.05 vib=18:1.4 vol=0.07 | "
     "sine f=1250 at=1.3 len=0.9 a=0.01 r=0.05 vib=18:1.4 vol=0.22 | "
     "sine f=2500 at=1.3 len=0.9 a=0.01 r=0.05 vib=18:1.4 vol=0.07"},

    // The hidden key sequence: a bell tuned per key by its pitch, a lapse and a success.
    {150, "snd_chime",
     "sine f=1046.5 len=0.9 a=0.002 d=0.85 s=0 r=0.05 vol=0.32 | "
     "sine f=2093 len=0.5 a=0.002 d=0.45 s=0 r=0.05 vol=0.12 | "
     "sine f=3139.5 len=0.25 a=0.002 d=0.2 s=0 r=0.05 vol=0.05"},
    {151, "snd_lapse", "square f=330 to=140 len=0.32 a=0.003 d=0.2 s=0.5 r=0.08 duty=0.5 lp=1600 vol=0.18"},
    {152, "snd_success",
     "square f=523.25 len=0.1 a=0.002 r=0.03 duty=0.25 vol=0.13 | "
     "square f=659.25 at=0.08 len=0.1 a=0.002 r=0.03 duty=0.25 vol=0.13 | "
     "square f=783.99 at=0.16 len=0.1 a=0.002 r=0.03 duty=0.25 vol=0.13 | "
     "square f=1046.5 at=0.24 len=0.35 a=0.002 d=0.2 s=0.4 r=0.1 duty=0.25 vol=0.14 | "
     "sine f=2093 at=0.24 len=0.35 a=0.002 d=0.3 s=0 r=0.05 vol=0.08"},
};

}  // namespace

// Views the static array without copying it, so the span and the strings behind it stay valid for
// the whole run. Its length comes from the array, so a new row needs no count changed elsewhere.
// Row order matters in one place: sound_setup looks up the name of the first row, now snd_txtsoft,
// to learn whether the table was added before. The table must therefore keep at least one row, and
// the first must be one that sounds_add accepts.
std::span<const SoundRow> core_sound_rows() { return kRows; }

}  // namespace core
