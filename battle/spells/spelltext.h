#pragma once
// The battle message of a spell, SPARE or item, filled into `msg`.
namespace battle {

// Fills `msg` for action `id` of party slot `caster`. `star` (the caller's) becomes the
// caster's target, moved on to a live monster for pacify and SPARE, whose `cancelattack`
// is then kept in `cancelattack`. Other ids leave `msg` as it is.
void spelltext_into(double& star, double& cancelattack, double id, double caster);
template <class Self>
void spelltext(Self& self, double id, double caster) {
  spelltext_into(self.star, self.cancelattack, id, caster);
}

}  // namespace battle
