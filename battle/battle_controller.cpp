/*
 * Runs a battle from creation to victory on state kept largely in the core globals. Creation
 * clears that state, then places monsters and heroes from slots that must be filled beforehand. A
 * step deals with victory first, then the command menus, the requested sounds and the bullet
 * countdown, while the draw event also moves the panel. The end of a bullet phase sweeps the arena
 * and sets alarm 2, which passes control to mnendturn. Setting victory to 1 starts the ending, and
 * endcombat is called once the message is gone and the panel is down.
 */
#include "battle/battle_controller.h"

#include <cmath>
#include <string>

#include "battle/base/families.h"
#include "battle/base/phases.h"
#include "battle/base/requests.h"
#include "battle/heroes/hero_parent.h"
#include "battle/menus.h"
#include "battle/panel/charbox.h"
#include "battle/panel/tension_bar.h"
#include "battle/soul/darkener.h"
#include "battle/soul/heart.h"
#include "battle/soul/heart_flight.h"
#include "battle/sounds.h"
#include "battle/turn_flow.h"
#include "core/catalogue/spells.h"
#include "core/colours.h"
#include "core/flags.h"
#include "core/sound.h"
#include "core/text/small_face.h"
#include "core/text/subst.h"
#include "core/text/writer.h"
#include "engine/gfx.h"
#include "engine/mathx.h"
#include "engine/runtime.h"
#include "engine/system.h"

namespace battle {
namespace {

// Hero actor classes by hero id - 1.
constexpr const char* kHeroClasses[3] = {"HeroTarn", "HeroWenda", "HeroOberin"};

using namespace core::colours;

eng::Instance* create_named(const char* cls, double x, double y) { return eng::rt().create_by_name(cls, x, y); }

void destroy_named(const char* cls) {
  if (const eng::ClassInfo* c = eng::rt().find_class(cls)) eng::rt().destroy_all(*c);
}

}  // namespace

void BattleController::on_create() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  depth = kDepth;
  if (gl.fast_mode == 1) create_named("Speeder", 0, 0);
  if (gl.flag[core::flags::kBattleMusic] == 1) start_music();

  victory = victoried = skipvictory = 0;
  battlewriter = myface = eng::noone;
  lbuffer = rbuffer = onebuffer = twobuffer = 0;

  gl.darkzone = 1;
  gl.fighting = 1;
  gl.fe = gl.fc = 0;
  gl.typer = gl.battletyper = 4;
  gl.myfight = gl.mnfight = gl.bmenuno = 0;
  gl.acting.fill(0);
  gl.tension = 0;
  gl.spelldelay = 10;
  core::spellinfo_all(*this);
  gl.tensionselect = 0;

  for (int i = 0; i < core::kParty; ++i) {
    gl.temptension[i] = gl.tension;
    tempitem[i] = gl.item;
  }
  for (int i = 0; i < core::kParty; ++i) {
    gl.charcond[i] = gl.automiss[i] = 0;
    const double present = gl.char_[i] != 0 ? 1 : 0;
    gl.charmove[i] = gl.charcantarget[i] = present;
    if (present == 1) gl.chardead[i] = 0;
  }
  for (int k = core::flags::kBattleOutcome; k <= core::flags::kSlotOutcome + 2; ++k) gl.flag[k] = 0;
  // The reset must come first, because the setup event sent by create_monsters fills these same
  // slots.
  reset_monster_slots();
  create_monsters();

  gl.charturn = 0;
  for (int i = 0; i < core::kParty; ++i) {
    gl.acting[i] = gl.charaction[i] = gl.charspecial[i] = gl.chartarget[i] = gl.faceaction[i] = 0;
    gl.targeted[i] = 0;
    // Stats are looked up by hero id, not party slot: with hero 3 in slot 1, battleat[1] is built
    // from gl.at[3].
    const double h = core::at_or(gl.char_, i, 0);
    const auto bonus = [&](const core::Grid<double, core::kHeroes, 4>& t) {
      const auto row = core::at_or(t, h, {});
      return row[0] + row[1] + row[2];
    };
    gl.battleat[i] = core::at_or(gl.at, h, 0) + bonus(gl.itemat);
    gl.battledf[i] = core::at_or(gl.df, h, 0) + bonus(gl.itemdf);
    gl.battlemag[i] = core::at_or(gl.mag, h, 0) + bonus(gl.itemmag);
  }
  for (auto& row : gl.bmenucoord) row.fill(0);

