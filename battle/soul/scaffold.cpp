// SCAFFOLD: stand-ins until the combat rules land.
#include <algorithm>
#include <cmath>

#include "battle/combat/hero_damage.h"
#include "battle/combat/party_rules.h"
#include "battle/families.h"
#include "battle/heart.h"
#include "core/globals.h"
#include "engine/runtime.h"

namespace battle {
// `target` is a party slot: it picks the defence directly and the HP through the character in that
// slot. Damage 10 against defence 2 takes 10 - 3 * 2 = 4 HP, and a hit costs at least 1.
void damage_hero(BulletParent& self) {
  core::Global& gl = core::g();
  if (!(gl.inv < 0)) return;
  int t = static_cast<int>(self.target);
  int h = static_cast<int>(gl.char_[t]);
  gl.hp[h] -= std::max(1.0, std::ceil(self.damage - 3 * gl.battledf[t]));
  eng::rt().with<Heart>([](Heart& heart) { heart.dmgnoise = 1; });
  gl.inv = gl.invc * 40;
}
void damage_all(BulletParent& self) {
  core::Global& gl = core::g();
  if (!(gl.inv < 0)) return;
  double t = self.target;
  for (int s = 0; s < 3; ++s) {
    // damage_hero starts the invulnerability itself, which would shield the remaining slots, so it
    // is reopened before each one.
    gl.inv = -1;
    self.target = s;
    if (gl.char_[s] > 0 && gl.hp[static_cast<int>(gl.char_[s])] > 0) damage_hero(self);
  }
  gl.inv = gl.invc * 40;
  // The loop used `target` as its slot counter; the bullet gets its own value back.
  self.target = t;
}
double hit_damage(double, double, bool) { return 0; }
void tensionheal(double amount) {
  core::Global& gl = core::g();
  gl.tension = std::min(gl.tension + amount, gl.maxtension);
}
}  // namespace battle
