/*
 * Gives the mode tests a shared runtime that is set up once and a fresh battle scene for every
 * test. The suite setup registers the room, assets and classes and starts the runtime, and the
 * per-test setup then clears what the last test left and builds the party. Tests add a mode object
 * or a monster, step the runtime by exact frame counts, and read back globals, instances and mixer
 * values. Because the runtime, globals and mixer outlive each test, a new piece of shared state
 * that a test changes needs a reset here too.
 */
#pragma once
// The process's runtime and mixer with the battle modes' and the fun powers' classes, their
// sprites and sounds, a plain battle-sized room, the three hero actors and a monster.
#include <gtest/gtest.h>

#include "battle/base/families.h"
#include "battle/heroes/hero_parent.h"
#include "battle/spells/spells_setup.h"
#include "boss/fun/fun_setup.h"
#include "boss/modes/modes_setup.h"
#include "core/assets.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/audio.h"
#include "engine/audio_assets.h"
#include "engine/runtime.h"
#include "engine/sprite.h"

// Stand-ins for the boss's ten voices, when the boss's own sound list is not in this build.
inline void stand_in_voices() {
  static const core::SoundRow kRows[] = {{3900, "snd_joker_metamorphosis", "sine f=300 len=0.5"},
                                         {3901, "snd_joker_laugh0", "sine f=310 len=0.5"},
                                         {3902, "snd_joker_laugh1", "sine f=320 len=0.5"},
                                         {3903, "snd_joker_oh", "sine f=330 len=0.5"},
                                         {3904, "snd_joker_chaos", "sine f=340 len=0.5"},
                                         {3905, "snd_joker_anything", "sine f=350 len=0.5"},
                                         {3906, "snd_joker_byebye", "sine f=360 len=0.5"},
                                         {3907, "snd_joker_ha0", "sine f=370 len=0.5"},
                                         {3908, "snd_joker_ha1", "sine f=380 len=0.5"},
                                         {3909, "snd_joker_neochaos", "sine f=390 len=0.5"},
                                         {3910, "snd_impact", "noise len=0.1"}};
  for (const core::SoundRow& row : kRows)
    if (core::sound_index(row.name) < 0) core::sounds_add(std::span<const core::SoundRow>(&row, 1));
}

// A monster that only stands there.
class ModeTarget : public battle::MonsterParent {
  ENG_CLASS(ModeTarget, battle::MonsterParent)
};

class Modes : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    eng::Runtime& r = eng::rt();
    // The runtime belongs to the process, so a room already present means the registration was
    // done and must not be repeated.
    if (r.room_count() > 0) return;
    eng::RoomDef d;
    d.name = "modes_room";
    r.add_room(d);
    core::register_sprites();
    core::sound_setup();
    // This has to follow sound_setup, or the lookup could not see which voices are already
    // registered.
    stand_in_voices();
    battle::spells_setup();
    boss::modes_setup();
    boss::fun_setup();
    r.start();
  }

  void SetUp() override {
    eng::Runtime& r = eng::rt();
    r.destroy_all(eng::Instance::static_class());
    // The frame runs before the resets below, so whatever it writes to the globals, rate or view
    // is overwritten.
    r.run_frame();
    core::snd_stop_all();
    core::reset_globals();
    r.room_speed = 30;
    r.view = eng::View{};
    r.auto_present = true;
    core::Global& gl = core::g();
    gl.flag[15] = gl.flag[16] = gl.flag[17] = 1;
    gl.char_ = {1, 2, 3};
    // Hit points line up with the character numbers 1 to 3, so entry 0 is a filler: slot 0 holds
    // character 1, with 90. The attack values below are listed by slot instead.
    gl.hp = gl.maxhp = {0, 90, 110, 70};
    gl.battleat = {10, 12, 6};
    gl.charmove = gl.charcantarget = {1, 1, 1};
    battle::HeroParent* heroes[] = {r.create<battle::HeroTarn>(80, 100), r.create<battle::HeroWenda>(90, 180),
                                    r.create<battle::HeroOberin>(100, 260)};
    // Slot s holds character s + 1, with depths of 100, 90 and 80. The ids stored in charinstance
    // tie the globals to these actors.
    for (int s = 0; s < core::kParty; ++s) {
      heroes[s]->myself = s;
      heroes[s]->char_ = s + 1;
      heroes[s]->depth = 100 - 10 * s;
      gl.charinstance[s] = heroes[s]->id;
    }
  }
  void TearDown() override {
    eng::Runtime& r = eng::rt();
    r.destroy_all(eng::Instance::static_class());
    // Ending a mode can itself change the presentation and the rate, so these are set after the
    // instances are destroyed.
    r.auto_present = true;
    r.room_speed = 30;
    core::snd_stop_all();
  }

  // Fills monster slot 0 in both the actor and the globals, which must agree on position and id.
  // The runtime owns the returned actor, and TearDown destroys it.
  static ModeTarget* monster(double hp, double df = 0) {
    core::Global& gl = core::g();
    ModeTarget* m = eng::rt().create<ModeTarget>(480, 160);
    m->myself = 0;
    m->depth = 50;
    gl.monster[0] = 1;
    gl.monsterhp[0] = gl.monstermaxhp[0] = hp;
    gl.monsterdf[0] = df;
    gl.monsterx[0] = m->x;
    gl.monstery[0] = m->y;
    gl.monstername[0] = "小丑";
    gl.monsterinstance[0] = m->id;
    return m;
  }
  static void frames(int n) {
    for (int i = 0; i < n; ++i) eng::rt().run_frame();
  }
  template <class T>
  static T* first() {
    return eng::rt().first<T>();
  }
  template <class T>
  static int count() {
    return eng::rt().count<T>();
  }
  // The pitch a sound's later plays take.
  static double pitch_of(double sound) {
    return eng::audio().sound_pitch(eng::sound_asset_id(static_cast<int>(sound)));
  }
  // Reads the gain set on the sound itself, so it takes a plain sound index and not the handle of
  // a playing loop.
  static double gain_of(double sound) { return eng::audio().sound_gain(eng::sound_asset_id(static_cast<int>(sound))); }
};
