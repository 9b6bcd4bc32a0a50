/*
 * Fills the global slots from which the battle controller creates monsters and heroes, so it has
 * to run before that controller exists. Defaults go into each slot first and the mode then
 * overrides them; a mode other than 0 or 1 keeps the defaults and leaves the opening line
 * untouched.
 */
#include "battle/base/encounter_setup.h"

#include "core/globals.h"
#include "engine/runtime.h"

namespace battle {
namespace {

constexpr double kBoss = 20;

struct Place {
  double x, y;
};
constexpr Place kHeroPlaces[core::kParty] = {{80, 100}, {90, 150}, {100, 210}};
constexpr Place kTripleBoss[core::kMonsters] = {{480, 20}, {500, 120}, {460, 220}};

}  // namespace

void encountersetup(double mode) {
  core::Global& gl = core::g();
  const double xx = eng::rt().view.x, yy = eng::rt().view.y;
  for (int i = 0; i < core::kMonsters; ++i) {
    gl.monsterinstancetype[i] = "Joker";
    gl.monstertype[i] = 1;
    gl.monstermakex[i] = xx + 540;
    gl.monstermakey[i] = yy + 160 + 80 * i;
  }
  for (int i = 0; i < core::kParty; ++i) {
    gl.heromakex[i] = xx + kHeroPlaces[i].x;
    gl.heromakey[i] = yy + kHeroPlaces[i].y;
  }
  if (mode == 0) {
    // Type 0 leaves slots 1 and 2 empty, since the controller creates a monster only for a type
    // above 0.
    gl.monstertype = {kBoss, 0, 0};
    gl.monstermakex[0] = xx + 500;
    gl.monstermakey[0] = yy + 160;
    gl.battlemsg[0] = "*让游戏开始吧！";
  } else if (mode == 1) {
    for (int i = 0; i < core::kMonsters; ++i) {
      gl.monstertype[i] = kBoss;
      gl.monstermakex[i] = xx + kTripleBoss[i].x;
      gl.monstermakey[i] = yy + kTripleBoss[i].y;
    }
    gl.battlemsg[0] = "*你觉得你要尝到混沌了！";
    if (gl.zorbo_mod == 1) gl.battlemsg[0] = "*你觉得你要尝到苦头了！";
    if (gl.dodiz_mode == 1) gl.battlemsg[0] = "*你觉得你要有一段烦躁的时光了！";
  }
}

double monsterpop() {
  const core::Global& gl = core::g();
  return gl.monster[0] + gl.monster[1] + gl.monster[2];
}

}  // namespace battle
