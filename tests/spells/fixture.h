#pragma once
// Drives the process's runtime in a plain room with the three hero actors and stand-in
// monsters, so the spell effects can be run as a caster directly and read back.
#include <gtest/gtest.h>

#include "battle/base/families.h"
#include "battle/heroes/hero_parent.h"
#include "battle/spells/spells_setup.h"
#include "core/globals.h"
#include "engine/runtime.h"

// A monster that leaves when spared, as the boss does, and counts what it was told.
class SpellTarget : public battle::MonsterParent {
  ENG_CLASS(SpellTarget, battle::MonsterParent)
 public:
  int spared = 0, notices = 0;
  void on_user(int n) override {
    if (n == 10) ++spared;
    if (n == 11) ++notices;
    if (n == 10) battle::MonsterParent::on_user(n);
  }
};

class Spells : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    eng::Runtime& r = eng::rt();
    if (r.room_count() > 0) return;
    eng::RoomDef d;
    d.name = "spell_room";
    r.add_room(d);
    r.register_class<SpellTarget>();
    battle::spells_setup();
    r.start();
  }

  void SetUp() override {
    eng::Runtime& r = eng::rt();
    r.destroy_all(eng::Instance::static_class());
    r.run_frame();  // the destroyed go
    core::reset_globals();
    core::Global& gl = core::g();
    gl.char_ = {1, 2, 3};
    gl.charname = {"", "塔恩", "温达", "奥贝林"};
    gl.hp = {0, 90, 110, 70};
    gl.maxhp = {0, 90, 110, 70};
    gl.battleat = {10, 12, 6};
    gl.battlemag = {1, 4, 11};
    gl.charmove = gl.charcantarget = {1, 1, 1};
    gl.maxtension = 250;
    battle::HeroParent* heroes[] = {r.create<battle::HeroTarn>(80, 100), r.create<battle::HeroWenda>(90, 150),
                                    r.create<battle::HeroOberin>(100, 200)};
    for (int s = 0; s < core::kParty; ++s) {
      heroes[s]->myself = s;
      heroes[s]->char_ = s + 1;
      gl.charinstance[s] = heroes[s]->id;
    }
  }
  void TearDown() override { eng::rt().destroy_all(eng::Instance::static_class()); }

  static battle::HeroParent* actor(int slot) {
    return eng::rt().find_as<battle::HeroParent>(core::g().charinstance[slot]);
  }
  // Puts a monster into `slot` with that HP and defence, at its battle place.
  static SpellTarget* monster(int slot, double hp, double df = 5) {
    core::Global& gl = core::g();
    SpellTarget* m = eng::rt().create<SpellTarget>(480, 120 + 60 * slot);
    m->myself = slot;
    gl.monster[slot] = 1;
    gl.monsterhp[slot] = gl.monstermaxhp[slot] = hp;
    gl.monsterdf[slot] = df;
    gl.monsterx[slot] = m->x;
    gl.monstery[slot] = m->y;
    gl.monstername[slot] = "小丑";
    gl.monsterinstance[slot] = m->id;
    return m;
  }
  template <class T>
  static int count() {
    int n = 0;
    eng::rt().with<T>([&](T&) { ++n; });
    return n;
  }
  template <class T>
  static T* first() {
    return eng::rt().first<T>();
  }
  static void frames(int n) {
    for (int i = 0; i < n; ++i) eng::rt().run_frame();
  }
};
