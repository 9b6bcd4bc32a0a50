#pragma once
// `bullet_inherit`: an attack generator hands its values on to the bullets it makes.
#include "battle/base/families.h"
#include "engine/runtime.h"

namespace battle {

// The caller's damage, grazepoints, timepoints, inv and target go to the bullet; its grazed
// and grazetimer become 0. `active` stays the bullet's own.
template <class Self>
void bullet_inherit_one(const Self& self, BulletParent& b) {
  b.damage = self.damage;
  b.grazepoints = self.grazepoints;
  b.timepoints = self.timepoints;
  b.inv = self.inv;
  b.target = self.target;
  b.grazed = 0;
  b.grazetimer = 0;
}

// One bullet by handle; nothing when it is gone or is no bullet.
template <class Self>
void bullet_inherit(const Self& self, eng::Id b) {
  if (BulletParent* bullet = eng::rt().find_as<BulletParent>(b)) bullet_inherit_one(self, *bullet);
}

// Every live bullet of a class.
template <class Self>
void bullet_inherit(const Self& self, const eng::ClassInfo& cls) {
  eng::rt().with(cls, [&](eng::Instance& i) {
    if (i.is<BulletParent>()) bullet_inherit_one(self, static_cast<BulletParent&>(i));
  });
}

}  // namespace battle
