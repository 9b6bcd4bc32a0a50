#pragma once
// Damage to the heroes from the bullet that hits the soul. Both rules run as that bullet and
// act only while the soul is not invulnerable (`inv` < 0).
namespace battle {

class BulletParent;

// One hit on the hero in the bullet's `target` slot (0-2): defence, defending, knock-down,
// the popup, invulnerability, and game over when no hero is left standing.
void damage_hero(BulletParent& self);
// One full hit on every standing hero, slot by slot; the invulnerability starts after the last.
void damage_all(BulletParent& self);

// The HP a hit takes from a hero of that defence, defending or not (at least 1).
double hit_damage(double damage, double defence, bool defending);

}  // namespace battle
