#include "battle/heroes/hero_fixtures.h"

#include <array>
#include <cstddef>
#include <vector>

#include "battle/attack_press.h"
#include "battle/families.h"
#include "battle/heroes/hero_parent.h"
#include "battle/soul/darkener.h"
#include "core/fixtures.h"
#include "core/globals.h"
#include "engine/runtime.h"

namespace battle {
namespace {

// A monster that only stands there and takes hits.
class HeroTestMonster : public MonsterParent {
  ENG_CLASS(HeroTestMonster, MonsterParent)
};

constexpr double kPlaces[3][2] = {{80, 100}, {90, 150}, {100, 210}};
constexpr double kMonsterPlaces[3][2] = {{500, 160}, {540, 240}, {540, 320}};

struct HeroRoom {
  const char* name;
  std::array<double, 3> fight = {1, 0, 0};      // charaction 1 (FIGHT) per party slot
  std::array<double, 3> monsters = {1, 0, 0};   // monster slots that hold a monster
  std::array<double, 3> target = {0, 0, 0};     // chartarget per party slot
  std::array<double, 3> face = {0, 0, 0};       // faceaction per party slot
  std::array<double, 3> state = {0, 0, 0};      // each actor's `state`
  std::array<double, 3> hp = {90, 90, 90};
  double monstertype = 20;                      // the boss
  double monsterhp = 1000, monsterdf = 5, at = 10;
  double myfight = 1;
  bool bar = true;                              // an attack bar, as the turn makes it
  bool same_frame = false;                      // the second bolt meets the first on its frame
  double hard = 0, flag13 = 0;
  std::array<double, 3> hurt = {0, 0, 0};
  std::array<double, 3> targeted = {0, 0, 0};
  double mnfight = 0;
  bool dim = false;                             // the enemy phase's dimmer is up
};

const std::vector<HeroRoom>& rooms() {
  static const std::vector<HeroRoom> kRooms = {
      // One FIGHT hero against the boss.
      {.name = "fx_heroes_bar"},
      // Wenda alone fights: her blow shakes the screen.
      {.name = "fx_heroes_bar_wenda", .fight = {0, 1, 0}},
      // Every hero fights; the last two bolts share a frame.
      {.name = "fx_heroes_bar_three", .fight = {1, 1, 1}, .same_frame = true},
      // Three-button mode with the first two heroes fighting.
      {.name = "fx_heroes_bar_buttons", .fight = {1, 1, 0}, .flag13 = 1},
      // Nobody chose FIGHT.
      {.name = "fx_heroes_bar_none", .fight = {0, 0, 0}},
      // A weak monster that the first strike kills, with another one left.
      {.name = "fx_heroes_bar_kill", .monsters = {1, 1, 0}, .monstertype = 1, .monsterhp = 30, .monsterdf = 0},
      // The only monster falls to the first strike.
      {.name = "fx_heroes_bar_last", .monstertype = 1, .monsterhp = 30, .monsterdf = 0},
      // A FIGHT hero whose target left before the bar: it strikes the next monster.
      {.name = "fx_heroes_bar_retarget", .monsters = {0, 1, 0}, .monstertype = 1},
      // Poses without a bar: defend, act while an ACT is answered, down, a cast.
      {.name = "fx_heroes_poses", .face = {4, 6, 0}, .hp = {90, 90, -10}, .myfight = 3, .bar = false},
      {.name = "fx_heroes_poses_hard", .hp = {-10, 90, 90}, .myfight = 0, .bar = false, .hard = 1},
      {.name = "fx_heroes_act", .face = {6, 0, 0}, .state = {6, 0, 0}, .myfight = 0, .bar = false},
      {.name = "fx_heroes_cast", .state = {2, 4, 0}, .myfight = 4, .bar = false},
      {.name = "fx_heroes_cast_empty", .monsters = {0, 0, 0}, .state = {2, 0, 0}, .myfight = 4, .bar = false},
      {.name = "fx_heroes_hurt", .face = {0, 4, 1}, .myfight = -1, .bar = false, .hurt = {1, 1, 1}},
      {.name = "fx_heroes_victory", .state = {7, 7, 7}, .myfight = 7, .bar = false},
      {.name = "fx_heroes_target", .myfight = -1, .bar = false, .targeted = {0, 1, 0}, .mnfight = 1,
       .dim = true},
  };
  return kRooms;
}

void populate(const HeroRoom& r) {
  core::Global& gl = core::g();
  eng::Runtime& rt = eng::rt();
  gl.darkzone = 1;
  gl.fighting = 1;
  gl.hard_mode = r.hard;
  gl.flag[13] = r.flag13;
  gl.tension = 0;
  gl.maxtension = 250;
  gl.myfight = r.myfight;
  gl.mnfight = r.mnfight;
  for (size_t m = 0; m < 3; ++m) {
    gl.monster[m] = r.monsters[m];
    gl.monstertype[m] = r.monsters[m] == 1 ? r.monstertype : 0;
    gl.monsterhp[m] = gl.monstermaxhp[m] = r.monsterhp;
    gl.monsterdf[m] = r.monsterdf;
    gl.monsterx[m] = kMonsterPlaces[m][0];
    gl.monstery[m] = kMonsterPlaces[m][1];
    gl.hittarget[m] = 0;
    gl.monsterinstance[m] = eng::noone;
    if (r.monsters[m] != 1) continue;
    auto* monster = rt.create<HeroTestMonster>(kMonsterPlaces[m][0], kMonsterPlaces[m][1]);
    monster->myself = static_cast<double>(m);
    gl.monsterinstance[m] = monster->id;
  }
  const char* classes[3] = {"HeroTarn", "HeroWenda", "HeroOberin"};
  for (size_t i = 0; i < 3; ++i) {
    const double hero = static_cast<double>(i + 1);
    gl.char_[i] = hero;
    gl.hp[i + 1] = r.hp[i];
    gl.maxhp[i + 1] = 90;
    gl.charauto[i + 1] = 0;
    gl.charaction[i] = r.fight[i];
    gl.chartarget[i] = r.target[i];
    gl.faceaction[i] = r.face[i];
    gl.targeted[i] = r.targeted[i];
    gl.battleat[i] = r.at;
    gl.charmove[i] = r.hp[i] > 0 ? 1 : 0;
    auto* actor = static_cast<HeroParent*>(rt.create_by_name(classes[i], kPlaces[i][0], kPlaces[i][1]));
    actor->myself = static_cast<double>(i);
    actor->char_ = hero;
    actor->depth = 200 - 20 * static_cast<double>(i);
    actor->state = r.state[i];
    actor->hurt = r.hurt[i];
    gl.charinstance[i] = actor->id;
  }
  if (r.dim) rt.create<Darkener>(0, 0);
  if (!r.bar) return;
  auto* bar = rt.create<AttackPress>(2, 365);
  if (r.same_frame && bar->bolttotal >= 3) bar->boltframe = {AttackPress::kSpotFrame, 41, 41};
}

}  // namespace

void add_hero_fixture_rooms() {
  eng::rt().register_class<HeroTestMonster>();
  for (const HeroRoom& r : rooms()) {
    eng::RoomDef def;
    def.name = r.name;
    def.background = 0x000000;
    def.creation_code = [&r]() { populate(r); };
    core::add_fixture_room(std::move(def));
  }
}

}  // namespace battle
