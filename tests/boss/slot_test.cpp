// A boss whose `myself` names no monster slot, in the process's own runtime: it sets nothing
// up, speaks no line and makes no attack, and leaves every monster array alone. The sanitizer
// build also checks that no such value is ever turned into an index.
#include <gtest/gtest.h>

#include <limits>

#include "boss/attacks/d_bullet_controller.h"
#include "boss/joker/joker.h"
#include "boss/setup.h"
#include "core/assets.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/runtime.h"

namespace {

void once() {
  eng::Runtime& r = eng::rt();
  if (r.room_count() > 0) return;
  eng::RoomDef d;
  d.name = "slot_room";
  r.add_room(d);
  core::register_sprites();
  core::sound_setup();
  boss_setup();
  r.start();
}

TEST(BossSlot, ABossOfNoMonsterSlotLeavesTheMonsterArraysAlone) {
  once();
  eng::Runtime& r = eng::rt();
  for (double myself : {-1.0, -1e300, std::numeric_limits<double>::quiet_NaN(), 3.0}) {
    SCOPED_TRACE(myself);
    r.destroy_all(eng::Instance::static_class());
    core::reset_globals();
    core::Global& gl = core::g();
    gl.monstertype.fill(20);
    gl.monster.fill(1);
    gl.monsterhp.fill(7);
    gl.monstermaxhp.fill(7);
    gl.monsterat.fill(7);
    gl.monsterdf.fill(7);
    const core::Global before = gl;

    boss::Joker* j = r.create<boss::Joker>(100, 100);
    j->myself = myself;
    j->on_user(12);
    gl.mnfight = 1;  // the talk would start here
    r.run_frame();
    gl.mnfight = 2;  // and the attack would be made in the 12th frame of this phase
    for (int f = 0; f < 12; ++f) r.run_frame();
    j->on_user(5);
    gl.myfight = 3;  // act results
    r.run_frame();

    EXPECT_EQ(gl.monstername, before.monstername);
    EXPECT_EQ(gl.monsterhp, before.monsterhp);
    EXPECT_EQ(gl.monsterat, before.monsterat);
    EXPECT_EQ(gl.monsterdf, before.monsterdf);
    EXPECT_EQ(gl.monsterstatus, before.monsterstatus);
    EXPECT_EQ(gl.flag, before.flag);
    EXPECT_EQ(j->talked, 0);
    EXPECT_EQ(j->turns, 0);
    EXPECT_EQ(r.count<boss::DBulletController>(), 0);
  }
}

}  // namespace