  movenoise = selnoise = grazenoise = damagenoise = 0;
  bcolor = eng::merge_colour(eng::merge_colour(kPurple, 0, 0.7), kDarkGrey, 0.5);
  bp = 0;
  bpy = kPanelHeight;
  intro = 1;
  create_heroes();

  slmxx = slmyy = s_siner = 0;
  eng::rt().create<TensionBar>(0, 0);
  reset = 0;
  hpcolor = core::colours::kHeroColours;
  if (gl.speedrun_mode == 1) create_named("Speedrunner", 0, 0);
  if (gl.chaos_mode == 1) create_named("ChaosChaos", 0, 0);
  (void)r;
}

void BattleController::start_music() {
  core::Global& gl = core::g();
  double v = 0.7;
  if (gl.zorbo_mod == 1) v = 0.75;
  if (gl.dodiz_mode == 1) v = 0.875;
  // batmusic works in pairs: an even entry is the sound to loop, and the odd entry after it keeps
  // the result of starting it.
  gl.batmusic[1] = core::mus_loop_ext(gl.batmusic[0], v, 1);
  if (gl.chaos_mode == 1) {
    gl.batmusic[3] = core::mus_loop_ext(gl.batmusic[2], 0, 1);
    gl.batmusic[5] = core::mus_loop_ext(gl.batmusic[4], 0, 1);
  }
}

void BattleController::reset_monster_slots() {
  core::Global& gl = core::g();
  const std::string blank = " ";
  gl.monster.fill(0);
  gl.monsterinstance.fill(eng::noone);
  gl.monsterx.fill(0);
  gl.monstery.fill(0);
  gl.monstername.fill(blank);
  for (auto* a : {&gl.monsterat, &gl.monsterdf, &gl.monsterhp, &gl.monstermaxhp, &gl.sparepoint, &gl.mercymod,
                  &gl.mercymax, &gl.hittarget, &gl.monsterstatus})
    a->fill(0);
  // start_victory pays out entry 3 as the total, so a value left there would be paid again in the
  // next battle.
  gl.monstergold.fill(0);
  gl.monsterexp.fill(0);
  gl.monstercomment.fill(blank);
  for (int i = 0; i < core::kMonsters; ++i) {
    gl.canact[i].fill(0);
    gl.actname[i].fill(blank);
    gl.actactor[i].fill(1);
    gl.actdesc[i].fill(blank);
    gl.actcost[i].fill(0);
  }
}

void BattleController::create_monsters() {
  core::Global& gl = core::g();
  for (int i = 0; i < core::kMonsters; ++i) {
    if (!(gl.monstertype[i] > 0)) continue;
    gl.monster[i] = 1;
    eng::Instance* m = eng::rt().create_by_name(gl.monsterinstancetype[i], gl.monstermakex[i], gl.monstermakey[i]);
    if (!m) continue;
    gl.monsterinstance[i] = m->id;
    // A setup handler finds its slot through myself, so this has to be set before the event is
    // sent.
    if (m->is<MonsterParent>()) static_cast<MonsterParent*>(m)->myself = i;
    m->on_user(monster_event::kSetup);
  }
}

void BattleController::create_heroes() {
  core::Global& gl = core::g();
  chartotal = 0;
  charpos.fill(-1);
  havechar.fill(0);
  gl.charinstance.fill(eng::noone);
  mmy.fill(0);
  for (int i = 0; i < core::kParty; ++i) {
    const double h = gl.char_[i];
    if (!(h >= 1 && h <= 3)) continue;
    const size_t k = static_cast<size_t>(h) - 1;
    chartotal += 1;
    havechar[k] = 1;
    // Maps hero id - 1 to party slot, with -1 for an absent hero: a party of hero 2 alone gives
    // {-1, 0, -1}.
    charpos[k] = i;
    eng::Instance* actor = create_named(kHeroClasses[k], gl.heromakex[i], gl.heromakey[i]);
    if (!actor) continue;
    gl.charinstance[i] = actor->id;
    if (actor->is<HeroParent>()) {
      auto* hero = static_cast<HeroParent*>(actor);
      hero->myself = i;
      hero->char_ = h;
    }
    // Slots get depths 200, 180 and 160, so a later slot is drawn in front of an earlier one.
    actor->depth = 200 - 20 * i;
  }
}

void BattleController::on_alarm(int n) {
  if (n != 2) return;
  reset = 0;
  mnendturn(*this);
}

