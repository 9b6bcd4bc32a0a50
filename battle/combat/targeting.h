#pragma once
// Whom the heroes' blows and the enemy's attacks aim at.
namespace battle {

// Moves a monster slot on along 0 -> 1 -> 2 (and from 2 back to 0, then 1) to one still in
// battle; with none left it becomes 3 and the answer is 1 (the action is cancelled), else 0.
double target_moved(double& target);
// Moves a FIGHT's target (`chartarget` of the slot) on to a monster still in battle; with none
// left the target becomes 3 and the answer is 1 (the attack is cancelled), else 0.
double fight_target_moved(double slot);

// A random party slot the enemy may target, marked in `targeted`; 3 when none may be.
double random_target_slot();
// Marks every targetable slot in `targeted`.
void mark_all_targeted();

// `retarget` as the hero actor: its `cancelattack` takes the answer.
template <class Self>
void retarget(Self& self, double slot) {
  self.cancelattack = fight_target_moved(slot);
}
// `retarget_spell` as the caster: its `star` moves on to a live monster, `cancelattack` says
// whether none is left.
template <class Self>
void retarget_spell(Self& self) {
  self.cancelattack = target_moved(self.star);
}
// The caller's `mytarget` becomes a random targetable slot (or 3).
template <class Self>
void randomtarget(Self& self) {
  self.mytarget = random_target_slot();
}
// The caller aims at the whole party: `mytarget` and `target` 3.
template <class Self>
void targetall(Self& self) {
  mark_all_targeted();
  self.mytarget = 3;
  self.target = 3;
}

}  // namespace battle
