/*
 * Makes the attack generator and the bullets its patterns spawn known to the runtime as classes,
 * then adds the sound rows the patterns play. CenterScythe and LaserScythe, which the attack table
 * also names, are not registered here, and a new bullet class needs its own line.
 */
#include "boss/attacks/attacks_setup.h"

#include "boss/attacks/attack_sounds.h"
#include "boss/attacks/carousel_bullet.h"
#include "boss/attacks/clubs_bullet_dark.h"
#include "boss/attacks/d_bullet_controller.h"
#include "boss/attacks/d_bullet_vert.h"
#include "boss/attacks/heart_bomb_blast.h"
#include "boss/attacks/joker_teleport.h"
#include "boss/attacks/regular_bullet.h"
#include "boss/attacks/spade_ring.h"
#include "boss/attacks/suit_bomb.h"
#include "engine/runtime.h"

namespace boss {

void attacks_setup() {
  eng::Runtime& r = eng::rt();
  r.register_class<DBulletController>();
  r.register_class<RegularBullet>();
  r.register_class<RegularBulletPermanent>();
  r.register_class<JokerTeleport>();
  r.register_class<SuitBomb>();
  r.register_class<HeartBombBlast>();
  r.register_class<CarouselBullet>();
  r.register_class<SpadeRing>();
  r.register_class<ClubsBulletDark>();
  r.register_class<DBulletVert>();
  attack_sounds_add();
}

}  // namespace boss