void BattleController::on_step() {
  if (victory == 1 && victoried == 0) start_victory();
  // start_victory sets victoried, so the wait begins in the same step; the myfight value it writes
  // also keeps the command menus from running.
  if (victoried == 1) wait_victory();
  if (core::g().myfight == myfight::kCommands) command_menus(*this);
  play_requests();
  // The buffers drop after the menus have run and go on below 0: one set to 3 by the menus ends
  // the step at 2.
  onebuffer -= 1;
  twobuffer -= 1;
  lbuffer -= 1;
  rbuffer -= 1;
  count_bullet_phase();
}

void BattleController::start_victory() {
  core::Global& gl = core::g();
  eng::Runtime& r = eng::rt();
  gl.faceaction.fill(0);
  gl.mnfight = mnfight::kOver;
  gl.myfight = myfight::kVictory;
  r.destroy(battlewriter);
  destroy_named("Face");
  r.destroy_all<text::SmallFace>();
  // Goes through hero ids from 1, in the party or not, and also when the rewards are skipped. A
  // downed hero with 90 maximum HP gets round(11.25) = 11.
  for (int h = 1; h < core::kHeroes; ++h)
    if (gl.hp[h] < 1) gl.hp[h] = std::round(gl.maxhp[h] / 8);
  lastbattlewriter = eng::noone;
  if (skipvictory == 0) {
    // The tension bonus goes in first, so the weapon bonus counts it too: 45 gold with tension 123
    // becomes 57, and weapon 8 adds floor(57 / 20) = 2 for 59.
    gl.monstergold[3] += std::floor(gl.tension / 10);
    if (gl.charweapon[1] == 8) gl.monstergold[3] += std::floor(gl.monstergold[3] / 20);
    gl.gold += gl.monstergold[3];
    gl.xp += gl.monsterexp[3];
    gl.fc = gl.fe = 0;
    gl.battlemsg[0] = get_subst_string("*你胜利了^1！&*获得 ~1 EXP 和 ~2 D$。/%",
                                       {eng::whole_text(gl.monsterexp[3]), eng::whole_text(gl.monstergold[3])});
    gl.msg[0] = gl.battlemsg[0];
    gl.typer = gl.battletyper;
    lastbattlewriter = battletext(*this)->id;
    r.with<HeroParent>([](HeroParent& h) {
      h.state = 7;
      h.hurt = 0;
      h.hurttimer = 0;
    });
  }
  victoried = 1;
  // With no message to hold the battle open, starting at -20 makes the wait 30 steps instead of
  // 10.
  victortimer = skipvictory == 1 ? -20 : 0;
  r.with<TensionBar>([](TensionBar& bar) {
    bar.alarm[5] = 15;
    bar.set_hspeed(-10);
    bar.friction = -0.4;
  });
}

void BattleController::wait_victory() {
  victortimer += 1;
  if (!eng::rt().find(lastbattlewriter) && victortimer >= 10) {
    intro = 2;
    if (bp <= 0) endcombat(*this);
  }
}

void BattleController::play_requests() {
  const core::Global& gl = core::g();
  if (movenoise == 1) {
    core::snd_play(kSndMenumove);
    movenoise = 0;
  }
  if (grazenoise == 1) {
    core::snd_play(kSndGraze);
    grazenoise = 0;
  }
  if (selnoise == 1) {
    core::snd_play(kSndSelect);
    selnoise = 0;
  }
  if (damagenoise == 1) {
    const double mark = gl.flag[core::flags::kPhoneAnswer];
    if (gl.idiot_baby_mode == 1 && (mark == 1 || mark == 2)) {
      const double squeak = core::snd_play(kSndSqueak[eng::irandom(2)]);
      core::snd_pitch(squeak, eng::random_range(0.85, 1.15));
    }
    core::snd_play(kSndDamage);
    damagenoise = 0;
  }
}

void BattleController::count_bullet_phase() {
  core::Global& gl = core::g();
  if (gl.mnfight != mnfight::kBullets) return;
  gl.turntimer -= 1;
  // turntimer keeps falling during the delay after a sweep. Without the reset test, each step
  // would sweep again and set alarm 2 back to 15, so the next turn would never come.
  if (gl.turntimer <= 0 && reset == 0) sweep();
}

void BattleController::sweep() {
  eng::Runtime& r = eng::rt();
  r.destroy_all<BulletParent>();
  r.destroy_all<BulletGenParent>();
  r.with<Darkener>([](Darkener& d) { d.darken = 0; });
  r.with<Heart>([&](Heart& h) {
    const double hx = h.x, hy = h.y;
    r.destroy(&h);
    r.create<ReturnHeart>(hx, hy);
  });
  reset = 1;
  alarm[2] = kSweepDelay;
}

