/*
 * Runs resetgame against a global state filled with leftovers, in a test room of its own.
 * ResetFixture reads its settings on creation, counts steps, and on the chosen one prepares the
 * stats file, writes the leftovers and resets, in that order. add_reset_fixture registers the
 * class and then adds the room that names it by string.
 */
#include "core/stats/reset_fixture.h"

#include <cstdio>
#include <string>

#include "core/fixtures.h"
#include "core/globals.h"
#include "core/resetgame.h"
#include "core/stats/stats_file.h"
#include "engine/ini.h"
#include "engine/runtime.h"

namespace core {
namespace {

void leave_as_a_lost_fight(Global& gl, double solo) {
  // Reset by resetgame.
  gl.char_ = {3, 2, 1};
  gl.inv = 40;
  gl.tension = 200;
  gl.yellowed = 1;
  gl.interact = 0;
  gl.darkzone = 0;
  gl.charauto[2] = 1;
  gl.plot = 0;
  gl.tempflag[4] = 0;
  gl.facing = 3;
  // Each clock gets its own value, from 1 in timer_mili to 6 in f_timer_minutes, so a mixed-up one
  // would show.
  double tick = 1;
  for (double* clock : {&gl.timer_mili, &gl.timer_seconds, &gl.timer_minutes, &gl.f_timer_frames,
                        &gl.f_timer_seconds, &gl.f_timer_minutes})
    *clock = tick++;
  gl.bestreached = 1;
  gl.you_killed_him = 1;
  // Read again from the stats file.
  for (int h = 1; h < kHeroes; ++h) {
    gl.hp[h] = 0;
    gl.maxhp[h] = 1;
    gl.at[h] = 1;
    gl.df[h] = 0;
    gl.charname[h] = std::string(1, 'X');
  }
  gl.zorbo_name = "GUSK";
  gl.zorbo_hp = gl.zorbo_maxhp = gl.zorbo_attack = gl.zorbo_defence = 1;
  gl.item.fill(0);
  // Kept.
  for (double* mode : {&gl.hard_mode, &gl.chaos_mode, &gl.speedrun_mode, &gl.silly_mode, &gl.zorbo_mod,
                       &gl.fast_mode, &gl.triple_zorbo, &gl.dodiz_mode, &gl.firstreached,
                       &gl.equipped_done, &gl.mode_done, &gl.first_time})
    *mode = 1;
  gl.tarn_solo = solo;
  gl.init_tarn_at = 77;
  gl.flag[8] = 1;
  gl.flag[241] = 6;
  gl.flag[7243] = 2;
  gl.mag = {0, 5, 6, 7};
  gl.spell[1][1] = 95;
  gl.charweapon = {0, 5, 6, 9};
  gl.chararmor1 = {0, 1, 1, 1};
  gl.chararmor2 = {0, 5, 4, 2};
  gl.weapon = {2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 999};
  gl.armor = {6, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 999};
}

class ResetFixture : public eng::Instance {
  ENG_CLASS(ResetFixture, eng::Instance)
 public:
  double counter = 0, frame = 3, solo = 0, stats = 0;

  void on_create() override {
    eng::IniFile ini;
    ini.load("fx_reset.ini");
    // The current value is passed as the default, so missing keys leave 3, 0 and 0.
    frame = ini.read_real("reset", "frame", frame);
    solo = ini.read_real("reset", "solo", solo);
    stats = ini.read_real("reset", "stats", stats);
  }
  void on_step() override {
    // Equality with the counter makes this fire once: 3 means the third step, while 0 or a
    // fraction is never met.
    if (++counter != frame) return;
    // The file changes before resetgame reads it; a failed rename is ignored and the old file
    // stays.
    if (stats == 1) std::rename("config/zorbo_config.next.ini", stats::kPath);
    if (stats == 2) std::remove(stats::kPath);
    leave_as_a_lost_fight(g(), solo);
    resetgame();
  }
  void fields(eng::FieldSink& f) const override { f("counter", counter); }
};

}  // namespace

void add_reset_fixture() {
  eng::rt().register_class<ResetFixture>();
  eng::RoomDef room;
  room.name = "fx_reset";
  room.instances = {{"ResetFixture"}};
  add_fixture_room(std::move(room));
}

}  // namespace core
