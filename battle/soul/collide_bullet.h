#pragma once
// The common bullet: touching the soul while active, it hits (one hero, or the whole party for
// target 3) and is gone, also when the soul's invulnerability makes the hit do nothing.
// Its maker sets its sprite, motion, `active` and record.
#include "battle/base/families.h"

namespace battle {

class CollideBullet : public BulletParent {
  ENG_CLASS(CollideBullet, BulletParent)
 public:
  void on_user(int n) override;
};

}  // namespace battle
