#include "battle/battle_fixtures.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "battle/battle_back.h"
#include "battle/battle_controller.h"
#include "battle/combat/enemy_damage.h"
#include "battle/encounter_basic.h"
#include "battle/families.h"
#include "battle/sounds.h"
#include "battle/turn_flow.h"
#include "core/field/caterpillar_chara.h"
#include "core/field/main_chara.h"
#include "core/fixtures.h"
#include "core/globals.h"
#include "core/sound.h"
#include "engine/runtime.h"

namespace battle {
namespace {

// What the stand-in monster does, by its own step count (0 = never).
struct Script {
  double start_tension = -1;  // TP set on the first step (-1: left alone)
  double bullets_at = 0;  // the enemy's bullet phase starts: a bullet and a spawner appear
  double turn_length = 0; // `turntimer` then
  double graze_at = 0;    // `turntimer` pushed down by `graze`
  double graze = 0;
  double noise_at = 0;    // every sound request at once
  double damage_at = 0;   // the hit sound alone
  double win_at = 0;      // the monster leaves and the battle is won
  double skipvictory = 0;
};

struct BattleRoom {
  const char* name;
  double specialbattle = 3;
  double solo = 0, triple = 0;
  double music = 0;       // flag[9]
  double tension = 0;     // TP at the victory
  double weapon1 = 0;     // the first hero's weapon
  double weapon2 = 2;     // the second hero's (0: she fights unarmed)
  double hp2 = std::numeric_limits<double>::quiet_NaN();  // the second hero's HP (of 90); NaN: as the stats say
  double squeaks = 0;     // the edited-stats mode with its mark
  bool backdrop = false;
  bool tired = false;     // the monster is tired from the start
  Script script;
};

const std::vector<BattleRoom>& rooms() {
  static const std::vector<BattleRoom> kRooms = {
      // One turn: bullets, a graze far below 0, the sweep, the next turn (where the downed
      // second hero recovers a little); then a quiet win.
      {.name = "fx_battle", .hp2 = -45, .script = {.bullets_at = 5, .turn_length = 30, .graze_at = 20, .graze = 40,
                                        .noise_at = 3, .win_at = 80, .skipvictory = 1}},
      // A win with rewards, message and poses; a downed hero gets up.
      {.name = "fx_battle_rewards", .specialbattle = 0, .tension = 123, .weapon1 = 8, .hp2 = -45,
       .backdrop = true, .script = {.win_at = 3}},
      // The field song gives way to the battle music and comes back after a quiet win.
      {.name = "fx_battle_music", .music = 1, .script = {.win_at = 3, .skipvictory = 1}},
      // A battle kind whose end puts the field actors where the hero actors stood.
      {.name = "fx_battle_kind2", .specialbattle = 2, .script = {.win_at = 3, .skipvictory = 1}},
      {.name = "fx_battle_solo", .solo = 1, .script = {.damage_at = 4}},
      // The command menus alone: no enemy phase comes.
      {.name = "fx_battle_menus", .script = {.start_tension = 230}},
      {.name = "fx_battle_menus_tired", .tired = true, .script = {.start_tension = 230}},
      {.name = "fx_battle_menus_down", .hp2 = 0, .script = {.start_tension = 230}},
      {.name = "fx_battle_triple", .triple = 1, .weapon2 = 0, .squeaks = 1, .script = {.damage_at = 4}},
  };
  return kRooms;
}

const BattleRoom* room_of_run() {
  for (const BattleRoom& r : rooms())
    if (eng::rt().room_name() == r.name) return &r;
  return nullptr;
}

class StandInBullet : public BulletParent {
  ENG_CLASS(StandInBullet, BulletParent)
};
class StandInSpawner : public BulletGenParent {
  ENG_CLASS(StandInSpawner, BulletGenParent)
};

class StandInMonster : public MonsterParent {
  ENG_CLASS(StandInMonster, MonsterParent)
 public:
  void on_user(int n) override {
    if (n != 12) return MonsterParent::on_user(n);
    core::Global& gl = core::g();
    const auto i = static_cast<size_t>(myself);
    gl.monstername[i] = "替身";
    gl.monsterhp[i] = gl.monstermaxhp[i] = 100;
    gl.monstergold[i] = 45;
    gl.monsterexp[i] = 7;
    gl.mercymax[i] = 100;
    if (const BattleRoom* room = room_of_run(); room && room->tired) gl.monsterstatus[i] = 1;
    // Acts: alone and free; with the second hero; with both, dearer than TP can be.
    const char* names[] = {"检查", "合唱", "三重奏"};
    const double actors[] = {1, 2, 4}, costs[] = {0, 30, 300};
    for (size_t a = 0; a < 3; ++a) {
      gl.canact[i][a] = 1;
      gl.actname[i][a] = names[a];
      gl.actactor[i][a] = actors[a];
      gl.actcost[i][a] = costs[a];
    }
  }
  void on_step() override {
    const BattleRoom* room = room_of_run();
    if (!room || myself != 0) return;  // one monster plays the script
    timer += 1;
    const Script& s = room->script;
    core::Global& gl = core::g();
    eng::Runtime& r = eng::rt();
    BattleController* c = r.first<BattleController>();
    if (timer == 1 && s.start_tension >= 0) gl.tension = s.start_tension;
    if (timer == s.bullets_at) {
      gl.myfight = -1;
      gl.mnfight = 2;
      gl.turntimer = s.turn_length;
      r.create<StandInBullet>(300, 200);
      r.create<StandInSpawner>(0, 0);
    }
    if (timer == s.graze_at) gl.turntimer -= s.graze;
    if (timer == s.noise_at && c) c->movenoise = c->selnoise = c->grazenoise = c->damagenoise = 1;
    if (timer == s.damage_at && c) c->damagenoise = 1;
    if (timer == s.win_at && c) {
      gl.tension = room->tension;
      c->skipvictory = s.skipvictory;
      monsterdefeat(*this);
      wincombat();
    }
  }
  void fields(eng::FieldSink& f) const override {
    MonsterParent::fields(f);
    f("timer", timer);
  }
  double timer = 0;
};

// Watches the battle's sounds: how often each started and the frame of its latest start.
class BattleSoundProbe : public eng::Instance {
  ENG_CLASS(BattleSoundProbe, eng::Instance)
 public:
  static constexpr double kWatched[] = {kSndMenumove, kSndSelect, kSndGraze, kSndDamage, kSndSqueak[0],
                                        kSndSqueak[1], kSndSqueak[2], kSndImpact, kSndWeaponpull};
  static constexpr size_t kCount = sizeof(kWatched) / sizeof(kWatched[0]);
  void on_create() override { persistent = true; }
  void on_end_step() override {
    for (size_t i = 0; i < kCount; ++i) {
      const bool now = core::snd_is_playing(kWatched[i]) == 1;
      if (now && !was[i]) {
        starts[i] += 1;
        last[i] = static_cast<double>(eng::rt().frame());
      }
      was[i] = now;
    }
  }
  void fields(eng::FieldSink& f) const override {
    const core::Global& gl = core::g();
    f("battle_music_playing", core::snd_is_playing(gl.batmusic[1]));
    f("field_song_playing", core::snd_is_playing(gl.currentsong[1]));
    for (size_t i = 0; i < kCount; ++i) {
      const std::string name(core::sound_name(kWatched[i]));
      f(("starts_" + name).c_str(), starts[i]);
      f(("last_" + name).c_str(), last[i]);
    }
  }
  std::array<bool, kCount> was{};
  std::array<double, kCount> starts{}, last{};
};

void populate(const BattleRoom& room) {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  r.create<BattleSoundProbe>(0, 0);
  gl.specialbattle = room.specialbattle;
  gl.flag[9] = room.music;
  if (room.music == 1) {
    gl.currentsong[0] = core::snd_init("setup_room.ogg");
    gl.currentsong[1] = core::mus_loop(gl.currentsong[0]);
    gl.batmusic[0] = core::snd_init("joker.ogg");
  }
  gl.triple_zorbo = room.triple;
  gl.charweapon[1] = room.weapon1;
  gl.charweapon[2] = room.weapon2;
  if (!std::isnan(room.hp2)) {
    gl.hp[2] = room.hp2;
    gl.maxhp[2] = 90;
  }
  if (room.squeaks == 1) {
    gl.idiot_baby_mode = 1;
    gl.flag[7243] = 1;
  }
  gl.char_ = room.solo == 1 ? core::Arr<double, 3>{1, 0, 0} : core::Arr<double, 3>{1, 2, 3};
  core::MainChara* leader = r.create<core::MainChara>(80, 220);
  leader->cutscene = 1;
  for (int k = 0; k < 2; ++k)
    if (gl.char_[k + 1] != 0) core::makecaterpillar(leader->x - 6 + 2 * k, leader->y - 16 + 4 * k, gl.char_[k + 1], k);
  gl.interact = 1;
  if (room.backdrop) r.create<BattleBack>(0, 0);
  r.create<EncounterBasic>(0, 0);
  for (auto& cls : gl.monsterinstancetype) cls = "StandInMonster";
}

}  // namespace

void add_battle_fixture_rooms() {
  eng::rt().register_class<StandInMonster>();
  eng::rt().register_class<StandInBullet>();
  eng::rt().register_class<StandInSpawner>();
  eng::rt().register_class<BattleSoundProbe>();
  for (const BattleRoom& room : rooms()) {
    eng::RoomDef def;
    def.name = room.name;
    def.view.enabled = true;
    def.creation_code = [&room]() { populate(room); };
    core::add_fixture_room(std::move(def));
  }
}

}  // namespace battle
