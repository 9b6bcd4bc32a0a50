/*
 * Registers with the runtime the classes that the soul's side of a battle is built from, then adds
 * its sound rows; it creates no instances.
 */
#include "battle/soul/soul_setup.h"

#include "battle/soul/balloon.h"
#include "battle/soul/collide_bullet.h"
#include "battle/soul/darkener.h"
#include "battle/soul/graze_box.h"
#include "battle/soul/growtangle.h"
#include "battle/soul/heart.h"
#include "battle/soul/heart_flight.h"
#include "battle/soul/soul_sounds.h"
#include "engine/runtime.h"

namespace battle {

void soul_setup() {
  eng::Runtime& r = eng::rt();
  r.register_class<Heart>();
  r.register_class<GrazeBox>();
  r.register_class<CollideBullet>();
  r.register_class<Growtangle>();
  r.register_class<Darkener>();
  r.register_class<WhiteEdge>();
  r.register_class<MoveHeart>();
  r.register_class<ReturnHeart>();
  r.register_class<HeartBurst>();
  r.register_class<HeartMarker>();
  r.register_class<BattleBlcon>();
  // Heart::hurt_sound plays these by number: 240 for the hit, 89 to 91 for the taunts.
  soul_sounds();
}

}  // namespace battle
