#pragma once
// Drives the process's runtime in a plain room with a party of three, each hero with its
// actor, so the combat rules can be called directly and their effects read back.
#include <gtest/gtest.h>

#include "battle/base/families.h"
#include "battle/heroes/hero_parent.h"
#include "core/globals.h"
#include "engine/runtime.h"

// A monster that notes the notices it gets.
class NoticedMonster : public battle::MonsterParent {
  ENG_CLASS(NoticedMonster, battle::MonsterParent)
 public:
  int notices = 0;
  void on_user(int n) override {
    if (n == 11) ++notices;
  }
};

// A bullet with nothing of its own.
class PlainBullet : public battle::BulletParent {
  ENG_CLASS(PlainBullet, battle::BulletParent)
};

class Combat : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    eng::Runtime& r = eng::rt();
    if (r.room_count() > 0) return;
    for (const char* name : {"combat_room", "room_gameover"}) {
      eng::RoomDef d;
      d.name = name;
      r.add_room(d);
    }
    r.start();
  }

  void SetUp() override {
    eng::Runtime& r = eng::rt();
    r.destroy_all(eng::Instance::static_class());
    if (r.room() != 0 || r.pending_room() >= 0) {  // a game over in the last test left a change queued
      r.room_goto(0);
      r.run_frame();
    }
    core::reset_globals();
    core::Global& gl = core::g();
    gl.char_ = {1, 2, 3};
    gl.hp = {0, 90, 110, 70};
    gl.maxhp = {0, 90, 110, 70};
    gl.battledf = {2, 2, 2};
    gl.charmove = gl.charcantarget = {1, 1, 1};
    gl.inv = -1;
    gl.invc = 1;
    gl.maxtension = 250;
    const double height[] = {74, 82, 86};
    for (int s = 0; s < core::kParty; ++s) {
      battle::HeroParent* a = r.create<battle::HeroParent>(80 + 10 * s, 100 + 50 * s);
      a->myself = s;
      a->char_ = s + 1;
      a->myheight = height[s];
      gl.charinstance[s] = a->id;
    }
  }
  void TearDown() override { eng::rt().destroy_all(eng::Instance::static_class()); }

  static battle::HeroParent* actor(int slot) {
    return eng::rt().find_as<battle::HeroParent>(core::g().charinstance[slot]);
  }
  static PlainBullet* bullet(double damage, double target) {
    PlainBullet* b = eng::rt().create<PlainBullet>(0, 0);
    b->damage = damage;
    b->target = target;
    b->active = 1;
    return b;
  }
  // Puts a monster into `slot` with that HP.
  static NoticedMonster* monster(int slot, double hp) {
    core::Global& gl = core::g();
    NoticedMonster* m = eng::rt().create<NoticedMonster>(500, 160);
    m->myself = slot;
    gl.monster[slot] = 1;
    gl.monsterhp[slot] = hp;
    gl.monsterinstance[slot] = m->id;
    return m;
  }
  // Knocks a hero down without a hit, as a lost earlier fight would leave it.
  static void down(int slot, double hp) {
    core::Global& gl = core::g();
    gl.hp[slot + 1] = hp;
    gl.charmove[slot] = gl.charcantarget[slot] = 0;
    gl.chardead[slot] = 1;
  }
};