void BattleController::slide_panel() {
  if (intro == 1) {
    // Rises by 30 a draw, then by a shrinking part of the rest: 0, 30, 60, 90, 120, 133, 141 and
    // so on. The last pixel is set directly, because round(1 / 2.5) is 0 and the slide would stall
    // there.
    if (bp < bpy - 1) bp += bpy - bp < 40 ? std::round((bpy - bp) / 2.5) : 30;
    else {
      bp = bpy;
      intro = 0;
    }
  } else if (intro == 2) {
    // The fall speeds up and can pass 0: 152, 122, 92, 62, 26, -24, with the next draw setting 0.
    // Tests for a lowered panel therefore need <= 0.
    if (bp > 0) bp -= std::round((bpy - bp) / 5) > 15 ? std::round((bpy - bp) / 2.5) : 30;
    else bp = 0;
  }
}

void BattleController::on_draw() {
  const eng::Runtime& r = eng::rt();
  xx = r.view.x;
  yy = r.view.y;
  slide_panel();
  const double top = 480 - bp;
  eng::draw_set_colour(0);
  eng::draw_rectangle(xx - 10, yy + top, xx + 700, yy + 481, false);
  eng::draw_set_colour(static_cast<uint32_t>(bcolor));
  // Two rows each: just above the black, and across it under the boxes' top line.
  eng::draw_rectangle(xx - 10, yy + top - 2, xx + 700, yy + top - 1, false);
  eng::draw_rectangle(xx - 10, yy + top + 34, xx + 700, yy + top + 35, false);
  // The distance the panel still has to rise, plus the view's top: with yy at 0 it runs from 152
  // when hidden to 0 when fully up.
  bpoff = bpy - bp + yy;
  charbox(*this);
  if (core::g().myfight == myfight::kCommands) draw_menus(*this);
}

void BattleController::fields(eng::FieldSink& f) const {
  f("victory", victory);
  f("victoried", victoried);
  f("victortimer", victortimer);
  f("skipvictory", skipvictory);
  f.handle("lastbattlewriter", lastbattlewriter);
  f("reset", reset);
  f.handle("battlewriter", battlewriter);
  f.handle("myface", myface);
  f("movenoise", movenoise);
  f("selnoise", selnoise);
  f("grazenoise", grazenoise);
  f("damagenoise", damagenoise);
  f("intro", intro);
  f("bpy", bpy);
  panel_fields(f);
  f("lbuffer", lbuffer);
  f("rbuffer", rbuffer);
  f("onebuffer", onebuffer);
  f("twobuffer", twobuffer);
  std::array<double, core::kParty * core::kListSlots> items{};
  for (size_t i = 0; i < tempitem.size(); ++i)
    for (size_t k = 0; k < tempitem[i].size(); ++k) items[i * core::kListSlots + k] = tempitem[i][k];
  f("tempitem", items);
  // The grids are reported as flat lists, column after column: entry 3 of column 1 lands at 1 * 12
  // + 3 = 15.
  std::array<std::string, core::kParty * 12> names, descs;
  std::array<double, core::kParty * 12> values{}, usables{};
  for (size_t i = 0; i < core::kParty; ++i)
    for (size_t k = 0; k < 12; ++k) {
      names[i * 12 + k] = tempitemnameb[i][k];
      descs[i * 12 + k] = tempitemdescb[i][k];
      values[i * 12 + k] = tempitemvalue[i][k];
      usables[i * 12 + k] = tempitemusable[i][k];
    }
  f("tempitemnameb", names);
  f("tempitemdescb", descs);
  f("tempitemvalue", values);
  f("tempitemusable", usables);
  f("spelltarget", spelltarget);
  f("cost", cost);
  f("itemtarget", itemtarget);
  f("usable", usable);
}

// Only raises a flag, so several requests before the controller's next step give one sound, and
// without a controller nothing happens.
void request_damagenoise() {
  eng::rt().with<BattleController>([](BattleController& c) { c.damagenoise = 1; });
}
void request_grazenoise() {
  eng::rt().with<BattleController>([](BattleController& c) { c.grazenoise = 1; });
}
// Unlike the sound requests, this acts inside the call, so the phase may already have changed when
// it returns.
void request_attackphase() {
  if (BattleController* c = eng::rt().first<BattleController>()) attackphase(*c);
}

}  // namespace battle
