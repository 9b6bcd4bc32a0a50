/*
 * Hands the runtime the powers' classes one by one, with PowerAnim, TntParticle and TntSmoke ahead
 * of the classes built on them, and adds the sounds last. A class added to these powers gets its
 * line here too.
 */
#include "boss/fun/fun_setup.h"

#include "boss/fun/fun_sounds.h"
#include "boss/fun/particles.h"
#include "boss/fun/power_anims.h"
#include "boss/fun/yellow.h"
#include "engine/runtime.h"

namespace boss {

void fun_setup() {
  eng::Runtime& r = eng::rt();
  r.register_class<PowerAnim>();
  r.register_class<OberinGunAnim>();
  r.register_class<WendaHammerAnim>();
  r.register_class<DogSpellAnim>();
  r.register_class<OberinYeetAnim>();
  r.register_class<TntAnim>();
  r.register_class<Tnt>();
  r.register_class<TntParticle>();
  r.register_class<TntFuse>();
  r.register_class<TntExplosion>();
  r.register_class<TntSmoke>();
  r.register_class<TntSmoke2>();
  r.register_class<Sparkles>();
  r.register_class<YellowSpawner>();
  r.register_class<YellowControl>();
  r.register_class<YellowBullet>();
  fun_sounds_add();
}

}  // namespace boss
