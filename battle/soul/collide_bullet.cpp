/*
 * User event 5 makes an active bullet deal its damage, then destroy itself.
 */
#include "battle/soul/collide_bullet.h"

#include "battle/combat/hero_damage.h"
#include "engine/runtime.h"

namespace battle {

void CollideBullet::on_user(int n) {
  if (n != 5 || active != 1) return;
  if (target == 3) damage_all(*this);
  else damage_hero(*this);
  eng::rt().destroy(this);
}

}  // namespace battle
