/*
 * Makes the tension bar and effect classes known to the runtime and adds one sound row, snd_spare.
 */
#include "battle/panel/panel_setup.h"

#include "battle/effects/basic_attack.h"
#include "battle/effects/heal_anim.h"
#include "battle/effects/oflash.h"
#include "battle/effects/spare_anim.h"
#include "battle/panel/tension_bar.h"
#include "core/sound.h"
#include "engine/runtime.h"

namespace battle {
namespace {

// Static storage keeps the table alive after panel_setup() returns.
const core::SoundRow kRows[] = {
    // Spared: a bright rising shimmer.
    {static_cast<int>(kSndSpare), "snd_spare",
     "sine f=880 to=1760 len=0.35 a=0.005 d=0.25 s=0.3 r=0.08 vib=9:0.8 vol=0.22 | "
     "tri f=1320 to=2640 at=0.06 len=0.3 a=0.005 d=0.2 s=0.2 r=0.08 vol=0.12 | "
     "noise at=0.02 len=0.25 hp=6000 a=0.01 r=0.1 vol=0.05"},
};

}  // namespace

// battle_setup() calls this as part of its own registrations; PanelHost is not among these
// classes.
void panel_setup() {
  eng::Runtime& r = eng::rt();
  r.register_class<TensionBar>();
  r.register_class<OFlash>();
  r.register_class<HealAnim>();
  r.register_class<SpareAnim>();
  r.register_class<BasicAttack>();
  core::sounds_add(kRows);
}

}  // namespace battle
