// The monster family's own answer to being spared or defeated, for monsters that do not
// override it: the spare effect, the defeat rule, and the monster leaves.
#include "battle/base/families.h"
#include "battle/combat/enemy_damage.h"
#include "battle/effects/spare_anim.h"
#include "engine/runtime.h"

namespace battle {

void MonsterParent::on_user(int n) {
  if (n != monster_event::kEnd) return;
  spareanim_spawn(*this);
  monsterdefeat(*this);
  eng::rt().destroy(this);
}

}  // namespace battle
