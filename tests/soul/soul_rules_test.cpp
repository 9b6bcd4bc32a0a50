// bullet_inherit and the soul's corner slides at a fractional speed, as rules.
#include <gtest/gtest.h>

#include "battle/base/families.h"
#include "battle/soul/bullet_inherit.h"
#include "battle/soul/collide_bullet.h"
#include "core/assets.h"
#include "core/field/wall_move.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

namespace {

// A maker with the generator's values.
struct Maker {
  double damage = 30, grazepoints = 5, timepoints = 3, inv = 60, target = 2;
};

TEST(BulletInherit, CopiesTheRecordAndRearmsTheGrazeButNotActive) {
  eng::Runtime& r = eng::rt();
  auto* a = r.create<battle::CollideBullet>(0, 0);
  auto* b = r.create<battle::CollideBullet>(0, 0);
  auto* other = r.create<battle::BulletParent>(0, 0);
  for (battle::BulletParent* x :
       {static_cast<battle::BulletParent*>(a), static_cast<battle::BulletParent*>(b), other}) {
    x->grazed = 1;
    x->grazetimer = 7;
    x->active = 1;
  }
  Maker m;
  battle::bullet_inherit(m, a->id);
  EXPECT_EQ(a->damage, 30);
  EXPECT_EQ(a->grazepoints, 5);
  EXPECT_EQ(a->timepoints, 3);
  EXPECT_EQ(a->inv, 60);
  EXPECT_EQ(a->target, 2);
  EXPECT_EQ(a->grazed, 0);
  EXPECT_EQ(a->grazetimer, 0);
  EXPECT_EQ(a->active, 1);
  EXPECT_EQ(b->damage, 0);  // one bullet by handle touches no other

  // A class reaches every live member of it, and only them.
  m.damage = 12;
  battle::bullet_inherit(m, battle::CollideBullet::static_class());
  EXPECT_EQ(a->damage, 12);
  EXPECT_EQ(b->damage, 12);
  EXPECT_EQ(other->damage, 0);
  EXPECT_EQ(other->grazed, 1);

  // A gone bullet, the null handle and a non-bullet are left alone.
  eng::Id gone = b->id;
  r.destroy(b);
  battle::bullet_inherit(m, gone);
  battle::bullet_inherit(m, eng::noone);
  r.destroy_all<battle::BulletParent>();
}

// A 16 px soul moving right at 4.5 into a 0.5 px ledge, with a second wall 1 px below its
// bottom: of the slides 4.5, 3.5, 2.5, 1.5 and 0.5 only the last fits. The soul tries it; the
// leader's rule stops at 1 px and shortens the move instead.
TEST(SoulSlide, AFractionalSpeedSlidesByItsLastFraction) {
  auto free_at = [](double x, double y) {
    bool across = x < 40 && 20 < x + 16;
    bool upper = y < 0.5 && -100 < y + 16;
    bool lower = y < 100 && 17 < y + 16;
    return !(across && (upper || lower));
  };
  struct Case {
    core::SlideFloor floor;
    double y, px;
  };
  for (const Case& c : {Case{core::SlideFloor::above_zero, 0.5, 4.5}, Case{core::SlideFloor::one, 0, 3.5}}) {
    core::WallMove m{.x = 0, .y = 0, .px = 4.5};
    core::resolve_walls(m, 4.5, core::HeldDirs{.right = true}, free_at, c.floor);
    EXPECT_EQ(m.y, c.y);
    EXPECT_EQ(m.px, c.px);
  }
}

// The pictures the soul's rules rely on, as registered: a later sprite of the same name would
// replace one in place, so this checks what the game really ends up with.
TEST(SoulSprites, TheShapesTheRulesRelyOn) {
  core::register_sprites();
  struct Want {
    const char* name;
    int w, h, frames;
    bool precise;
  };
  const Want wants[] = {
      {"spr_soul", 16, 16, 2, true},        // its centre at + (8, 8); frame 1 the blink
      {"spr_grazebox", 40, 40, 4, true},    // frames 0 and 3 glow
      {"spr_growtangle", 76, 76, 2, true},  // frame 0 the border that collides, frame 1 the inside
      {"spr_heartoutline", 19, 17, 1, false},
      {"spr_heartoutline2", 19, 17, 1, false},
      {"spr_battleblcon_long", 160, 88, 1, false},
  };
  for (const Want& w : wants) {
    SCOPED_TRACE(w.name);
    const eng::Sprite* s = eng::sprite_get(eng::sprite_find(w.name));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->width, w.w);
    EXPECT_EQ(s->height, w.h);
    EXPECT_EQ(s->frame_count(), w.frames);
    EXPECT_EQ(s->precise, w.precise);
  }
  // The box collides only along its 2 px border: its centre and the inside of the border are free.
  const eng::Sprite* box = eng::sprite_get(eng::sprite_find("spr_growtangle"));
  ASSERT_NE(box, nullptr);
  auto solid = [&](int x, int y) { return box->masks[0][static_cast<size_t>(y) * 76 + x] != 0; };
  EXPECT_TRUE(solid(0, 38));
  EXPECT_TRUE(solid(1, 38));
  EXPECT_FALSE(solid(2, 38));
  EXPECT_FALSE(solid(38, 38));
  EXPECT_TRUE(solid(75, 75));
}

}  // namespace
